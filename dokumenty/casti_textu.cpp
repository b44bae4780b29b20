#include "dokumenty/casti_textu.h"
#include "dokumenty/citanie_dokumentu.h"

namespace {

void pridajCasti(const QStringList& iCesta, const QString& iNazov, const QByteArray& iData, int iHlbka,
                 TRozpocetDokumentu& ioRozpocet, QList<TCastTextu>& ioCasti)
{
    const TObsahDokumentu o = CitajDokument(iNazov, iData, ioRozpocet);
    if (o.Druh == TDruhDokumentu::Pdf) {
        for (qsizetype s = 0; s < o.Text.size(); ++s)
            if (!o.Text[s].isEmpty()) ioCasti.append({iCesta, int(s), o.Text[s]});
    } else {
        // The program's own description of a file (its kind, a signature it could not read) is not the
        // document's text: only what the document says is searched.
        const QString text = o.Text.join(u'\n');
        if (!text.isEmpty()) ioCasti.append({iCesta, -1, text});
    }
    for (const TVnutornySubor& s : o.Subory) {
        if (!s.Chyba.isEmpty() || iHlbka + 1 > ioRozpocet.Limity().Hlbka) continue;
        QStringList cesta = iCesta;
        cesta.append(s.Cesta);
        try {
            pridajCasti(cesta, s.Cesta.section(u'/', -1), s.Data, iHlbka + 1, ioRozpocet, ioCasti);
        } catch (const EDokument&) {
            // An inner file that cannot be read has no text to find; its siblings still do.
        }
    }
}

} // namespace

QList<TCastTextu> CastiTextu(const QString& iNazov, const QByteArray& iData, TRozpocetDokumentu& ioRozpocet)
{
    QList<TCastTextu> casti;
    pridajCasti({}, iNazov, iData, 0, ioRozpocet, casti);
    return casti;
}

QDataStream& operator<<(QDataStream& o, const TCastTextu& iCast)
{
    return o << iCast.Cesta << qint32(iCast.Strana) << iCast.Text;
}

QDataStream& operator>>(QDataStream& i, TCastTextu& oCast)
{
    qint32 strana = -1;
    i >> oCast.Cesta >> strana >> oCast.Text;
    oCast.Strana = strana;
    return i;
}
