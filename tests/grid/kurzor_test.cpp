// The grid's current row and the table's cursor follow each other, over sorting and filtering too.
#include "grid_pomocky.h"

#include <gtest/gtest.h>

using namespace grid_pomocky;

TEST(Kurzor, TabulkaAGridSaNasleduju)
{
    // Four records. Record 3 has key 30, as the checks below show.
    auto t = styriOsoby();
    TDbGridVLM g;
    ukaz(g, *t);
    EXPECT_EQ(g.currentIndex().row(), 0);
    // RecNo counts from 1 and grid rows from 0, so RecNo 3 is row 2.
    t->SetRecNo(3);
    EXPECT_EQ(g.currentIndex().row(), 2);
    g.setCurrentIndex(g.Model().index(1, 1));
    EXPECT_EQ(t->RecNo(), 2);
    g.setFocus();
    // Down from row 1 (RecNo 2) goes to RecNo 3, the record with key 30.
    kluc(&g, Qt::Key_Down);
    EXPECT_EQ(t->RecNo(), 3);
    EXPECT_EQ(t->Field(0).AsLargeInt(), 30);
}

TEST(Kurzor, PoTriedeniAFiltriStojiNaRiadkuTabulky)
{
    auto t = styriOsoby();
    TDbGridVLM g;
    ukaz(g, *t);
    ASSERT_TRUE(t->GotoBookmark(t->FindKey(30)));
    t->SetSort(3, true); // by date, latest first; the empty date last
    // PhysicalRow maps the grid row back to the table row, so after sorting the grid still stands
    // on key 30's record.
    EXPECT_EQ(g.Model().PhysicalRow(g.currentIndex().row()), t->FindKey(30));
    EXPECT_EQ(g.currentIndex().row(), t->RecNo() - 1);
    // The filter hides the current record, key 30. Grid and table must still agree, with 3 of 4
    // rows left.
    t->SetFilter([&](int row) { return t->Field(0).AsLargeIntAt(row) != 30; });
    EXPECT_EQ(g.currentIndex().row(), t->RecNo() - 1);
    EXPECT_EQ(g.Model().rowCount(), 3);
}

TEST(Kurzor, HromadnaPracaSaPrejaviRazNaKonci)
{
    auto t = styriOsoby();
    TDbGridVLM g;
    ukaz(g, *t);
    t->SetRecNo(2);
    // While positions are saved, the table moves to RecNo 1 but the grid keeps row 1 and 4 rows.
    // Restoring puts the table back on RecNo 2 and enables its controls again.
    g.SaveBookmarkPosition();
    EXPECT_EQ(t->RecNo(), 1);
    EXPECT_EQ(g.currentIndex().row(), 1); // the grid heard nothing meanwhile
    EXPECT_EQ(g.RowCount(), 4);
    g.RestoreBookmarkPosition();
    EXPECT_EQ(t->RecNo(), 2);
    EXPECT_EQ(g.currentIndex().row(), 1);
    EXPECT_FALSE(t->ControlsDisabled());
}

TEST(Kurzor, RowCountBezTabulkyAZatvorenej)
{
    auto t = styriOsoby();
    TDbGridVLM g;
    EXPECT_EQ(g.RowCount(), 0);
    g.SetDataSource(t.get());
    // Physical rows 0 and 2 pass, so RowCount gives 2.
    t->SetFilter([](int row) { return row % 2 == 0; });
    EXPECT_EQ(g.RowCount(), 2);
    t->Close();
    EXPECT_EQ(g.RowCount(), 0);
    EXPECT_EQ(g.Model().rowCount(), 0);
}

TEST(Kurzor, OnSelectCellMozeBunkuOdmietnutBezVyberuRiadkov)
{
    auto t = styriOsoby();
    TDbGridVLM g;
    ukaz(g, *t);
    std::vector<std::pair<int, int>> otazky;
    // The handler gets the column and row of the cell and refuses column 4.
    g.OnSelectCell = [&](int stlpec, int riadok, bool& smie) {
        otazky.emplace_back(stlpec, riadok);
        smie = stlpec != 4;
    };
    g.setCurrentIndex(g.Model().index(1, 1));
    EXPECT_TRUE(otazky.empty()); // whole rows are selected: no cell is asked about
    // Clears only the dgRowSelect bit and keeps the other options.
    g.SetOptions(g.Options() & ~TGridOptions(TGridOption::dgRowSelect));
    g.setCurrentIndex(g.Model().index(2, 2));
    EXPECT_EQ(t->RecNo(), 3);
    g.setCurrentIndex(g.Model().index(3, 3));
    // Model index (2,2) is asked about as (3,3), and (3,3) as (4,4), so both numbers count from 1.
    // (4,4) is refused, so the grid stays on (2,2) and the table on RecNo 3.
    EXPECT_EQ(otazky, (std::vector<std::pair<int, int>>{{3, 3}, {4, 4}}));
    EXPECT_EQ(g.currentIndex(), g.Model().index(2, 2));
    EXPECT_EQ(t->RecNo(), 3);
}
