// The current order: stable sort, nulls, descending, filter with sort, and the cursor in it.
#include "dataset/mem_table.h"
#include "pomocky/straz_lokality.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Rows (physical number in brackets):
//   [0] "beta"  2.0   [1] null   5.0   [2] "Alfa"  2.0   [3] "alfa"  null
//   [4] "gama"  1.0   [5] null   null  [6] "Beta"  2.0
class OrderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        name = &t.AddField("NAZOV", TFieldType::ftWideString, 20);
        amount = &t.AddField("SUMA", TFieldType::ftFloat);
        t.Open();
        const std::vector<std::pair<const char*, double>> rows = {{"beta", 2}, {nullptr, 5},  {"Alfa", 2}, {"alfa", -1},
                                                                  {"gama", 1}, {nullptr, -1}, {"Beta", 2}};
        for (const auto& [n, a] : rows) {
            const int r = t.AppendRaw();
            if (n) name->SetUtf8At(r, n);
            if (a >= 0) amount->SetFloatAt(r, a);
        }
    }

    std::vector<int> order() const
    {
        std::vector<int> rows;
        for (int p = 0; p < t.RecordCount(); ++p) rows.push_back(t.RowAt(p));
        return rows;
    }

    // The rows as First/Next/Eof walk them.
    std::vector<int> walk()
    {
        std::vector<int> rows;
        for (t.First(); !t.Eof(); t.Next()) rows.push_back(t.CurrentRow());
        return rows;
    }

    TMemTable t;
    TField* name = nullptr;
    TField* amount = nullptr;
};

struct SortCase {
    const char* name;
    int field;
    bool descending;
    std::vector<int> rows;
};

class SortOrder : public OrderTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SortOrder, IsStableWithNullsFirstAscendingAndLastDescending)
{
    const SortCase& c = GetParam();
    t.SetSort(c.field, c.descending);
    EXPECT_EQ(order(), c.rows);
    EXPECT_EQ(walk(), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SortOrder,
    ::testing::Values(SortCase{"text_ascending_case_after_letters", 0, false, {1, 5, 3, 2, 0, 6, 4}},
                      SortCase{"text_descending", 0, true, {4, 6, 0, 2, 3, 1, 5}},
                      SortCase{"number_ascending", 1, false, {3, 5, 4, 0, 2, 6, 1}},
                      SortCase{"number_descending", 1, true, {1, 0, 2, 6, 4, 3, 5}},
                      SortCase{"switched_off", -1, false, {0, 1, 2, 3, 4, 5, 6}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrderTest, FilterAndSortTogetherGiveCountRecNoAndBookmarks)
{
    t.SetFilter([this](int row) { return !amount->IsNullAt(row) && amount->AsFloatAt(row) >= 2; });
    t.SetSort(0, false);
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 0, 6}));
    EXPECT_EQ(t.RecordCount(), 4);
    EXPECT_EQ(t.PhysicalCount(), 7);

    ASSERT_TRUE(t.GotoBookmark(0));
    EXPECT_EQ(t.RecNo(), 3);
    EXPECT_FALSE(t.GotoBookmark(4)); // filtered out: the cursor stays
    EXPECT_EQ(t.GetBookmark(), 0);

    t.SetRecNo(1);
    EXPECT_EQ(t.CurrentRow(), 1);
    t.Last();
    EXPECT_EQ(t.CurrentRow(), 6);
    EXPECT_TRUE(t.Eof());
    t.Prior();
    EXPECT_EQ(t.CurrentRow(), 0);
    EXPECT_FALSE(t.Eof());
    t.First();
    t.Prior();
    EXPECT_TRUE(t.Bof());
    EXPECT_EQ(t.CurrentRow(), 1);
}

TEST_F(OrderTest, CursorStaysOnItsRowWhenTheOrderChanges)
{
    ASSERT_TRUE(t.GotoBookmark(4));
    t.SetSort(0, true);
    EXPECT_EQ(t.CurrentRow(), 4);
    EXPECT_EQ(t.RecNo(), 1);
    // A filter that drops the row moves the cursor to the first row of the new order.
    t.SetFilter([this](int row) { return !name->IsNullAt(row) && name->AsUtf8At(row) != "gama"; });
    EXPECT_EQ(t.CurrentRow(), 6);
    t.SetFilter({});
    t.SetSort(-1, false);
    EXPECT_EQ(t.RecNo(), 7);
    EXPECT_EQ(walk().size(), 7u);
}

