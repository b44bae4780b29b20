/*
 * Converts a QVariant, or text typed by a user, into a cell value for a given field type.
 * cellValue branches on the variant's metatype: numbers go through fromNumber, dates and times
 * through fromDateTime, and anything else is turned into text and parsed by fromText, which relies
 * on the integer, float, date, time and date-time parsers defined here. Unparsable text raises
 * EConvertError, and integers outside 32 bits for ftInteger raise ERangeError; invalid or null
 * variants and blank non-text input give a default cell.
 */
#include "dataset/cell_value.h"

#include "dataset/field_display.h"
#include "dataset/raw_values.h"
#include "transfer/chyby.h"

#include <limits>

namespace kalden::dataset {

namespace {

[[noreturn]] void notConvertible(const char* what, const QString& text)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid %2").arg(text, QLatin1String(what)));
}

// Day zero of date-time values: a time alone, stored into a date, lands on it.
const QDate ZeroDate(1899, 12, 30);

// Tries each format in order and returns the first valid parse, or an invalid T when none matches.
template <class T, class Parse>
T firstParsed(const QString& text, const Parse& parse, std::initializer_list<const char*> formats)
{
    for (const char* f : formats) {
        T v = parse(text, QString::fromLatin1(f));
        if (v.isValid()) return v;
    }
    return T();
}

TCellValue integer(qint64 v)
{
    TCellValue c;
    c.isNull = false;
    c.integer = v;
    return c;
}

TCellValue real(double v)
{
    TCellValue c;
    c.isNull = false;
    c.real = v;
    return c;
}

// Empty text is marked null, so an empty string and a missing value are stored alike.
TCellValue text(const QString& v)
{
    TCellValue c;
    c.isNull = v.isEmpty();
    c.utf8 = v.toUtf8();
    return c;
}

qint64 checkedInt32(qint64 v, const QString& fieldName)
{
    constexpr qint64 lo = std::numeric_limits<qint32>::min();
    constexpr qint64 hi = std::numeric_limits<qint32>::max();
    // Example: 3000000000 for an ftInteger field is above 2147483647 and throws ERangeError naming
    // the field and the range.
    if (v < lo || v > hi)
        throw ERangeError(QStringLiteral("%1 is not a valid value for field '%2'. The allowed range is %3 to %4")
                              .arg(v)
                              .arg(fieldName)
                              .arg(lo)
                              .arg(hi));
    return v;
}

bool booleanFromText(const QString& t, const QString& fieldName, const QString& displayValues)
{
    // A typed text may be the start of either display value; "no" is tried first.
    const TBooleanTexts texts = compileBooleanTexts(displayValues);
    // Case-insensitive prefix match: if the compiled no-text is "No", typed "n" gives false; as no
    // is tried first, a text that starts both values reads as false.
    if (!texts.no.isEmpty() && texts.no.startsWith(t, Qt::CaseInsensitive)) return false;
    if (!texts.yes.isEmpty() && texts.yes.startsWith(t, Qt::CaseInsensitive)) return true;
    // Otherwise only 0/1 and false/true, the words in any case, are accepted.
    if (t == QLatin1String("0") || t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    if (t == QLatin1String("1") || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    throw EConvertError(QStringLiteral("'%1' is not a valid boolean value for field '%2'").arg(t, fieldName));
}

TCellValue fromText(TFieldType type, const QString& s, const QString& fieldName, const QString& displayValues)
{
    // Wide strings keep their text untrimmed; only other types are trimmed before parsing.
    if (type == TFieldType::ftWideString || type == TFieldType::ftWideMemo) return text(s);
    const QString t = s.trimmed();
    // Blank input for a non-text field gives the default cell, not an error.
    if (t.isEmpty()) return {};
    switch (type) {
    case TFieldType::ftLargeint: return integer(integerFromText(t));
    case TFieldType::ftInteger: return integer(checkedInt32(integerFromText(t), fieldName));
    case TFieldType::ftBoolean: return integer(booleanFromText(t, fieldName, displayValues) ? 1 : 0);
    case TFieldType::ftFloat: return real(floatFromText(t));
    case TFieldType::ftDate: return integer(rawFromDate(dateFromText(t)));
    case TFieldType::ftTime: return integer(rawFromTime(timeFromText(t)));
    case TFieldType::ftDateTime: return integer(rawFromDateTime(dateTimeFromText(t)));
    default: return {};
    }
}

bool isDateType(TFieldType type)
{
    return type == TFieldType::ftDate || type == TFieldType::ftTime || type == TFieldType::ftDateTime;
}

TCellValue fromNumber(TFieldType type, double d, qint64 i, bool isWhole, const QString& fieldName)
{
    // Numbers are never accepted for date, time or date-time fields.
    if (isDateType(type)) notConvertible("date", isWhole ? QString::number(i) : QString::number(d));
    switch (type) {
    // Fractions are rounded with qRound64: 2.5 becomes 3.
    case TFieldType::ftLargeint: return integer(isWhole ? i : qRound64(d));
    case TFieldType::ftInteger: return integer(checkedInt32(isWhole ? i : qRound64(d), fieldName));
    case TFieldType::ftBoolean: return integer((isWhole ? i != 0 : d != 0) ? 1 : 0);
    case TFieldType::ftFloat: return real(isWhole ? double(i) : d);
    // Any other field type stores the number as text, whole numbers plainly and fractions through
    // plainFloatText in the current locale.
    default: return text(isWhole ? QString::number(i) : plainFloatText(d, QLocale()));
    }
}

TCellValue fromDateTime(TFieldType type, const QDate& date, const QTime& time, const QString& asText)
{
    switch (type) {
    // A time alone stored into a date or date-time field lands on ZeroDate.
    case TFieldType::ftDate: return integer(rawFromDate(date.isValid() ? date : ZeroDate));
    // A value with no valid time gives raw 0 for a time field.
    case TFieldType::ftTime: return integer(time.isValid() ? rawFromTime(time) : 0);
    case TFieldType::ftDateTime: return integer(rawFromDateTime(date.isValid() ? date : ZeroDate, time));
    case TFieldType::ftWideString:
    case TFieldType::ftWideMemo: return text(asText);
    // Other field types reject dates and times; notConvertible throws, so no return follows.
    default: notConvertible("integer value", asText);
    }
}

} // namespace

qint64 integerFromText(const QString& text)
{
    bool ok = false;
    // The C locale makes integers parse the same whatever the user's locale.
    const qint64 v = QLocale::c().toLongLong(text.trimmed(), &ok);
    if (!ok) notConvertible("integer value", text);
    return v;
}

double floatFromText(const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    // The current locale goes first so its decimal separator is accepted; the C locale then takes
    // a point, so "1.5" still parses where the locale uses a comma.
    double v = QLocale().toDouble(t, &ok);
    if (!ok) v = QLocale::c().toDouble(t, &ok);
    if (!ok) notConvertible("floating point value", text);
    return v;
}

QDate dateFromText(const QString& text)
{
    const QString t = text.trimmed();
    // The locale's short format first, then the listed fixed formats.
    QDate d = QLocale().toDate(t, QLocale::ShortFormat);
    if (!d.isValid())
        d = firstParsed<QDate>(t, [](const QString& s, const QString& f) { return QDate::fromString(s, f); },
                               {"d.M.yyyy", "d. M. yyyy", "yyyy-MM-dd"});
    if (!d.isValid()) notConvertible("date", text);
    return d;
}

QTime timeFromText(const QString& text)
{
    const QString t = text.trimmed();
    const QTime v = firstParsed<QTime>(t, [](const QString& s, const QString& f) { return QTime::fromString(s, f); },
                                       {"H:mm:ss", "H:mm:ss.zzz", "H:mm"});
    if (!v.isValid()) notConvertible("time", text);
    return v;
}

QDateTime dateTimeFromText(const QString& text)
{
    const QString t = text.trimmed();
    QDateTime iso = QDateTime::fromString(t, Qt::ISODate);
    // Rebuilding from date and time drops any offset or zone the ISO text carried.
    if (iso.isValid()) return QDateTime(iso.date(), iso.time());
    // The date may itself hold spaces ("5. 3. 2024"): try each space from the right as the split.
    for (qsizetype at = t.lastIndexOf(QLatin1Char(' ')); at > 0; at = t.lastIndexOf(QLatin1Char(' '), at - 1)) {
        try {
            // The split at the last space is tried first; if either side fails, the error is
            // dropped and the next space to the left is tried.
            const QDate d = dateFromText(t.left(at));
            const QTime tm = timeFromText(t.mid(at + 1));
            return QDateTime(d, tm);
        } catch (const EConvertError&) {}
    }
    try {
        // With no usable split the whole text is read as a date at midnight; if that fails too,
        // the original text is reported.
        return QDateTime(dateFromText(t), QTime(0, 0));
    } catch (const EConvertError&) {
        notConvertible("date and time", text);
    }
}

TCellValue cellValue(TFieldType type, const QVariant& value, const QString& fieldName, const QString& booleanTexts)
{
    // Invalid or null variants give the default cell.
    if (!value.isValid() || value.isNull()) return {};
    switch (value.typeId()) {
    // Booleans go through the whole-number path as 1 and 0.
    case QMetaType::Bool: return fromNumber(type, 0, value.toBool() ? 1 : 0, true, fieldName);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong: return fromNumber(type, 0, value.toLongLong(), true, fieldName);
    case QMetaType::Double:
    case QMetaType::Float: return fromNumber(type, value.toDouble(), 0, false, fieldName);
    case QMetaType::QDate: {
        const QDate d = value.toDate();
        // Invalid dates give the default cell; valid ones carry midnight and their plain text for
        // text fields.
        return d.isValid() ? fromDateTime(type, d, QTime(0, 0), plainDateText(d, QLocale())) : TCellValue{};
    }
    case QMetaType::QTime: {
        const QTime tm = value.toTime();
        return tm.isValid() ? fromDateTime(type, QDate(), tm, plainTimeText(tm)) : TCellValue{};
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        return dt.isValid()
                   ? fromDateTime(type, dt.date(), dt.time(), plainDateTimeText(dt.date(), dt.time(), QLocale()))
                   : TCellValue{};
    }
    // Strings and every other metatype are parsed from their text form.
    default: return fromText(type, value.toString(), fieldName, booleanTexts);
    }
}

} // namespace kalden::dataset
