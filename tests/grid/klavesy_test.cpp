// Keys that reach the owner: its OnKeyDown first, which may consume or change a key, then Enter, Esc,
// Ins and Del as the grid's events; a double click as OnDblClick.
#include "grid_pomocky.h"

#include <gtest/gtest.h>

using namespace grid_pomocky;

namespace {

class Klavesy : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.SetCheckEnabled(false);
        ukaz(grid, *t);
        // Each event appends its name, so the tests check both which events fired and how many.
        grid.OnClickEnter = [this] { udalosti << QStringLiteral("Enter"); };
        grid.OnClickEsc = [this] { udalosti << QStringLiteral("Esc"); };
        grid.OnClickIns = [this] { udalosti << QStringLiteral("Ins"); };
        grid.OnClickDel = [this] { udalosti << QStringLiteral("Del"); };
        grid.OnDblClick = [this] { udalosti << QStringLiteral("Dbl"); };
    }
    std::unique_ptr<TMemTable> t = styriOsoby();
    TDbGridVLM grid;
    QStringList udalosti;
};

} // namespace

TEST_F(Klavesy, UdalostiKlaves)
{
    // Return and Enter both raise OnClickEnter, and the grid accepts all five keys.
    const int klavesy[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Insert, Qt::Key_Delete};
    for (int k : klavesy) EXPECT_TRUE(kluc(&grid, k)) << k;
    EXPECT_EQ(udalosti, (QStringList{"Enter", "Enter", "Esc", "Ins", "Del"}));
}

TEST_F(Klavesy, VlastnikMozeKlavesuZjestAleboZmenit)
{
    // Setting key to 0 swallows Escape, so no Esc event; Delete rewritten to Return raises Enter
    // instead of Del.
    grid.OnKeyDown = [](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Escape) key = 0;
        if (key == Qt::Key_Delete) key = Qt::Key_Return;
    };
    kluc(&grid, Qt::Key_Escape);
    kluc(&grid, Qt::Key_Delete);
    EXPECT_EQ(udalosti, QStringList{"Enter"});
}

TEST_F(Klavesy, BezOtvorenejTabulkyUdalostiNie)
{
    // With the table closed, none of these keys raises its event.
    t->Close();
    kluc(&grid, Qt::Key_Return);
    kluc(&grid, Qt::Key_Escape);
    EXPECT_TRUE(udalosti.isEmpty());
}

TEST_F(Klavesy, MedzernikPreVlastnika)
{
    QStringList polia;
    grid.OnClickSpace = [&](const QString& pole) { polia << pole; };
    // Row 1, column 2 is MENO for the second record. Space passes that column's field name, and
    // RecNo 2 shows the cursor followed the current row.
    grid.setCurrentIndex(grid.Model().index(1, 2));
    EXPECT_TRUE(kluc(&grid, Qt::Key_Space));
    EXPECT_EQ(polia, QStringList{QStringLiteral("MENO")});
    EXPECT_EQ(t->RecNo(), 2);
}

TEST_F(Klavesy, DvojklikNaRiadok)
{
    const QRect r = grid.visualRect(grid.Model().index(2, 1));
    // Sent to the viewport, where the cells are drawn, at the centre of row 2's cell.
    QMouseEvent dvoj(QEvent::MouseButtonDblClick, QPointF(r.center()),
                     grid.viewport()->mapToGlobal(QPointF(r.center())), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(grid.viewport(), &dvoj);
    EXPECT_EQ(udalosti, QStringList{"Dbl"});
}

TEST_F(Klavesy, EnterAkoTabulatorNevolaOnClickEnter)
{
    grid.EnterIsTab = true;
    // Without dgRowSelect the current cell can move by column. With EnterIsTab, Return moves from
    // column 1 to 2 and raises no Enter event.
    grid.SetOptions(grid.Options() & ~TGridOptions(TGridOption::dgRowSelect));
    grid.setCurrentIndex(grid.Model().index(0, 1));
    kluc(&grid, Qt::Key_Return);
    EXPECT_TRUE(udalosti.isEmpty());
    EXPECT_EQ(grid.currentIndex().column(), 2);
}