TEST_F(OrderTest, EditedAndAppendedRowsTakeTheirPlaceInTheSortedOrder)
{
    t.SetSort(1, false);
    ASSERT_TRUE(t.GotoBookmark(4)); // 1.0
    t.Edit();
    amount->SetFloat(9);
    t.Post();
    EXPECT_EQ(t.RowAt(t.RecordCount() - 1), 4);
    EXPECT_EQ(t.CurrentRow(), 4);

    t.Append();
    amount->SetFloat(0.5);
    t.Post();
    EXPECT_EQ(order(), (std::vector<int>{3, 5, 7, 0, 2, 6, 1, 4}));
    EXPECT_EQ(t.CurrentRow(), 7);
    EXPECT_EQ(t.RecNo(), 3);
}

TEST_F(OrderTest, FilterSeesValuesChangedThroughTheRawPath)
{
    t.SetFilter([this](int row) { return !name->IsNullAt(row); });
    EXPECT_EQ(t.RecordCount(), 5);
    name->SetUtf8At(1, "nový");
    name->ClearAt(0);
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 3, 4, 6}));
}

// Texts follow the Slovak alphabet: "č" right after "c", "ch" after "h", accents and letter case count
// only between texts of the same letters.
TEST(OrderText, TextsFollowTheLocalesAlphabet)
{
    struct Pripad {
        const char* popis;
        std::vector<const char*> texty; // in the order expected
    };
    const Pripad pripady[] = {
        {"c_then_c_caron_then_d", {"Cibuľa", "Čierna", "Dobrá", "Spotrebný"}},
        {"ch_after_h", {"Hudák", "hybaj", "Chrapko", "chyba", "Ihnát"}},
        {"accents_second", {"Lízing", "Lukač", "Lukáč", "Lukáčová"}},
        {"case_last", {"abc", "ábel", "ÁBEL", "čaj", "Čaj", "Zebra"}},
        {"digits_before_letters", {"", " x", "10", "9", "a"}},
    };
    const TStrazLokality lokalita(TStrazLokality::Slovenska());
    for (const Pripad& p : pripady) {
        TMemTable t;
        TField& f = t.AddField("T", TFieldType::ftWideMemo);
        t.Open();
        // Appended in reverse, so that a sort that did nothing fails.
        for (auto it = p.texty.rbegin(); it != p.texty.rend(); ++it) f.SetUtf8At(t.AppendRaw(), *it);
        for (const bool zostupne : {false, true}) {
            t.SetSort(0, zostupne);
            std::vector<std::string> zoradene;
            for (int i = 0; i < t.RecordCount(); ++i) zoradene.emplace_back(f.AsUtf8At(t.RowAt(i)));
            std::vector<std::string> ocakavane(p.texty.begin(), p.texty.end());
            if (zostupne) std::reverse(ocakavane.begin(), ocakavane.end());
            EXPECT_EQ(zoradene, ocakavane) << p.popis << (zostupne ? " descending" : "");
        }
    }
}

// A malformed sequence sorts as the replacement character it reads as; a letter written in four bytes
// sorts by its collation like any other.
TEST(OrderText, MalformedBytesAndLongSequencesSortAsTheirCharacters)
{
    TMemTable t;
    TField& f = t.AddField("T", TFieldType::ftWideMemo);
    t.Open();
    // A cut sequence, a stray byte, a four-byte letter with a lower case (U+10400 -> U+10428), plain text.
    for (const char* s : {"\xC3",
                          "a\xFF"
                          "b",
                          "\xF0\x90\x90\x80", "AB", "\xF0\x90\x90\xA8x"})
        f.SetUtf8At(t.AppendRaw(), s);
    t.SetSort(0, false);
    std::vector<int> rows;
    for (int p = 0; p < t.RecordCount(); ++p) rows.push_back(t.RowAt(p));
    EXPECT_EQ(rows, (std::vector<int>{3, 1, 2, 4, 0}));
}

TEST(OrderEmpty, CursorOperationsOnAnEmptyTable)
{
    TMemTable t;
    t.AddField("A", TFieldType::ftInteger);
    t.Open();
    t.SetSort(0, false);
    t.First();
    EXPECT_TRUE(t.Eof());
    EXPECT_TRUE(t.Bof());
    t.Next();
    t.Last();
    t.SetRecNo(3);
    EXPECT_EQ(t.CurrentRow(), -1);
    EXPECT_EQ(t.RecNo(), 0);
    EXPECT_EQ(t.RowAt(0), -1);
    EXPECT_FALSE(t.GotoBookmark(0));
}

} // namespace
