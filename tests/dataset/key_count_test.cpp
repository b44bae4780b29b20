// KeyCount: distinct keys of the JEDIN index, which tells a caller whether every row has a key of its own.
#include "dataset/mem_table.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyCount, CountsDistinctKeysAndFollowsAppendsEditsAndEmptying)
{
    TMemTable t;
    TField& jedin = t.AddField("JEDIN", TFieldType::ftLargeint);
    t.Open();
    EXPECT_EQ(t.KeyCount(), 0);
    for (qint64 k : {4, 8, 15}) jedin.SetRawAt(t.AppendRaw(), k);
    EXPECT_EQ(t.KeyCount(), 3);
    jedin.SetRawAt(t.AppendRaw(), 8); // a repeated key
    t.AppendRaw();                    // a row without one
    EXPECT_EQ(t.KeyCount(), 3);
    EXPECT_LT(t.KeyCount(), t.PhysicalCount());
    jedin.SetRawAt(3, 16); // the repeat becomes a key of its own
    EXPECT_EQ(t.KeyCount(), 4);
    t.EmptyTable();
    EXPECT_EQ(t.KeyCount(), 0);

    TMemTable bezKluca;
    bezKluca.AddField("NAZOV", TFieldType::ftWideString, 10);
    bezKluca.Open();
    bezKluca.AppendRaw();
    EXPECT_EQ(bezKluca.KeyCount(), 0);
}

} // namespace
