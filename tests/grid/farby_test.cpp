// The colours a user sees: alternate rows by record number, checked rows, red marks, the found cell,
// the focused current row in aqua inside a blue frame; the indicator column's marks.
#include "grid_pomocky.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace grid_pomocky;

namespace {

class Farby : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.SetKeyField(QStringLiteral("JEDIN"));
        ukaz(grid, *t);
    }
    void zameraj(bool iFokus)
    {
        if (iFokus) {
            QApplication::setActiveWindow(&grid);
            grid.setFocus();
        } else {
            grid.clearFocus();
        }
        QApplication::processEvents();
        ASSERT_EQ(grid.hasFocus(), iFokus);
    }
    // The background of a cell (of the MENO column unless told), on the side away from its text.
    QColor pozadie(int iRiadok, int iStlpec = 2)
    {
        const QImage obr = grid.viewport()->grab().toImage();
        const QModelIndex i = grid.Model().index(iRiadok, iStlpec);
        const QRect r = grid.visualRect(i);
        const bool vpravo = i.data(Qt::TextAlignmentRole).value<Qt::Alignment>().testFlag(Qt::AlignRight);
        // A wide cell may run past the viewport's edge: the last pixel shown of it.
        return obr.pixelColor(vpravo ? r.left() + 3 : std::min(r.right(), obr.width() - 1) - 3, r.center().y());
    }
    QColor hornaCiara(int iRiadok)
    {
        const QImage obr = grid.viewport()->grab().toImage();
        const QRect r = grid.visualRect(grid.Model().index(iRiadok, 2));
        return obr.pixelColor(r.center().x(), r.top());
    }
    std::unique_ptr<TMemTable> t = styriOsoby();
    TDbGridVLM grid;
};

// Dark pixels in the indicator cell of a row: the pictures drawn there.
int tmaveBody(TDbGridVLM& g, int iRiadok)
{
    QHeaderView* h = g.verticalHeader();
    const QImage obr = h->viewport()->grab().toImage();
    const int hore = h->sectionViewportPosition(iRiadok);
    int n = 0;
    for (int y = hore; y < hore + h->sectionSize(iRiadok) - 1; ++y)
        for (int x = 0; x < h->width() - 1; ++x)
            if (obr.pixelColor(x, y).lightness() < 60) ++n;
    return n;
}

} // namespace

TEST_F(Farby, BezFokusuStriedaveRiadkyAjAktualny)
{
    zameraj(false);
    EXPECT_EQ(pozadie(0), farby::RiadokNeparny);
    EXPECT_EQ(pozadie(1), farby::RiadokParny);
    EXPECT_EQ(pozadie(2), farby::RiadokNeparny);
    EXPECT_NE(hornaCiara(0), farby::clBlue);
    grid.ColoringRows = false;
    EXPECT_EQ(pozadie(1), farby::clWindow);
}

TEST_F(Farby, SFokusomAktualnyRiadokAquaVModromRame)
{
    zameraj(true);
    t->SetRecNo(2);
    EXPECT_EQ(pozadie(1), farby::clAqua);
    EXPECT_EQ(pozadie(1, 3), farby::clAqua);
    EXPECT_EQ(hornaCiara(1), farby::clBlue);
    EXPECT_EQ(pozadie(0), farby::RiadokNeparny);
    // Without highlighting the focused current row keeps the column's own colour, still framed.
    grid.HighlightRow = false;
    EXPECT_EQ(pozadie(1), farby::clWindow);
    EXPECT_EQ(hornaCiara(1), farby::clBlue);
}

TEST_F(Farby, OznaceneRiadkyACervene)
{
    zameraj(false);
    grid.SetOznacNaCerveno(true);
    EXPECT_EQ(pozadie(0), farby::clRed); // no marks: the current row
    EXPECT_EQ(pozadie(1), farby::RiadokParny);
    t->SetRecNo(3);
    grid.CheckRow();
    t->SetRecNo(1);
    EXPECT_EQ(pozadie(2), farby::clRed); // marks: only the marked rows
    EXPECT_EQ(pozadie(0), farby::RiadokNeparny);
    grid.SetOznacNaCerveno(false);
    EXPECT_EQ(pozadie(2), grid.CheckedColor());
}

TEST_F(Farby, NajdenaBunkaZelena)
{
    zameraj(false);
    grid.SetActiveTitleIndex(3);
    grid.ColorSelectedRow = true;
    EXPECT_EQ(pozadie(0, 2), farby::clLime);
    EXPECT_EQ(pozadie(0, 1), farby::RiadokNeparny);
    EXPECT_EQ(pozadie(1, 2), farby::RiadokParny);
}

TEST_F(Farby, IndikatorOznacenychRiadkov)
{
    t->SetRecNo(2);
    grid.CheckRow();
    t->SetRecNo(1);
    grid.CheckRow();
    QHeaderView* h = grid.verticalHeader();
    const QImage obr = h->viewport()->grab().toImage();
    EXPECT_EQ(obr.pixelColor(1, h->sectionViewportPosition(1) + 1), grid.CheckedColor());
    EXPECT_EQ(obr.pixelColor(1, h->sectionViewportPosition(2) + 1), grid.FixedColor());
    // Without the sign a checked row shows only its colour; the current row its triangle.
    EXPECT_EQ(tmaveBody(grid, 1), 0);
    const int trojuholnik = tmaveBody(grid, 0);
    EXPECT_GT(trojuholnik, 0);
    grid.SetCheckedSignum(true);
    EXPECT_GT(tmaveBody(grid, 1), 0);           // the check mark
    EXPECT_NE(tmaveBody(grid, 0), trojuholnik); // triangle with check mark
    EXPECT_EQ(tmaveBody(grid, 2), 0);
}
