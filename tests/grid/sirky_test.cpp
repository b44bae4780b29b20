// Designed widths in the running font, the tool tip of a cut cell, and a double click on a title's
// right border that fits the column to its content.
#include "grid_pomocky.h"
#include "vzhlad/navrhove_sirky.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>
#include <gtest/gtest.h>

using namespace grid_pomocky;

namespace {

// What fitted in its designed column in the design font fits in the scaled column in any font: cell
// texts keep 2 pixels each side.
TEST(NavrhoveSirky, CoSaVoNavrhuZmestiloZmestiSaAjTu)
{
    struct TPripad {
        const char* text;
        int sirka; // designed pixels
    };
    const TPripad pripady[] = {{"17.12.2025", 63}, {"PČ.", 25}, {"PB", 18}, {"VO", 18}, {"12.03.2024 16:45", 105}};
    QFont velke = QApplication::font();
    velke.setPointSizeF(velke.pointSizeF() * 1.5);
    QFont male = QApplication::font();
    male.setPixelSize(9);
    for (const QFont& pismo : {QApplication::font(), velke, male}) {
        const QFontMetrics m(pismo);
        for (const TPripad& p : pripady)
            EXPECT_LE(m.horizontalAdvance(QString::fromUtf8(p.text)) + 4, SirkaNavrhu(p.sirka, pismo))
                << p.text << " in " << pismo.toString().toStdString();
    }
    EXPECT_EQ(SirkaNavrhu(-1, QApplication::font()), -1); // no width given stays none
    EXPECT_GT(MierkaNavrhu(velke), MierkaNavrhu(QApplication::font()));
}

TEST(StlpceGridu, OrezanaBunkaUkazeCelyTextAkoTip)
{
    auto t = styriOsoby();
    TDbGridVLM g;
    ukaz(g, *t);
    const QFontMetrics m(g.font());
    g.Columns()[1].SetWidth(m.horizontalAdvance(QStringLiteral("Nov")) + 4); // "Novák" is cut
    g.Columns()[2].SetWidth(200);
    QApplication::processEvents();
    const QModelIndex priezvisko = g.model()->index(0, 1), meno = g.model()->index(0, 2);
    EXPECT_EQ(g.CutCellText(priezvisko, g.visualRect(priezvisko)), QString::fromUtf8("Novák"));
    EXPECT_EQ(g.CutCellText(meno, g.visualRect(meno)), QString());
    // Through the view, as the pointer resting on the cell asks for it.
    const QPoint bod = g.visualRect(priezvisko).center();
    QHelpEvent tip(QEvent::ToolTip, bod, g.viewport()->mapToGlobal(bod));
    QApplication::sendEvent(g.viewport(), &tip);
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8("Novák"));
    QToolTip::hideText();
}

TEST(StlpceGridu, DvojklikNaPravejHraniciTitulkuPrisposobiStlpecObsahu)
{
    auto t = tabulka({{1, "Veľmi dlhé priezvisko pre stĺpec", "J", {}}, {2, "Krátke", "K", {}}});
    TDbGridVLM g;
    ukaz(g, *t, 900);
    int zobrazenia = 0;
    g.OnDisplayGrid = [&zobrazenia] { ++zobrazenia; };
    g.Columns()[1].SetWidth(40);
    QApplication::processEvents();
    QHeaderView* h = g.horizontalHeader();
    const int aktivny = g.ActiveTitleIndex();
    const QPoint hrana(h->sectionViewportPosition(1) + h->sectionSize(1) - 1, h->height() / 2);
    stlac(h->viewport(), hrana);
    QMouseEvent dvojklik(QEvent::MouseButtonDblClick, QPointF(hrana), h->viewport()->mapToGlobal(QPointF(hrana)),
                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(h->viewport(), &dvojklik);
    QMouseEvent pusti(QEvent::MouseButtonRelease, QPointF(hrana), h->viewport()->mapToGlobal(QPointF(hrana)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(h->viewport(), &pusti);
    QApplication::processEvents();
    const int obsah =
        QFontMetrics(g.font()).horizontalAdvance(QString::fromUtf8("Veľmi dlhé priezvisko pre stĺpec")) + 4;
    EXPECT_GE(g.Columns()[1].Width(), obsah);
    EXPECT_EQ(g.CutCellText(g.model()->index(0, 1), g.visualRect(g.model()->index(0, 1))), QString());
    // A press on the border is no title click: the active column and the order stay.
    EXPECT_EQ(g.ActiveTitleIndex(), aktivny);
    EXPECT_EQ(zobrazenia, 0);
}

} // namespace
