// Display texts: the settings every store table uses, read in a Slovak locale, and the handler that
// overrides them.
#include "dataset/mem_table.h"
#include "pomocky/straz_lokality.h"

#include <gtest/gtest.h>

namespace {

class SlovakLocale : public ::testing::Test {
protected:
    // Sets the Slovak locale for each test. NumbersFollowTheDefaultLocale changes the locale again
    // during the test through Nastav.
    TStrazLokality lokalita{TStrazLokality::Slovenska()};
};

// "1 234,50" with whatever group separator the locale has (a no-break space in Qt's Slovak data).
QString grouped(const char* thousands, const char* rest)
{
    // Joins the two digit groups with the group separator of the default QLocale at the moment of
    // the call.
    return QString::fromUtf8(thousands) + QLocale().groupSeparator() + QString::fromUtf8(rest);
}

struct DisplayCase {
    const char* name;
    TFieldType type;
    const char* format; // display format, or display values for Booleans
    QVariant value;
    QString expected;
};

class DisplayCases : public SlovakLocale, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(DisplayCases, ShowTheValueThroughTheSetting)
{
    const DisplayCase& c = GetParam();
    TMemTable t;
    TField& f = t.AddField("POLE", c.type);
    (c.type == TFieldType::ftBoolean ? f.DisplayValues : f.DisplayFormat) = QString::fromUtf8(c.format);
    t.Open();
    t.Append();
    f.SetValue(c.value);
    t.Post();
    // A second row appended raw and never written gives the null cell checked below.
    t.AppendRaw();
    EXPECT_EQ(f.DisplayTextAt(0), c.expected);
    EXPECT_EQ(f.DisplayTextAt(1), QString()) << "a null cell shows nothing";
}

// In these masks mm is the month and nn the minutes, but m right after an hour part means minutes:
// h:mm on 4:07:09 gives 4:07. The value -0.004 rounds to 0,00 with no minus sign. A Boolean with
// no display values shows False. A text field ignores a number mask.
INSTANTIATE_TEST_SUITE_P(
    Settings, DisplayCases,
    ::testing::Values(
        DisplayCase{"float_grouped", TFieldType::ftFloat, ",0.00", 1234.5, grouped("1", "234,50")},
        DisplayCase{"float_millions", TFieldType::ftFloat, ",0.00", -1234567.891,
                    "-" + grouped("1", "234") + QLocale().groupSeparator() + "567,89"},
        DisplayCase{"float_small_negative_rounds_to_plain_zero", TFieldType::ftFloat, ",0.00", -0.004, "0,00"},
        DisplayCase{"float_without_grouping", TFieldType::ftFloat, "0.00", 1234.5, "1234,50"},
        DisplayCase{"float_optional_decimals", TFieldType::ftFloat, "#,##0.0#", 2.5, "2,5"},
        DisplayCase{"float_plain", TFieldType::ftFloat, "", 1234.5, "1234,5"},
        DisplayCase{"integer_grouped", TFieldType::ftLargeint, ",0", QVariant::fromValue<qint64>(1234567),
                    grouped("1", "234") + QLocale().groupSeparator() + "567"},
        DisplayCase{"integer_plain", TFieldType::ftLargeint, "", QVariant::fromValue<qint64>(1234567), "1234567"},
        DisplayCase{"date", TFieldType::ftDate, "dd.mm.yyyy", QDate(2024, 3, 5), "05.03.2024"},
        DisplayCase{"date_short_parts", TFieldType::ftDate, "d.m.yy", QDate(2024, 3, 5), "5.3.24"},
        DisplayCase{"time", TFieldType::ftTime, "hh:nn:ss", QTime(14, 7, 9), "14:07:09"},
        DisplayCase{"time_m_after_hour_is_minutes", TFieldType::ftTime, "h:mm", QTime(4, 7, 9), "4:07"},
        DisplayCase{"datetime", TFieldType::ftDateTime, "dd.mm.yyyy hh:nn:ss",
                    QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), "05.03.2024 14:07:09"},
        DisplayCase{"datetime_quoted_text", TFieldType::ftDateTime, "dd.mm.yyyy 'o' hh:nn",
                    QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), "05.03.2024 o 14:07"},
        DisplayCase{"boolean_yes", TFieldType::ftBoolean, "Áno;Nie", true, QString::fromUtf8("Áno")},
        DisplayCase{"boolean_no", TFieldType::ftBoolean, "Áno;Nie", false, "Nie"},
        DisplayCase{"boolean_without_values", TFieldType::ftBoolean, "", false, "False"},
        DisplayCase{"text_ignores_format", TFieldType::ftWideString, ",0.00", QString("12"), "12"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlovakLocale, ChangingTheFormatAfterUseTakesEffect)
{
    TMemTable t;
    TField& f = t.AddField("D", TFieldType::ftDateTime);
    f.DisplayFormat = "dd.mm.yyyy";
    t.Open();
    t.Append();
    f.SetDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    t.Post();
    // DisplayFormat is read on every call, so changing it afterwards shows the same stored value
    // as a time.
    EXPECT_EQ(f.DisplayText(), "05.03.2024");
    f.DisplayFormat = "hh:nn";
    EXPECT_EQ(f.DisplayText(), "14:07");
}

TEST_F(SlovakLocale, NumbersFollowTheDefaultLocale)
{
    TMemTable t;
    TField& f = t.AddField("F", TFieldType::ftFloat);
    f.DisplayFormat = ",0.00";
    t.Open();
    f.SetFloatAt(t.AppendRaw(), 1234.5);
    // After the switch, display text groups with a comma and uses a decimal point, while
    // AsStringAt stays unformatted as 1234.5.
    lokalita.Nastav(TStrazLokality::Americka());
    EXPECT_EQ(f.DisplayTextAt(0), "1,234.50");
    EXPECT_EQ(f.AsStringAt(0), "1234.5");
}

TEST_F(SlovakLocale, GetTextHandlerOverridesTheSettingsForDisplayAndEditing)
{
    TMemTable t;
    TField& f = t.AddField("ODKAZ", TFieldType::ftLargeint);
    f.DisplayFormat = ",0";
    t.Open();
    f.SetRawAt(t.AppendRaw(), 42);
    // The handler receives a display flag: true when called from DisplayTextAt and false from
    // EditTextAt. While it is set, it replaces the ,0 mask. Once it is removed, 42 shows plainly,
    // since it has no digit group to separate.
    f.OnGetText = [](const TField& field, int row, bool display) {
        return (display ? QStringLiteral("zobraz #") : QStringLiteral("uprav #")) + field.AsStringAt(row);
    };
    EXPECT_EQ(f.DisplayTextAt(0), "zobraz #42");
    EXPECT_EQ(f.EditTextAt(0), "uprav #42");
    f.OnGetText = nullptr;
    EXPECT_EQ(f.DisplayTextAt(0), "42");
    EXPECT_EQ(f.EditTextAt(0), "42");
}

} // namespace
