/*
 * Translates display-setting notation into compiled forms once and formats values with them.
 * Numeric patterns become digit counts, a grouping flag and literal affixes that formatNumber
 * applies. Date patterns become a token list that formatDateTime walks in order, reading each part
 * from the date or the time it is given. Boolean settings split into yes and no texts, and the
 * plain text functions format without any setting.
 */
#include "dataset/field_display.h"

#include <cmath>

namespace kalden::dataset {

namespace {

// Removes the locale's group separators from a formatted number.
void dropGrouping(QString& text, const QLocale& locale)
{
    const QString group = locale.groupSeparator();
    if (!group.isEmpty()) text.remove(group);
}

// Lets formatNumber leave out the minus when every digit shown is the locale's zero.
bool hasNonZeroDigit(const QString& text, const QLocale& locale)
{
    const QString zero = locale.zeroDigit();
    for (QChar c : text)
        if (c.isDigit() && QString(c) != zero) return true;
    return false;
}

// Left-pads with '0' but never cuts: padded(7, 2) is "07", padded(123, 2) is "123".
QString padded(int value, int width)
{
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

} // namespace

TNumberFormat compileNumberFormat(QStringView format)
{
    TNumberFormat f;
    // Counts only the '0' placeholders before the point, so ",0.00" gives 1 and "#.##" gives 0.
    f.minIntegerDigits = 0;
    // Only the first section counts (the ones for negatives and zero are not used here).
    const qsizetype section = format.indexOf(QLatin1Char(';'));
    if (section >= 0) format = format.left(section);

    bool inFraction = false;
    bool seenDigit = false;
    QChar quote;
    for (QChar c : format) {
        // Quoted characters are literal, and an unclosed quote makes the rest literal. Literals go
        // to the prefix until the first digit placeholder, and to the suffix after it.
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            else (seenDigit ? f.suffix : f.prefix).append(c);
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            continue;
        }
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            seenDigit = true;
            const bool required = c == QLatin1Char('0');
            if (inFraction) {
                ++f.maxDecimals;
                // minDecimals is the position of the last required fraction digit: "0.#0" gives
                // max 2 and min 2, while "0.0#" gives max 2 and min 1.
                if (required) f.minDecimals = f.maxDecimals;
            } else if (required) {
                ++f.minIntegerDigits;
            }
        } else if (c == QLatin1Char('.') && !inFraction) {
            inFraction = true;
        } else if (c == QLatin1Char(',')) {
            // A comma anywhere, even in the fraction, only switches grouping on.
            f.grouping = true;
        } else {
            (seenDigit ? f.suffix : f.prefix).append(c);
        }
    }
    return f;
}

QString formatNumber(const TNumberFormat& format, double value, const QLocale& locale)
{
    // The locale rounds the absolute value to maxDecimals, and the sign is added at the end.
    QString text = locale.toString(std::fabs(value), 'f', format.maxDecimals);
    if (!format.grouping) dropGrouping(text, locale);

    const QString point = locale.decimalPoint();
    const QString zero = locale.zeroDigit();
    const qsizetype pointAt = text.indexOf(point);
    if (pointAt >= 0) {
        int decimals = int(text.size() - pointAt - point.size());
        // Trims trailing zeros down to minDecimals, then a bare point. With "0.##", 3 goes "3.00",
        // "3.", "3". With "0.0#", "2.50" becomes "2.5".
        while (decimals > format.minDecimals && text.endsWith(zero)) {
            text.chop(zero.size());
            --decimals;
        }
        if (decimals == 0) text.truncate(pointAt);
    }
    // Searched again because trimming may have removed the point.
    const qsizetype integerEnd = text.indexOf(point) >= 0 ? text.indexOf(point) : text.size();
    // Without required integer digits, "0.5" becomes ".5"; a lone "0" with nothing after it stays.
    if (format.minIntegerDigits == 0 && integerEnd < text.size() && text.left(integerEnd) == zero)
        text.remove(0, zero.size());
    for (qsizetype digits = integerEnd; digits < format.minIntegerDigits; ++digits) text.prepend(zero);

    // With "0.00", -0.001 shows "0.00", not "-0.00".
    if (value < 0 && hasNonZeroDigit(text, locale)) text.prepend(locale.negativeSign());
    return format.prefix + text + format.suffix;
}

