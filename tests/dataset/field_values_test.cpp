// Typed cells: round trips with nulls, the raw write path, conversions of written values and the
// cost of columns that never get a value.
#include "dataset/mem_table.h"
#include "dataset/raw_values.h"
#include "transfer/chyby.h"

#include <gtest/gtest.h>

namespace {

struct RoundTrip {
    const char* name;
    TFieldType type;
    QVariant value;
};

// 9007199254740993 is 2^53 + 1, which a double cannot hold exactly, so the largeint must survive
// without passing through floating point. The integer case is the smallest 32-bit value, written
// as -2147483647 - 1 because 2147483648 does not fit in an int.
const RoundTrip RoundTrips[] = {
    {"largeint", TFieldType::ftLargeint, QVariant::fromValue<qint64>(9007199254740993LL)},
    {"largeint_negative", TFieldType::ftLargeint, QVariant::fromValue<qint64>(-42)},
    {"integer", TFieldType::ftInteger, QVariant::fromValue<qint32>(-2147483647 - 1)},
    {"boolean_true", TFieldType::ftBoolean, QVariant(true)},
    {"boolean_false", TFieldType::ftBoolean, QVariant(false)},
    {"float", TFieldType::ftFloat, QVariant(1234.5678)},
    {"date", TFieldType::ftDate, QVariant(QDate(2024, 2, 29))},
    {"time", TFieldType::ftTime, QVariant(QTime(23, 59, 58, 7))},
    {"datetime", TFieldType::ftDateTime, QVariant(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)))},
    {"wide_string", TFieldType::ftWideString, QVariant(QString::fromUtf8("Žltá ľalia"))},
    {"wide_memo", TFieldType::ftWideMemo, QVariant(QString::fromUtf8("riadok\r\ndruhý 🙂"))},
};

class FieldRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(FieldRoundTrip, ValueSurvivesBetweenNullsAndNullsStayNull)
{
    const RoundTrip& c = GetParam();
    TMemTable t;
    TField& f = t.AddField("POLE", c.type);
    t.Open();
    t.Append(); // row 0 stays null
    t.Post();
    t.Append(); // row 1 gets the value
    f.SetValue(c.value);
    t.Post();
    t.Append(); // row 2 is written and then cleared
    f.SetValue(c.value);
    f.Clear();
    t.Post();
    t.AppendRaw(); // row 3 lies beyond what the column ever stored

    EXPECT_EQ(f.ValueAt(1), c.value);
    // Beyond equality, the QVariant type must match, so for example a qint32 must not come back as
    // qint64.
    EXPECT_EQ(f.ValueAt(1).typeId(), c.value.typeId());
    // Every null row reads as an invalid variant, empty text and zero, whether it was never
    // written, cleared, or lies past the stored column.
    for (int row : {0, 2, 3}) {
        EXPECT_TRUE(f.IsNullAt(row)) << row;
        EXPECT_FALSE(f.ValueAt(row).isValid()) << row;
        EXPECT_EQ(f.AsStringAt(row), QString()) << row;
        EXPECT_EQ(f.AsLargeIntAt(row), 0) << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Types, FieldRoundTrip, ::testing::ValuesIn(RoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FieldRaw, RawFormsOfDatesAndTimesReadBackAsQtValues)
{
    using namespace kalden::dataset;
    TMemTable t;
    TField& d = t.AddField("D", TFieldType::ftDate);
    TField& tm = t.AddField("T", TFieldType::ftTime);
    TField& dt = t.AddField("DT", TFieldType::ftDateTime);
    t.Open();
    const int row = t.AppendRaw();
    // The raw_values helpers build the stored forms, and the typed As readers convert them back to
    // Qt values.
    d.SetRawAt(row, rawFromDate(QDate(1999, 12, 31)));
    tm.SetRawAt(row, rawFromTime(QTime(0, 0, 1)));
    dt.SetRawAt(row, rawFromDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 250)));

    EXPECT_EQ(d.AsDateAt(row), QDate(1999, 12, 31));
    EXPECT_EQ(tm.AsTimeAt(row), QTime(0, 0, 1));
    EXPECT_EQ(dt.AsDateTimeAt(row), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 250)));
    // A datetime cell also yields its date part and its time part separately, milliseconds
    // included.
    EXPECT_EQ(dt.AsDateAt(row), QDate(2024, 3, 5));
    EXPECT_EQ(dt.AsTimeAt(row), QTime(14, 7, 9, 250));
}

