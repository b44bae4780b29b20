// Checked rows: marks belong to record keys, so they follow their records through sorting and
// filtering; keys and the indicator column set and clear them.
#include "grid_pomocky.h"

#include <gtest/gtest.h>

using namespace grid_pomocky;

namespace {

class Oznacenie : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Marks are kept by JEDIN values, which are 10 to 40 in this table.
        grid.SetKeyField(QStringLiteral("JEDIN"));
        ukaz(grid, *t);
        grid.setFocus();
        grid.OnCheckRow = [this] { ++udalosti; };
    }
    // The checked keys in the order GetCheckedItem returns them.
    std::vector<qint64> oznacene() const
    {
        std::vector<qint64> r;
        for (int i = 0; i < grid.CheckedCount(); ++i) r.push_back(grid.GetCheckedItem(i));
        return r;
    }
    std::unique_ptr<TMemTable> t = styriOsoby();
    TDbGridVLM grid;
    int udalosti = 0;
};

} // namespace

TEST_F(Oznacenie, InsAMedzernikPrepinajuAPosuvaju)
{
    // Insert marks key 10 and moves to RecNo 2. Space then marks key 20 and moves to RecNo 3, and
    // each key raises one OnCheckRow.
    kluc(&grid, Qt::Key_Insert);
    EXPECT_EQ(t->RecNo(), 2);
    kluc(&grid, Qt::Key_Space);
    EXPECT_EQ(oznacene(), (std::vector<qint64>{10, 20}));
    EXPECT_EQ(t->RecNo(), 3);
    EXPECT_EQ(udalosti, 2);
    t->First();
    // Space on an already marked record removes its mark.
    kluc(&grid, Qt::Key_Space);
    EXPECT_EQ(oznacene(), (std::vector<qint64>{20}));
    EXPECT_FALSE(grid.IsChecked(10));
}

TEST_F(Oznacenie, ZnackaSleduzaZaznamPriTriedeniAFiltri)
{
    t->SetRecNo(2);
    grid.CheckRow();
    t->SetSort(1, false); // Adamová, Čierny, Ďurica, Novák by code points: Ď after Č
    // ModelRow maps the physical row to a view row. It is checked to be non-negative before use.
    const int r = grid.Model().ModelRow(t->FindKey(20));
    ASSERT_GE(r, 0);
    EXPECT_TRUE(grid.IsCheckedPhysicalRow(grid.Model().PhysicalRow(r)));
    // The filter hides key 10. Key 20 stays marked when the grid returns to it.
    t->SetFilter([&](int row) { return t->Field(0).AsLargeIntAt(row) != 10; });
    ASSERT_TRUE(t->GotoBookmark(t->FindKey(20)));
    EXPECT_TRUE(grid.IsCheckedRow());
    // After the sort and the filter, the first row shown is a record other than key 20, and it is
    // not marked.
    t->SetRecNo(1);
    EXPECT_FALSE(grid.IsCheckedRow());
}

TEST_F(Oznacenie, UnCheckVisiblePodFiltromNechaSkryte)
{
    // Keypad plus marks every record and raises one event per record.
    kluc(&grid, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(oznacene(), (std::vector<qint64>{10, 20, 30, 40}));
    EXPECT_EQ(udalosti, 4);
    t->SetFilter([&](int row) { return t->Field(0).AsLargeIntAt(row) >= 30; });
    // Under the filter, keypad minus removes only 30 and 40 and raises a single event.
    kluc(&grid, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(oznacene(), (std::vector<qint64>{10, 20}));
    EXPECT_EQ(udalosti, 5);
    // Marking all marks only what the filter lets through, and keeps what is there.
    kluc(&grid, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(oznacene(), (std::vector<qint64>{10, 20, 30, 40}));
    // With Ctrl, keypad minus clears every mark, hidden records' marks too.
    kluc(&grid, Qt::Key_Minus, Qt::KeypadModifier | Qt::ControlModifier);
    EXPECT_EQ(grid.CheckedCount(), 0);
    // The keypad is what counts: a plain minus marks nothing off.
    kluc(&grid, Qt::Key_Plus, Qt::KeypadModifier);
    kluc(&grid, Qt::Key_Minus);
    // Keypad plus marks 30 and 40 again. Plain minus is ignored, so 2 remain.
    EXPECT_EQ(grid.CheckedCount(), 2);
}

TEST_F(Oznacenie, TextoveKluceBezOhladuNaVelkostPismen)
{
    grid.SetKeyField(QStringLiteral("PRIEZVISKO"));
    grid.SetKeyFieldType(TMoKeyFieldType::sktString);
    // Marks the first record, whose surname matches "NOVÁK" only when case is ignored.
    grid.CheckRow();
    EXPECT_TRUE(grid.IsCheckedString(QString::fromUtf8("NOVÁK")));
    // A string key has no number, so GetCheckedItem returns -1.
    EXPECT_EQ(grid.GetCheckedItem(0), -1);
    // Changing the key type clears the marks.
    grid.SetKeyFieldType(TMoKeyFieldType::sktInteger);
    EXPECT_EQ(grid.CheckedCount(), 0);
    // With no marks left, index 0 is out of range and throws.
    EXPECT_THROW(grid.GetCheckedItem(0), std::out_of_range);
}

TEST_F(Oznacenie, KlikNaIndikatorPosunieAPrepne)
{
    QHeaderView* indikator = grid.verticalHeader();
    // The middle of indicator section 2, the third record.
    const int y = indikator->sectionViewportPosition(2) + indikator->sectionSize(2) / 2;
    stlac(indikator->viewport(), QPoint(indikator->width() / 2, y));
    EXPECT_EQ(t->RecNo(), 3);
    EXPECT_EQ(oznacene(), (std::vector<qint64>{30}));
    // With checking off, a click still moves the cursor but marks nothing.
    grid.SetCheckEnabled(false);
    stlac(indikator->viewport(), QPoint(indikator->width() / 2, indikator->sectionViewportPosition(1) + 2));
    EXPECT_EQ(t->RecNo(), 2);
    EXPECT_EQ(oznacene(), (std::vector<qint64>{30}));
}

TEST(OznacenieBezKluca, PrazdnyKeyFieldNepovoliOznacovanie)
{
    TZachyteneOznamy oznamy;
    TDbGridVLM g;
    // Checking is switched off before the key field is cleared.
    g.SetCheckEnabled(false);
    g.SetKeyField({});
    // Turning checking back on without a key field is refused with the message below.
    g.SetCheckEnabled(true);
    EXPECT_FALSE(g.CheckEnabled());
    EXPECT_EQ(oznamy.Texty, QStringList{QString::fromUtf8("Položka \"KeyField\" musí být definována")});
}