TDateFormat compileDateFormat(QStringView format)
{
    TDateFormat tokens;
    // Adjacent literal text merges into one token.
    auto literal = [&tokens](QStringView text) {
        if (tokens.empty() || tokens.back().part != TDatePart::Literal) tokens.push_back({TDatePart::Literal, 0, {}});
        tokens.back().literal.append(text);
    };
    // Literals leave the flag alone, so "hh:mm" reads minutes while "dd.mm" reads a month.
    bool afterHour = false; // "m" straight after an hour is minutes
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const qsizetype end = format.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? format.size() : end;
            literal(format.mid(i + 1, stop - i - 1));
            // Skips the closing quote; an unclosed quote takes the rest of the format.
            i = stop + 1;
            continue;
        }
        const QChar lower = c.toLower();
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run].toLower() == lower) ++run;
        const int n = int(run);
        TDateToken t{TDatePart::Literal, 1, {}};
        switch (lower.unicode()) {
        case 'd':
            t.part = n == 1 || n == 2 ? TDatePart::Day
                     : n == 3         ? TDatePart::DayNameShort
                     : n == 4         ? TDatePart::DayNameLong
                     : n == 5         ? TDatePart::ShortDate
                                      : TDatePart::LongDate;
            // Run lengths: "d" is 1 digit and "dd" is 2, "ddd" and "dddd" are day names, "ddddd"
            // is the locale's short date, and anything longer is the long date.
            t.width = n == 2 ? 2 : 1;
            break;
        case 'm':
            if (n <= 2) {
                t.part = afterHour ? TDatePart::Minute : TDatePart::Month;
                t.width = n;
            } else {
                t.part = n == 3 ? TDatePart::MonthNameShort : TDatePart::MonthNameLong;
            }
            break;
        // "y" and "yy" give two digits; three or more give four.
        case 'y': t.part = n <= 2 ? TDatePart::Year2 : TDatePart::Year4; break;
        case 'h':
            t.part = TDatePart::Hour;
            t.width = n >= 2 ? 2 : 1;
            break;
        case 'n':
            t.part = TDatePart::Minute;
            t.width = n >= 2 ? 2 : 1;
            break;
        case 's':
            t.part = TDatePart::Second;
            t.width = n >= 2 ? 2 : 1;
            break;
        case 'z':
            t.part = TDatePart::Millisecond;
            t.width = n >= 3 ? 3 : 1;
            break;
        default:
            // Any other character, such as '.', ':' or a space, is copied as literal text.
            literal(format.mid(i, run));
            i += run;
            continue;
        }
        afterHour = t.part == TDatePart::Hour;
        tokens.push_back(std::move(t));
        i += run;
    }
    return tokens;
}

QString formatDateTime(const TDateFormat& format, const QDate& date, const QTime& time, const QLocale& locale)
{
    QString out;
    for (const TDateToken& t : format) {
        switch (t.part) {
        case TDatePart::Literal: out += t.literal; break;
        case TDatePart::Day: out += padded(date.day(), t.width); break;
        case TDatePart::DayNameShort: out += locale.dayName(date.dayOfWeek(), QLocale::ShortFormat); break;
        case TDatePart::DayNameLong: out += locale.dayName(date.dayOfWeek(), QLocale::LongFormat); break;
        case TDatePart::ShortDate: out += locale.toString(date, QLocale::ShortFormat); break;
        case TDatePart::LongDate: out += locale.toString(date, QLocale::LongFormat); break;
        case TDatePart::Month: out += padded(date.month(), t.width); break;
        case TDatePart::MonthNameShort: out += locale.monthName(date.month(), QLocale::ShortFormat); break;
        case TDatePart::MonthNameLong: out += locale.monthName(date.month(), QLocale::LongFormat); break;
        // 2024 shows as "24" and 2005 as "05".
        case TDatePart::Year2: out += padded(date.year() % 100, 2); break;
        case TDatePart::Year4: out += padded(date.year(), 4); break;
        case TDatePart::Hour: out += padded(time.hour(), t.width); break;
        case TDatePart::Minute: out += padded(time.minute(), t.width); break;
        case TDatePart::Second: out += padded(time.second(), t.width); break;
        // Width is 1 for "z" and "zz" and 3 for "zzz", so 45 ms shows "45" or "045".
        case TDatePart::Millisecond: out += padded(time.msec(), t.width); break;
        }
    }
    return out;
}

TBooleanTexts compileBooleanTexts(const QString& displayValues)
{
    TBooleanTexts texts;
    // Empty settings keep True and False. Only the first ';' splits, so "a;b;c" gives yes "a" and
    // no "b;c".
    if (displayValues.isEmpty()) return texts;
    const qsizetype split = displayValues.indexOf(QLatin1Char(';'));
    texts.yes = split < 0 ? displayValues : displayValues.left(split);
    texts.no = split < 0 ? QString() : displayValues.mid(split + 1);
    return texts;
}

QString plainFloatText(double value, const QLocale& locale)
{
    // Fixed notation in the range people read as amounts, the exponent form outside it.
    const double magnitude = std::fabs(value);
    // Fixed notation is used for zero and for magnitudes from 1e-5 up to but not including 1e15.
    // The shortest digits that read back to the same double are written.
    const bool fixed = magnitude == 0 || (magnitude >= 1e-5 && magnitude < 1e15);
    QString text = locale.toString(value, fixed ? 'f' : 'e', QLocale::FloatingPointShortest);
    dropGrouping(text, locale);
    return text;
}

QString plainDateText(const QDate& date, const QLocale& locale)
{
    return locale.toString(date, QLocale::ShortFormat);
}

QString plainTimeText(const QTime& time)
{
    return time.toString(QStringLiteral("H:mm:ss"));
}

QString plainDateTimeText(const QDate& date, const QTime& time, const QLocale& locale)
{
    // Midnight shows as the date alone.
    if (!time.isValid() || time.msecsSinceStartOfDay() == 0) return plainDateText(date, locale);
    return plainDateText(date, locale) + QLatin1Char(' ') + plainTimeText(time);
}

} // namespace kalden::dataset
