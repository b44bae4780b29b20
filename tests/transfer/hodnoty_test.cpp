// Value texts: every case runs through HodnotaZTextu and through the loader's UTF-8 fast path, which
// must agree on values and on the kind of error.
#include "pomocky/straz_lokality.h"
#include "transfer/chyby.h"
#include "transfer/prenos_hodnoty.h"
#include "transfer/prenos_model.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>
#include <QVariant>

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace {

// Outcome of one conversion: no error, an EConvertError or an ERangeError. The tables compare on
// this, so the two conversion paths must fail with the same exception class, not merely both fail.
enum class TKoniec { Ok, Konverzia, Rozsah };

// Gives the expected outcome as the exception's class name, so a failed date or time case says in
// its message which error it wanted.
const char* nazov(TKoniec k)
{
    return k == TKoniec::Ok ? "ok" : k == TKoniec::Konverzia ? "EConvertError" : "ERangeError";
}

// Runs f and maps its end to a TKoniec. Any other exception is not caught here and leaves skus, so
// the test fails on it.
TKoniec skus(const std::function<void()>& f)
{
    try {
        f();
        return TKoniec::Ok;
    } catch (const ERangeError&) {
        return TKoniec::Rozsah;
    } catch (const EConvertError&) {
        return TKoniec::Konverzia;
    }
}

// The full path: the UTF-8 literal becomes a QString for HodnotaZTextu, while the TextNa* fast
// paths take the same bytes directly, so one table entry feeds both.
QVariant hodnota(TPrenosTypStlpca iTyp, const char* iText)
{
    return HodnotaZTextu(iTyp, QString::fromUtf8(iText));
}

// Short aliases keep each case of the tables on one line.
constexpr TKoniec Ok = TKoniec::Ok;
constexpr TKoniec Konv = TKoniec::Konverzia;
constexpr TKoniec Rozsah = TKoniec::Rozsah;

} // namespace

// Only "1" and "true" in any letter case, after trimming surrounding ASCII whitespace, are true.
// Every other text, including "yes", the empty one and "1 1", is false rather than an error: no
// case here expects an exception.
TEST(PrenosHodnoty, LogickeHodnoty)
{
    struct {
        const char* Text;
        bool Ano;
    } const pripady[] = {
        {"1", true},
        {"true", true},
        {"TRUE", true},
        {"True", true},
        {" 1 ", true},
        {"\ttrue\r\n", true},
        {"yes", false},
        {"0", false},
        {"false", false},
        {"", false},
        {"1 1", false},
        {"tru", false},
        {"truee", false},
        {"\xC2\xA0"
         "1",
         false}, // no-break space stays
    };
    // Both paths must give the same bool for each text; a throw from either would end the test.
    for (const auto& p : pripady) {
        EXPECT_EQ(hodnota(ptBool, p.Text), QVariant(p.Ano)) << p.Text;
        EXPECT_EQ(TextNaBool(p.Text), p.Ano) << p.Text;
    }
}

// Leading and trailing whitespace is trimmed and a single sign is allowed. One past either qint64
// limit is a conversion error, not a range error, just like a malformed text.
TEST(PrenosHodnoty, CeleCisla)
{
    struct {
        const char* Text;
        TKoniec Koniec;
        qint64 Hodnota;
    } const pripady[] = {
        {"42", Ok, 42},
        {" -17 ", Ok, -17},
        {"+5", Ok, 5},
        {"\t\n007\r", Ok, 7},
        {"9223372036854775807", Ok, Q_INT64_C(9223372036854775807)},
        {"-9223372036854775808", Ok, std::numeric_limits<qint64>::min()},
        {"9223372036854775808", Konv, 0},
        {"-9223372036854775809", Konv, 0},
        {"99999999999999999999999", Konv, 0},
        {"", Konv, 0},
        {"   ", Konv, 0},
        {"abc", Konv, 0},
        {"1.5", Konv, 0},
        {"1 2", Konv, 0},
        {"- 5", Konv, 0},
        {"+", Konv, 0},
        {"--5", Konv, 0},
        {"0x10", Konv, 0},
        {"$10", Konv, 0},
        {"12a", Konv, 0},
        {"\xD9\xA1\xD9\xA2", Konv, 0}, // Arabic-Indic digits are not decimal digits here
    };
    // ptId and ptCele share one parser, so the whole table runs for both types.
    for (const TPrenosTypStlpca typ : {ptId, ptCele})
        for (const auto& p : pripady) {
            QVariant v;
            // ASSERT stops at the first wrong outcome, so no value checks run on a case that
            // already went the wrong way.
            ASSERT_EQ(skus([&] { v = hodnota(typ, p.Text); }), p.Koniec) << p.Text;
            qint64 rychla = 0;
            ASSERT_EQ(skus([&] { rychla = TextNaCele(p.Text); }), p.Koniec) << p.Text;
            // Failing cases have nothing to compare; their Hodnota of 0 is never read.
            if (p.Koniec != Ok) continue;
            // The full path must yield a 64-bit QVariant (LongLong) even for a small value such as
            // 42.
            EXPECT_EQ(v.typeId(), QMetaType::LongLong);
            EXPECT_EQ(v.toLongLong(), p.Hodnota) << p.Text;
            EXPECT_EQ(rychla, p.Hodnota) << p.Text;
        }
}

