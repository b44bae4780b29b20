// Redefining a table: ClearFields drops fields, rows, sort, filter and the key index.
#include "dataset/mem_table.h"

#include <gtest/gtest.h>

namespace {

TEST(ClearFields, LeavesAClosedTableThatTakesANewStructure)
{
    // The table gets three rows keyed 30, 10 and 20 in field 0, is sorted ascending and is
    // filtered to hide 20. FindKey(10) still answers 1, the physical row where 10 was appended,
    // not its place in the sorted view.
    TMemTable t("mtPohlad");
    t.AddField("JEDIN", TFieldType::ftLargeint);
    t.AddField("NAZOV", TFieldType::ftWideString, 20);
    t.Open();
    for (qint64 j : {30, 10, 20}) {
        t.Append();
        t.Field(0).SetLargeInt(j);
        t.Post();
    }
    t.SetSort(0, true);
    t.SetFilter([&t](int row) { return t.Field(0).AsLargeIntAt(row) != 20; });
    ASSERT_EQ(t.FindKey(10), 1);
    int resets = 0;
    // The observer counts Reset notifications only, and ClearFields must send at least one.
    t.AddObserver([&resets](TMemTable::TChange c, int) { resets += c == TMemTable::TChange::Reset; });

    t.ClearFields();
    EXPECT_FALSE(t.Active());
    EXPECT_EQ(t.FieldCount(), 0);
    EXPECT_EQ(t.FindField(u"NAZOV"), nullptr);
    EXPECT_EQ(t.PhysicalCount(), 0);
    EXPECT_GT(resets, 0);

    // The new structure has no key field at first position and neither the old sort nor filter.
    t.AddField("KOD", TFieldType::ftWideString, 5);
    // JEDIN is now the second field. The key lookups below show that the index is rebuilt from the
    // new rows only: 10 is in row 1, and 30 from the old rows is no longer found.
    t.AddField("JEDIN", TFieldType::ftLargeint);
    t.Open();
    EXPECT_FALSE(t.Filtered());
    EXPECT_EQ(t.SortField(), -1);
    for (qint64 j : {20, 10}) {
        t.Append();
        t.FieldByName(u"JEDIN").SetLargeInt(j);
        t.Post();
    }
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(t.FindKey(10), 1);
    EXPECT_EQ(t.FindKey(30), -1);
    t.First();
    // With no sort left, First lands on the first appended row, which holds 20.
    EXPECT_EQ(t.FieldByName(u"JEDIN").AsLargeInt(), 20);
}

TEST(ClearFields, OnATableThatWasNeverOpenedIsHarmless)
{
    TMemTable t;
    // Clearing a table that has no fields and was never opened, twice in a row, must neither throw
    // nor leave anything behind that prevents a later Open.
    t.ClearFields();
    t.ClearFields();
    EXPECT_EQ(t.FieldCount(), 0);
    t.AddField("JEDIN", TFieldType::ftLargeint);
    t.Open();
    EXPECT_TRUE(t.IsEmpty());
}

} // namespace
