// Locate: first match in the current order, text options, values compared by type.
#include "dataset/mem_table.h"
#include "transfer/chyby.h"

#include <gtest/gtest.h>

namespace {

// Tests Locate on a four-row table of text, integer and date fields. Rows 0 and 2 share the number
// 7, rows 0 and 3 share a date, and row 3 has a null name and number. Each case starts from the
// last row, so a miss must leave the cursor where it was and a hit must move it to the first match
// in the current order. Options choose partial and case-insensitive text matching, while fields of
// other types convert the sought value to their own type.
class LocateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        name = &t.AddField("NAZOV", TFieldType::ftWideString, 30);
        number = &t.AddField("CISLO", TFieldType::ftLargeint);
        date = &t.AddField("DATUM", TFieldType::ftDate);
        t.Open();
        add("Šťastný Ján", 7, QDate(2024, 3, 5));
        add("šťastná Eva", 12, QDate(2024, 3, 6));
        add("Novák", 7, {});
        add({}, {}, QDate(2024, 3, 5));
    }

    void add(const QString& n, QVariant c, const QDate& d)
    {
        t.Append();
        if (!n.isEmpty()) name->SetString(n);
        // Passing the QVariant as it is lets one helper either set a number or, with an invalid
        // variant, leave it null.
        if (c.isValid()) number->SetValue(c);
        if (d.isValid()) date->SetDate(d);
        t.Post();
    }

    TMemTable t;
    TField* name = nullptr;
    TField* number = nullptr;
    TField* date = nullptr;
};

struct LocateCase {
    const char* name;
    const char* field;
    QVariant value;
    TLocateOptions options;
    int row; // -1: not found
};

class LocateCases : public LocateTest, public ::testing::WithParamInterface<LocateCase> {};

TEST_P(LocateCases, FindTheFirstMatchingRow)
{
    const LocateCase& c = GetParam();
    t.Last();
    // Remembered so that a miss can be checked to leave the cursor untouched.
    const int before = t.CurrentRow();
    const bool found = t.Locate(QString::fromLatin1(c.field), c.value, c.options);
    EXPECT_EQ(found, c.row >= 0);
    EXPECT_EQ(t.CurrentRow(), found ? c.row : before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LocateCases,
    ::testing::Values(LocateCase{"exact", "NAZOV", QString("Novák"), {}, 2},
                      LocateCase{"exact_is_case_sensitive", "NAZOV", QString("novák"), {}, -1},
                      LocateCase{"exact_needs_the_whole_text", "NAZOV", QString("Nov"), {}, -1},
                      LocateCase{"case_insensitive_with_diacritics", "NAZOV", QString("ŠŤASTNÁ EVA"), {false, true}, 1},
                      LocateCase{"partial", "NAZOV", QString("Šťast"), {true, false}, 0},
                      LocateCase{"partial_case_insensitive", "NAZOV", QString("šťastn"), {true, true}, 0},
                      LocateCase{"empty_text_finds_null", "NAZOV", QString(), {}, 3},
                      LocateCase{"number_by_value", "CISLO", QVariant::fromValue<qint64>(12), {}, 1},
                      LocateCase{"number_from_text", "CISLO", QString("7"), {}, 0},
                      LocateCase{"number_partial_is_still_exact", "CISLO", QString("1"), {true, false}, -1},
                      LocateCase{"number_null", "CISLO", QVariant(), {}, 3},
                      LocateCase{"unconvertible_value", "CISLO", QString("x"), {}, -1},
                      LocateCase{"date", "datum", QDate(2024, 3, 6), {}, 1},
                      LocateCase{"date_from_text", "DATUM", QString("5.3.2024"), {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocateTest, SearchesTheCurrentOrderFromItsStart)
{
    t.SetSort(1, true); // 12, 7 (row 0), 7 (row 2), null
    t.Last();
    ASSERT_TRUE(t.Locate(u"CISLO", 7));
    EXPECT_EQ(t.CurrentRow(), 0);
    // Without physical row 0, row 2 is the first 7 in the sorted order, and Locate must go on to
    // it rather than stop.
    t.SetFilter([this](int row) { return row != 0; });
    ASSERT_TRUE(t.Locate(u"CISLO", 7));
    EXPECT_EQ(t.CurrentRow(), 2);
    EXPECT_FALSE(t.Eof());
}

TEST_F(LocateTest, UnknownFieldRaises)
{
    // A field name the table does not have throws EKalden instead of returning false.
    EXPECT_THROW(t.Locate(u"NIC", 1), EKalden);
}

} // namespace