TEST(FieldRaw, TextRewriteKeepsTheLatestAndEmptyTextIsNull)
{
    TMemTable t;
    TField& f = t.AddField("TEXT", TFieldType::ftWideString, 50);
    t.Open();
    const int a = t.AppendRaw();
    const int b = t.AppendRaw();
    f.SetUtf8At(a, "prvý");
    f.SetUtf8At(b, "druhý");
    // Row a is rewritten with a longer text after b was written, and b must keep its own text.
    f.SetUtf8At(a, "prepísaný dlhší text");
    EXPECT_EQ(f.AsStringAt(a), QString::fromUtf8("prepísaný dlhší text"));
    EXPECT_EQ(f.AsUtf8At(b), "druhý");
    // Writing an empty text stores null, not an empty string.
    f.SetUtf8At(b, "");
    EXPECT_TRUE(f.IsNullAt(b));
}

TEST(FieldRaw, TextOfFourGigabytesOrMoreIsRefusedBeforeItIsCopied)
{
    TMemTable t;
    TField& f = t.AddField("TEXT", TFieldType::ftWideString, 50);
    t.Open();
    const int row = t.AppendRaw();
    f.SetUtf8At(row, "pôvodný");
    // Only the length is looked at: the refusal comes before a byte is read.
    const char kratky[] = "x";
    // The view claims 2^32 bytes, one more than an unsigned 32-bit length can hold. After the
    // ERangeError, the cell still has its earlier text.
    const std::string_view obrovsky(kratky, std::size_t(1) << 32);
    EXPECT_THROW(f.SetUtf8At(row, obrovsky), ERangeError);
    EXPECT_EQ(f.AsUtf8At(row), "pôvodný");
}

TEST(FieldRaw, RawWritesConvertToTheFieldsType)
{
    TMemTable t;
    TField& i = t.AddField("I", TFieldType::ftInteger);
    TField& b = t.AddField("B", TFieldType::ftBoolean);
    TField& s = t.AddField("S", TFieldType::ftWideString);
    TField& f = t.AddField("F", TFieldType::ftFloat);
    t.Open();
    const int row = t.AppendRaw();
    // Each write supplies a different type. 7.9 becomes 7 in an integer, unlike SetValue, which
    // rounds 2.6 to 3 below. 5 becomes true, the 64-bit number becomes its decimal text, and "2.5"
    // parses with a decimal point.
    i.SetFloatAt(row, 7.9);
    b.SetRawAt(row, 5);
    s.SetRawAt(row, -1234567890123LL);
    f.SetUtf8At(row, "2.5");
    EXPECT_EQ(i.AsLargeIntAt(row), 7);
    EXPECT_TRUE(b.AsBooleanAt(row));
    EXPECT_EQ(s.AsStringAt(row), "-1234567890123");
    EXPECT_DOUBLE_EQ(f.AsFloatAt(row), 2.5);
}

TEST(FieldStorage, ColumnsThatAreNeverWrittenHoldNoMemory)
{
    TMemTable t;
    std::vector<TField*> fields;
    for (TFieldType type : {TFieldType::ftLargeint, TFieldType::ftInteger, TFieldType::ftBoolean, TFieldType::ftFloat,
                            TFieldType::ftDate, TFieldType::ftWideString, TFieldType::ftWideMemo})
        fields.push_back(&t.AddField(QStringLiteral("F%1").arg(fields.size()), type));
    TField& written = t.AddField("WRITTEN", TFieldType::ftLargeint);
    t.Open();
    // 100000 rows are appended without writing any cell of the seven fields.
    for (int r = 0; r < 100000; ++r) t.AppendRaw();
    written.SetRawAt(5, 1);

    for (const TField* f : fields) {
        EXPECT_EQ(f->MemoryUsage(), 0u) << f->FieldName().toStdString();
        EXPECT_TRUE(f->IsNullAt(99999));
    }
    // Storage reaches only the highest row written, not the table's row count.
    EXPECT_GT(written.MemoryUsage(), 0u);
    // Writing row 5 allocates only for WRITTEN and only up to that row, which is under 1000 bytes,
    // and row 6 stays null.
    EXPECT_LT(written.MemoryUsage(), 1000u);
    EXPECT_TRUE(written.IsNullAt(6));

    t.EmptyTable();
    // EmptyTable releases that storage again, back to zero.
    EXPECT_EQ(written.MemoryUsage(), 0u);
}

struct Conversion {
    const char* name;
    TFieldType type;
    QVariant input;
    QVariant expected; // invalid: the cell is null
};

