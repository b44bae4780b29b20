// The row-set version: what changes it, what leaves it, and that no two tables share one.
#include "dataset/mem_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

TEST(RowSetVersion, ChangesWithRowsAndFieldsNotWithValuesOrOrder)
{
    TMemTable t;
    std::uint64_t v = t.RowSetVersion();
    auto changed = [&t, &v] {
        const bool c = t.RowSetVersion() != v;
        v = t.RowSetVersion();
        return c;
    };
    t.AddField("JEDIN", TFieldType::ftLargeint);
    EXPECT_TRUE(changed());
    t.Open();
    EXPECT_FALSE(changed());
    t.Append();
    t.Field(0).SetLargeInt(5);
    t.Post();
    EXPECT_TRUE(changed());
    t.AppendRaw();
    EXPECT_TRUE(changed());
    // Values, cursor, sort and filter leave the row set as it is.
    t.Field(0).SetRawAt(1, 3);
    t.First();
    t.Edit();
    t.Field(0).SetLargeInt(7);
    t.Post();
    t.SetSort(0, true);
    t.SetFilter([](int) { return true; });
    EXPECT_FALSE(changed());
    t.EmptyTable();
    EXPECT_TRUE(changed());
    t.ClearFields();
    EXPECT_TRUE(changed());
}

TEST(RowSetVersion, NeverRepeatsAcrossTables)
{
    std::set<std::uint64_t> seen;
    for (int i = 0; i < 50; ++i) {
        auto t = std::make_unique<TMemTable>();
        EXPECT_TRUE(seen.insert(t->RowSetVersion()).second);
        t->AddField("A", TFieldType::ftInteger);
        t->Open();
        t->AppendRaw();
        EXPECT_TRUE(seen.insert(t->RowSetVersion()).second);
    }
}