// ptDesatinne and ptRealne share one parser. Accepted: a sign, digits with at most one '.', an
// optional exponent. "1e-400" underflows to 0 and passes, while "1e999" overflows and is a
// conversion error, as are "inf", "nan", hex floats and a comma.
TEST(PrenosHodnoty, DesatinneCisla)
{
    struct {
        const char* Text;
        TKoniec Koniec;
        double Hodnota;
    } const pripady[] = {
        {"1.5", Ok, 1.5},      {"-0.25", Ok, -0.25}, {"+3", Ok, 3},       {"1e3", Ok, 1000},   {"1.5E-2", Ok, 0.015},
        {".5", Ok, 0.5},       {"5.", Ok, 5},        {" 2.50 ", Ok, 2.5}, {"007.10", Ok, 7.1}, {"1e-400", Ok, 0},
        {"1E+02", Ok, 100},    {"1,5", Konv, 0},     {"1 000", Konv, 0},  {"abc", Konv, 0},    {"", Konv, 0},
        {"1e", Konv, 0},       {"inf", Konv, 0},     {"nan", Konv, 0},    {"+-1", Konv, 0},    {"++1", Konv, 0},
        {"1.2.3", Konv, 0},    {"1e999", Konv, 0},   {"0x1p3", Konv, 0},  {".", Konv, 0},      {"-", Konv, 0},
        {"\xC2\xBD", Konv, 0},
    };
    for (const TPrenosTypStlpca typ : {ptDesatinne, ptRealne})
        for (const auto& p : pripady) {
            QVariant v;
            ASSERT_EQ(skus([&] { v = hodnota(typ, p.Text); }), p.Koniec) << p.Text;
            double rychla = 0;
            ASSERT_EQ(skus([&] { rychla = TextNaDesatinne(p.Text); }), p.Koniec) << p.Text;
            if (p.Koniec != Ok) continue;
            EXPECT_EQ(v.typeId(), QMetaType::Double);
            // EXPECT_DOUBLE_EQ allows a few ULP of difference; the exact-rounding test below uses
            // plain equality instead.
            EXPECT_DOUBLE_EQ(v.toDouble(), p.Hodnota) << p.Text;
            EXPECT_DOUBLE_EQ(rychla, p.Hodnota) << p.Text;
        }
}

TEST(PrenosHodnoty, DesatinneCislaZaokruhlujuPresneAkoUplnyRozbor)
{
    // Money-like and long texts, on both sides of the short-cut for plain decimals.
    quint64 x = 12345;
    // 20000 texts from a 64-bit linear congruential step with a fixed seed, so every run checks
    // the same texts.
    for (int i = 0; i < 20000; ++i) {
        x = x * 6364136223846793005ULL + 1442695040888963407ULL;
        // cislic is 1 to 19 digits, desatinnych 0 to 7 places after the point.
        const int cislic = 1 + int((x >> 33) % 19);
        const int desatinnych = int((x >> 20) % 8);
        // The modulus keeps the number below 10^19, so at most 19 digits; substr keeps its first
        // cislic digits, or all of them when the number is shorter.
        std::string text = std::to_string((x >> 1) % 10000000000000000000ULL).substr(0, size_t(cislic));
        // The point goes in only if at least one digit stays before it, e.g. "12345" with 2 places
        // gives "123.45"; otherwise the text stays an integer.
        if (desatinnych > 0 && size_t(desatinnych) < text.size()) text.insert(text.size() - size_t(desatinnych), ".");
        // The low bit of the state picks the sign.
        if (x & 1) text.insert(0, "-");
        double ocakavane = 0;
        // std::from_chars rounds to the nearest double and serves as the reference result.
        std::from_chars(text.data(), text.data() + text.size(), ocakavane);
        // Exact equality: the fast path must reach the very same double, not just one a few ULP
        // away.
        ASSERT_EQ(TextNaDesatinne(text), ocakavane) << text;
    }
    EXPECT_EQ(TextNaDesatinne("0.1"), 0.1);
    EXPECT_EQ(TextNaDesatinne("0.3"), 0.3);
    EXPECT_EQ(TextNaDesatinne("123456789012345.6"), 123456789012345.6);
    EXPECT_EQ(TextNaDesatinne("9007199254740993"), 9007199254740992.0); // 2^53 + 1 rounds to even
    // == cannot tell -0 from 0, so signbit checks that the sign of "-0" survives.
    EXPECT_TRUE(std::signbit(TextNaDesatinne("-0")));
}

