// The JEDIN index: first occurrence wins, and it follows appends, edits and emptying.
#include "dataset/mem_table.h"

#include <gtest/gtest.h>

namespace {

// Tests FindKey, the table's lookup from a JEDIN value to the first physical row holding it, which
// gives -1 for an absent key. The fixture opens a table with one large-integer key field. Its
// add() appends a raw row and sets the key only when one is given, so std::nullopt leaves a row
// with a null key. The tests check that lookups stay current after later appends, raw edits,
// posted edits and EmptyTable.
class KeyIndexTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        jedin = &t.AddField("Jedin", TFieldType::ftLargeint); // found whatever its letter case
        t.Open();
    }

    int add(std::optional<qint64> key)
    {
        const int row = t.AppendRaw();
        if (key) jedin->SetRawAt(row, *key);
        return row;
    }

    TMemTable t;
    TField* jedin = nullptr;
};

TEST_F(KeyIndexTest, FirstOccurrenceWinsAndNullsAreNotKeys)
{
    add(5);
    add(std::nullopt);
    add(7);
    add(5);
    add(-3);
    EXPECT_EQ(t.FindKey(5), 0);
    EXPECT_EQ(t.FindKey(7), 2);
    EXPECT_EQ(t.FindKey(-3), 4);
    EXPECT_EQ(t.FindKey(0), -1);
    EXPECT_EQ(t.FindKey(6), -1);
}

TEST_F(KeyIndexTest, RowsAppendedAfterTheFirstLookupAreFound)
{
    add(1);
    ASSERT_EQ(t.FindKey(1), 0);
    // Enough rows to make the index grow several times.
    for (qint64 k = 2; k <= 5000; ++k) add(k * 7919);
    // A second row with key 1, physical row 5000, must not displace row 0.
    add(1);
    for (qint64 k = 2; k <= 5000; ++k) ASSERT_EQ(t.FindKey(k * 7919), int(k - 1)) << k;
    EXPECT_EQ(t.FindKey(1), 0);
}

TEST_F(KeyIndexTest, EditsOfIndexedKeysAreSeen)
{
    add(10);
    add(20);
    add(10);
    ASSERT_EQ(t.FindKey(10), 0);

    jedin->SetRawAt(0, 11); // raw path
    // Row 2 also holds 10, so once row 0 leaves that key the lookup falls to the next occurrence.
    EXPECT_EQ(t.FindKey(10), 2);
    EXPECT_EQ(t.FindKey(11), 0);

    ASSERT_TRUE(t.GotoBookmark(1));
    t.Edit();
    jedin->Clear(); // edit path
    t.Post();
    EXPECT_EQ(t.FindKey(20), -1);
}

TEST_F(KeyIndexTest, EmptyTableForgetsEveryKey)
{
    add(1);
    add(2);
    ASSERT_EQ(t.FindKey(2), 1);
    t.EmptyTable();
    EXPECT_EQ(t.FindKey(1), -1);
    add(2);
    EXPECT_EQ(t.FindKey(2), 0);
}

TEST(KeyIndex, TableWithoutJedinFindsNothing)
{
    TMemTable t;
    TField& other = t.AddField("ID", TFieldType::ftLargeint);
    t.Open();
    other.SetRawAt(t.AppendRaw(), 1);
    EXPECT_EQ(t.FindKey(1), -1);
}

} // namespace
