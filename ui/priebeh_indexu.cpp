/*
 * Shows the document index's progress in a status-bar label by polling the index: Sleduj starts a
 * 250 ms timer and reads once at once, and each tick either shows "processed of all" or hides the
 * label.
 */
#include "ui/priebeh_indexu.h"

#include "dokumenty/index_dokumentov.h"

namespace {

constexpr int ObdobieMs = 250;

} // namespace

TPriebehIndexu::TPriebehIndexu(const TIndexDokumentov& iIndex, QWidget* iRodic) : QLabel(iRodic), FIndex(iIndex)
{
    setObjectName(QStringLiteral("sbIndexDokumentov"));
    setTextFormat(Qt::PlainText);
    FCasovac.setInterval(ObdobieMs);
    connect(&FCasovac, &QTimer::timeout, this, [this] { obnov(); });
    hide();
}

void TPriebehIndexu::Sleduj()
{
    FCasovac.start();
    obnov();
}

void TPriebehIndexu::obnov()
{
    const int vsetkych = FIndex.PocetDokumentov();
    // A stopped index also stops the polling, so only another Sleduj brings the label back.
    if (!FIndex.Bezi()) {
        FCasovac.stop();
        hide();
        return;
    }
    // While the files are listed the count is not known yet.
    if (vsetkych <= 0) return;
    setText(TextPriebehuIndexu(FIndex.Spracovanych(), vsetkych));
    show();
}
