/*
 * Charges inflated bytes to a document's budget and refuses a negative amount, or one past the
 * per-file bound or the remaining total.
 */
#include "dokumenty/obsah_dokumentu.h"

void TRozpocetDokumentu::Rozbal(qint64 iBajtov, const QString& iNazov)
{
    if (iBajtov < 0 || iBajtov > FLimity.VelkostSuboru || iBajtov > FLimity.RozbaleneSpolu - FRozbalene)
        throw EDokument(QStringLiteral("Súbor %1 by po rozbalení prekročil povolenú veľkosť (%2 MB).")
                            .arg(iNazov)
                            .arg(qMin(FLimity.VelkostSuboru, FLimity.RozbaleneSpolu) >> 20));
    FRozbalene += iBajtov;
}