// Whatever locale TStrazLokality installs, "1234.5" still parses and comma forms fail, so the
// parser must not follow QLocale's decimal separator. German and Slovak both write a decimal
// comma.
TEST(PrenosHodnoty, DesatinneCislaNezavisiaOdLokalityPouzivatela)
{
    TStrazLokality lokalita(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_DOUBLE_EQ(hodnota(ptRealne, "1234.5").toDouble(), 1234.5);
    EXPECT_EQ(skus([] { hodnota(ptRealne, "1234,5"); }), Konv);
    EXPECT_EQ(skus([] { TextNaDesatinne("1.234,5"); }), Konv);
    lokalita.Nastav(TStrazLokality::Slovenska());
    EXPECT_EQ(skus([] { hodnota(ptRealne, "1,5"); }), Konv);
}

// Components are read by position after trimming: four characters of year, two of month and up to
// two of day, each converted like an integer that may start with blanks, so " 2" is a month and
// "2-" is not. Text after the day is ignored. Negative components are range errors, but only once
// every component has converted.
TEST(PrenosHodnoty, Datumy)
{
    struct {
        const char* Text;
        TKoniec Koniec;
        QDate Datum;
    } const pripady[] = {
        {"2024-02-29", Ok, {2024, 2, 29}},
        {"2024/02/29", Ok, {2024, 2, 29}},       // any separators
        {"2024-02-29T10:20", Ok, {2024, 2, 29}}, // the rest is ignored
        {"2024-01-01junk", Ok, {2024, 1, 1}},
        {" 2024-01-01\n", Ok, {2024, 1, 1}},
        {"2024- 2- 5", Ok, {2024, 2, 5}}, // leading blanks inside a component
        {"2024-02-5", Ok, {2024, 2, 5}},  // a short day
        {"+024-01-01", Ok, {24, 1, 1}},
        {"0001-01-01", Ok, {1, 1, 1}},
        {"9999-12-31", Ok, {9999, 12, 31}},
        {"2024\xC5\xBE"
         "01\xC5\xBE"
         "05",
         Ok,
         {2024, 1, 5}}, // positions count characters, not bytes
        {"2024-02-30", Konv, {}},
        {"2023-02-29", Konv, {}},
        {"0000-01-01", Konv, {}},
        {"2024-13-01", Konv, {}},
        {"2024-00-10", Konv, {}},
        {"2024-01-00", Konv, {}},
        {"2024-2-05", Konv, {}},          // month "2-"
        {"2024-01-1 ", Ok, {2024, 1, 1}}, // trimmed first
        {"2024-01", Konv, {}},
        {"", Konv, {}},
        {"abcd-01-01", Konv, {}},
        {"2024-01-01 ", Ok, {2024, 1, 1}},
        {"-024-01-01", Rozsah, {}}, // negative components are range errors
        {"2024--1-01", Rozsah, {}},
        {"2024-01--1", Rozsah, {}},
        {"-024-xx-01", Konv, {}}, // every component converts before the range check
        {"2024-02-30x", Konv, {}},
    };
    // The fast path returns a Julian day number, checked against QDate::toJulianDay of the
    // expected date.
    for (const auto& p : pripady) {
        QVariant v;
        ASSERT_EQ(skus([&] { v = hodnota(ptDatum, p.Text); }), p.Koniec) << p.Text << " " << nazov(p.Koniec);
        qint32 den = 0;
        ASSERT_EQ(skus([&] { den = TextNaDatum(p.Text); }), p.Koniec) << p.Text;
        if (p.Koniec != Ok) continue;
        EXPECT_EQ(v.typeId(), QMetaType::QDate);
        EXPECT_EQ(v.toDate(), p.Datum) << p.Text;
        EXPECT_EQ(den, p.Datum.toJulianDay()) << p.Text;
    }
}

// Every day number 1 to 31 of every month is tried in years that exercise the leap-year rules for
// 4, 100 and 400. QDate's validity decides the expected outcome, so e.g. "1900-02-29" and
// "2023-04-31" must be conversion errors.
TEST(PrenosHodnoty, DatumySuhlasiaSKalendaromCezPravidlaPriestupnychRokov)
{
    for (const int rok : {1, 4, 99, 100, 400, 1582, 1600, 1900, 2000, 2023, 2024, 2100, 9999})
        for (int mesiac = 1; mesiac <= 12; ++mesiac)
            for (int den = 1; den <= 31; ++den) {
                // Zero-padding keeps each component at the widths the parser reads by position,
                // e.g. year 1 becomes "0001".
                const QByteArray text = QStringLiteral("%1-%2-%3")
                                            .arg(rok, 4, 10, QLatin1Char('0'))
                                            .arg(mesiac, 2, 10, QLatin1Char('0'))
                                            .arg(den, 2, 10, QLatin1Char('0'))
                                            .toLatin1();
                const QDate datum(rok, mesiac, den);
                qint32 jd = 0;
                const TKoniec k = skus([&] { jd = TextNaDatum(text.toStdString()); });
                ASSERT_EQ(k, datum.isValid() ? Ok : Konv) << text.constData();
                if (datum.isValid()) {
                    ASSERT_EQ(jd, datum.toJulianDay()) << text.constData();
                }
            }
}

// Hours and minutes take two characters each. Seconds are optional, and seconds that do not
// convert count as 0. Anything after the seconds, such as ".999", is dropped. A negative hour,
// minute or second is a range error.
TEST(PrenosHodnoty, Casy)
{
    struct {
        const char* Text;
        TKoniec Koniec;
        QTime Cas;
    } const pripady[] = {
        {"12:30", Ok, {12, 30, 0}},
        {"12:30:45", Ok, {12, 30, 45}},
        {"23:59:59", Ok, {23, 59, 59}},
        {"00:00", Ok, {0, 0, 0}},
        {"08:05:5x", Ok, {8, 5, 0}}, // seconds that do not convert count as 0
        {"07:05:", Ok, {7, 5, 0}},
        {"07:05:+5", Ok, {7, 5, 5}},
        {"12:30:45.999", Ok, {12, 30, 45}},
        {"24:00", Konv, {}},
        {"12:60", Konv, {}},
        {"12:30:60", Konv, {}},
        {"1:30", Konv, {}},  // hour "1:"
        {" 7:05", Konv, {}}, // trimmed to "7:05"
        {"ab:cd", Konv, {}},
        {"12", Konv, {}},
        {"", Konv, {}},
        {"12:30:-1", Rozsah, {}},
        {"-1:30", Rozsah, {}},
        {"12:-5", Rozsah, {}},
    };
    for (const auto& p : pripady) {
        QVariant v;
        ASSERT_EQ(skus([&] { v = hodnota(ptCas, p.Text); }), p.Koniec) << p.Text << " " << nazov(p.Koniec);
        // The fast path gives milliseconds since midnight.
        qint32 ms = 0;
        ASSERT_EQ(skus([&] { ms = TextNaCas(p.Text); }), p.Koniec) << p.Text;
        if (p.Koniec != Ok) continue;
        EXPECT_EQ(v.typeId(), QMetaType::QTime);
        EXPECT_EQ(v.toTime(), p.Cas) << p.Text;
        EXPECT_EQ(ms, p.Cas.msecsSinceStartOfDay()) << p.Text;
    }
}

// A time is read only from texts of at least 16 characters, i.e. a full "HH:MM" after the date and
// one separator; shorter texts give midnight. A zone offset such as "+01:00" is ignored and the
// result is local time.
TEST(PrenosHodnoty, DatumySCasom)
{
    struct {
        const char* Text;
        TKoniec Koniec;
        QDate Datum;
        QTime Cas;
    } const pripady[] = {
        {"2024-02-29T10:20", Ok, {2024, 2, 29}, {10, 20, 0}},
        {"2024-02-29T10:2", Ok, {2024, 2, 29}, {0, 0, 0}}, // 15 characters: the date alone
        {"2024-02-29", Ok, {2024, 2, 29}, {0, 0, 0}},
        {"2024-02-29 10:20:30", Ok, {2024, 2, 29}, {10, 20, 30}},
        {"2024-02-29T10:20:30.123+01:00", Ok, {2024, 2, 29}, {10, 20, 30}},
        {"2024-02-29T10:20:xx", Ok, {2024, 2, 29}, {10, 20, 0}},
        {"2024-02-29T25:00", Konv, {}, {}},
        {"2024-02-29Tab:cd", Konv, {}, {}},
        {"2024-02-30T10:00", Konv, {}, {}},
        {"2024-02-29T10:20:-1", Rozsah, {}, {}},
        {"-024-02-29T10:20", Rozsah, {}, {}},
    };
    for (const auto& p : pripady) {
        QVariant v;
        ASSERT_EQ(skus([&] { v = hodnota(ptDatumCas, p.Text); }), p.Koniec) << p.Text << " " << nazov(p.Koniec);
        qint64 rychla = 0;
        ASSERT_EQ(skus([&] { rychla = TextNaDatumCas(p.Text); }), p.Koniec) << p.Text;
        if (p.Koniec != Ok) continue;
        EXPECT_EQ(v.typeId(), QMetaType::QDateTime);
        EXPECT_EQ(v.toDateTime().date(), p.Datum) << p.Text;
        EXPECT_EQ(v.toDateTime().time(), p.Cas) << p.Text;
        EXPECT_EQ(v.toDateTime().timeSpec(), Qt::LocalTime);
        // The fast path packs both parts into one qint64: Julian day × MsZaDen plus milliseconds
        // of the day, e.g. 10:20 on day J gives J × MsZaDen + 37,200,000.
        EXPECT_EQ(rychla, p.Datum.toJulianDay() * MsZaDen + p.Cas.msecsSinceStartOfDay()) << p.Text;
    }
}

// Text keeps all of its whitespace, and a null QString comes back as an empty string. A binary
// column gets no value from text at all: the QVariant is invalid whatever the text is.
TEST(PrenosHodnoty, TextOstavaNeorezanyABinarnyNemaHodnotu)
{
    const QString text = QStringLiteral("  a\tb \r\n");
    EXPECT_EQ(HodnotaZTextu(ptText, text), QVariant(text));
    EXPECT_EQ(HodnotaZTextu(ptText, QString()).toString(), QString());
    EXPECT_FALSE(HodnotaZTextu(ptBinarny, QStringLiteral("QUJD")).isValid());
}

// Messages quote the trimmed text (" abc " → 'abc') and name the kind of value expected. A range
// error gets one generic message whatever the type.
TEST(PrenosHodnoty, ChyboveSpravyMenujuOrezanuHodnotu)
{
    struct {
        std::function<void()> Volanie;
        QString Sprava;
    } const pripady[] = {
        {[] { TextNaCele(" abc "); }, "'abc' nie je platné celé číslo."},
        {[] { hodnota(ptCele, "1.5"); }, "'1.5' nie je platné celé číslo."},
        {[] { TextNaDesatinne("1,5"); }, "'1,5' nie je platné desatinné číslo."},
        {[] { hodnota(ptDatum, " 2024-02-30 "); }, "'2024-02-30' nie je platný dátum."},
        {[] {
             TextNaDatum("2024\xC5\xBE"
                         "02\xC5\xBE"
                         "30");
         },
         "'2024ž02ž30' nie je platný dátum."},
        {[] { TextNaCas("24:00"); }, "'24:00' nie je platný čas."},
        {[] { hodnota(ptDatumCas, "2024-02-29T25:00"); }, "'2024-02-29T25:00' nie je platný dátum a čas."},
        {[] { TextNaDatum("2024-01--1"); }, "'2024-01--1' je mimo povoleného rozsahu."},
    };
    // A call that does not throw is a failure; an exception other than EKalden goes out of the
    // loop and fails the test.
    for (const auto& p : pripady) {
        try {
            p.Volanie();
            ADD_FAILURE() << "no error for " << p.Sprava.toStdString();
        } catch (const EKalden& e) {
            EXPECT_EQ(e.Message(), p.Sprava);
        }
    }
}