// Numbers are trimmed and blank text becomes null. Both the comma-decimal grouped text and the
// point-decimal text parse as floats. Booleans accept a display value in any case, a prefix of
// one, or a digit. Dates accept d.m.y text and ISO text. Text fields keep their spaces.
const Conversion Conversions[] = {
    {"text_to_largeint", TFieldType::ftLargeint, QString(" 123 "), QVariant::fromValue<qint64>(123)},
    {"blank_to_largeint", TFieldType::ftLargeint, QString("  "), QVariant()},
    {"double_to_integer_rounds", TFieldType::ftInteger, 2.6, QVariant::fromValue<qint32>(3)},
    {"locale_text_to_float", TFieldType::ftFloat, QString("1 234,5"), 1234.5},
    {"invariant_text_to_float", TFieldType::ftFloat, QString("1234.5"), 1234.5},
    {"display_value_to_boolean", TFieldType::ftBoolean, QString::fromUtf8("áno"), true},
    {"prefix_of_no_to_boolean", TFieldType::ftBoolean, QString("N"), false},
    {"digit_to_boolean", TFieldType::ftBoolean, QString("1"), true},
    {"slovak_text_to_date", TFieldType::ftDate, QString("05.03.2024"), QDate(2024, 3, 5)},
    {"iso_text_to_date", TFieldType::ftDate, QString("2024-03-05"), QDate(2024, 3, 5)},
    {"datetime_to_date", TFieldType::ftDate, QDateTime(QDate(2024, 3, 5), QTime(10, 0)), QDate(2024, 3, 5)},
    {"text_to_time", TFieldType::ftTime, QString("7:05"), QTime(7, 5)},
    {"text_to_datetime", TFieldType::ftDateTime, QString("5.3.2024 14:07:09"),
     QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))},
    {"date_to_datetime", TFieldType::ftDateTime, QDate(2024, 3, 5), QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
    {"number_to_text", TFieldType::ftWideString, QVariant::fromValue<qint64>(42), QString("42")},
    {"text_stays_untrimmed", TFieldType::ftWideString, QString(" a "), QString(" a ")},
};

class FieldConversion : public ::testing::TestWithParam<Conversion> {};

TEST_P(FieldConversion, WrittenValueIsStoredInTheFieldsType)
{
    const Conversion& c = GetParam();
    TMemTable t;
    TField& f = t.AddField("POLE", c.type);
    // The Boolean cases parse against these display texts, and the other types ignore them.
    f.DisplayValues = QString::fromUtf8("Áno;Nie");
    t.Open();
    t.Append();
    f.SetValue(c.input);
    t.Post();
    EXPECT_EQ(f.Value(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Values, FieldConversion, ::testing::ValuesIn(Conversions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FieldConversionErrors, MalformedValuesRaiseThePlatformsErrorsAndLeaveTheCell)
{
    TMemTable t;
    TField& i = t.AddField("I", TFieldType::ftInteger);
    TField& d = t.AddField("D", TFieldType::ftDate);
    TField& b = t.AddField("B", TFieldType::ftBoolean);
    t.Open();
    t.Append();
    i.SetInteger(5);

    // A failed SetString throws EConvertError with exactly this message and leaves the earlier 5
    // in the cell.
    try {
        i.SetString("12x");
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'12x' is not a valid integer value");
    }
    EXPECT_EQ(i.AsLargeInt(), 5);
    // 3000000000 is outside the 32-bit range of ftInteger, 30 February is not a date, and the
    // Boolean text is refused; each raises its own error type.
    EXPECT_THROW(i.SetLargeInt(3000000000LL), ERangeError);
    EXPECT_THROW(d.SetString("30.02.2024"), EConvertError);
    EXPECT_THROW(b.SetString("možno"), EConvertError);
}

TEST(FieldWrites, WritesNeedEditOrInsertState)
{
    TMemTable t;
    TField& f = t.AddField("A", TFieldType::ftInteger);
    t.Open();
    t.Append();
    t.Post();
    // After Post the table is no longer in edit or insert state, so a write throws EKalden until
    // Edit is called.
    EXPECT_THROW(f.SetInteger(1), EKalden);
    t.Edit();
    f.SetInteger(1);
    t.Post();
    EXPECT_EQ(f.AsLargeInt(), 1);
}

TEST(FieldLookup, NamesIgnoreCaseAndAMissingNameRaisesItsMessage)
{
    TMemTable t;
    TField& a = t.AddField("Nazov", TFieldType::ftWideString, 100);
    // Adding a name that differs only in case returns the existing field instead of creating a
    // second one.
    EXPECT_EQ(&t.AddField("NAZOV", TFieldType::ftInteger), &a);
    EXPECT_EQ(t.FieldCount(), 1);
    EXPECT_EQ(t.FindField(u"nazov"), &a);
    EXPECT_EQ(t.FindField(u"POPIS"), nullptr);
    try {
        // Where FindField returns null for a missing name, FieldByName throws EKalden with the
        // message below.
        t.FieldByName(u"POPIS");
        FAIL() << "no error";
    } catch (const EKalden& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Pole POPIS sa nenašlo."));
    }
}

} // namespace
