// Rows: append, edit, post, empty, and the state around them.
#include "dataset/mem_table.h"

#include <gtest/gtest.h>

namespace {

// Tests the row lifecycle of TMemTable. Open enters dsBrowse with no current row, Append and Edit
// enter dsInsert and dsEdit until Post, and moving the cursor or appending again posts a pending
// row first. Edit on an empty table falls back to appending, while AppendRaw adds rows without
// changing the state and leaves the cursor on the first row. EmptyTable drops rows but keeps
// fields, display formats and the sort, so later rows are sorted and formatted as before. Close
// also drops the rows and deactivates the table, and Open makes it active again.
TEST(Rows, AppendEditPostMoveThroughTheStatesAndKeepValues)
{
    TMemTable t("mtTest");
    TField& id = t.AddField("JEDIN", TFieldType::ftLargeint);
    TField& name = t.AddField("NAZOV", TFieldType::ftWideString, 20);
    EXPECT_FALSE(t.Active());
    t.Open();
    EXPECT_EQ(t.State(), TDataSetState::dsBrowse);
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_EQ(t.CurrentRow(), -1);
    EXPECT_EQ(t.RecNo(), 0);

    t.Append();
    EXPECT_EQ(t.State(), TDataSetState::dsInsert);
    id.SetLargeInt(10);
    name.SetString("prvý");
    t.Post();
    t.Append();
    id.SetLargeInt(20);
    t.Post();
    EXPECT_EQ(t.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(t.CurrentRow(), 1);
    // RecNo counts from 1, so the second row gives 2.
    EXPECT_EQ(t.RecNo(), 2);

    t.First();
    t.Edit();
    EXPECT_EQ(t.State(), TDataSetState::dsEdit);
    name.SetString("zmenený");
    t.Post();
    EXPECT_EQ(name.AsStringAt(0), QString::fromUtf8("zmenený"));
    // Row 1 was posted without a name, so that field stays null.
    EXPECT_TRUE(name.IsNullAt(1));
    EXPECT_EQ(id.AsLargeIntAt(1), 20);
}

TEST(Rows, MovingTheCursorPostsAPendingEdit)
{
    TMemTable t;
    TField& a = t.AddField("A", TFieldType::ftInteger);
    t.Open();
    t.Append();
    a.SetInteger(1);
    t.Append(); // posts the first row
    a.SetInteger(2);
    t.First(); // posts the second
    EXPECT_EQ(t.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(a.AsLargeIntAt(0), 1);
    EXPECT_EQ(a.AsLargeIntAt(1), 2);
}

TEST(Rows, EditOfAnEmptyTableAppends)
{
    TMemTable t;
    t.AddField("A", TFieldType::ftInteger);
    t.Open();
    t.Edit();
    EXPECT_EQ(t.State(), TDataSetState::dsInsert);
    // The implicit append creates the physical row at once.
    EXPECT_EQ(t.PhysicalCount(), 1);
}

TEST(Rows, AppendRawAddsRowsWithoutMovingTheCursor)
{
    TMemTable t;
    t.AddField("A", TFieldType::ftInteger);
    t.Open();
    EXPECT_EQ(t.AppendRaw(), 0);
    EXPECT_EQ(t.AppendRaw(), 1);
    EXPECT_EQ(t.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(t.CurrentRow(), 0); // a table with rows stands on its first one
}

TEST(Rows, EmptyTableKeepsFieldsSettingsAndOrder)
{
    TMemTable t;
    TField& a = t.AddField("A", TFieldType::ftFloat);
    a.DisplayFormat = ",0.00";
    t.Open();
    t.SetSort(0, true);
    for (double v : {1.0, 3.0, 2.0}) a.SetFloatAt(t.AppendRaw(), v);
    t.EmptyTable();

    EXPECT_EQ(t.PhysicalCount(), 0);
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_TRUE(t.Eof());
    EXPECT_EQ(t.FieldCount(), 1);
    EXPECT_EQ(a.DisplayFormat, ",0.00");
    EXPECT_EQ(t.SortField(), 0);

    for (double v : {5.0, 7.0}) a.SetFloatAt(t.AppendRaw(), v);
    // The descending sort kept through EmptyTable puts 7.0 first.
    EXPECT_EQ(a.AsFloatAt(t.RowAt(0)), 7.0);
    // The kept ',0.00' format is applied, giving a comma as the decimal separator here.
    EXPECT_EQ(a.DisplayTextAt(t.RowAt(1)), "5,00");
}

TEST(Rows, CloseEmptiesAndDeactivates)
{
    TMemTable t;
    t.AddField("A", TFieldType::ftInteger);
    t.Open();
    t.AppendRaw();
    t.Close();
    EXPECT_FALSE(t.Active());
    EXPECT_EQ(t.PhysicalCount(), 0);
    t.Open();
    EXPECT_TRUE(t.Active());
}

} // namespace
