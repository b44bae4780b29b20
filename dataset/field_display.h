#pragma once
// Display settings of fields, in the format notation the program's tables are set up with
// (",0.00", "dd.mm.yyyy hh:nn:ss", "Áno;Nie"), translated once into a form that formats a cell
// without parsing the setting again.
#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace kalden::dataset {

// A numeric format: ",0.00", "#,##0.0#", "0".
struct TNumberFormat {
    bool grouping = false;
    int minDecimals = 0;
    int maxDecimals = 0;
    int minIntegerDigits = 1;
    QString prefix;
    QString suffix;
};
TNumberFormat compileNumberFormat(QStringView format);
QString formatNumber(const TNumberFormat& format, double value, const QLocale& locale);

// A date and time format: "dd.mm.yyyy", "hh:nn:ss"; "m" right after an hour means minutes.
enum class TDatePart : std::uint8_t {
    Literal,
    Day,
    DayNameShort,
    DayNameLong,
    ShortDate,
    LongDate,
    Month,
    MonthNameShort,
    MonthNameLong,
    Year2,
    Year4,
    Hour,
    Minute,
    Second,
    Millisecond
};
struct TDateToken {
    TDatePart part;
    int width = 1; // digits with leading zeros
    QString literal;
};
using TDateFormat = std::vector<TDateToken>;
TDateFormat compileDateFormat(QStringView format);
QString formatDateTime(const TDateFormat& format, const QDate& date, const QTime& time, const QLocale& locale);

// Texts of a Boolean: "yes;no"; without a ";" the whole text is yes and no shows empty.
struct TBooleanTexts {
    QString yes = QStringLiteral("True");
    QString no = QStringLiteral("False");
};
TBooleanTexts compileBooleanTexts(const QString& displayValues);

// Per-field cache of the translated settings, keyed by the setting texts it was made from. Threads
// that read a field whose settings stay as they are may share it: a translation is made under the lock
// and published by its ready flag.
struct TDisplayCache {
    QString formatSource;
    std::atomic<bool> formatReady{false};
    TNumberFormat number;
    TDateFormat date;
    QString valuesSource;
    std::atomic<bool> valuesReady{false};
    TBooleanTexts booleans;
    std::mutex lock;
};

// Plain texts of values (no display settings): what AsString gives.
QString plainFloatText(double value, const QLocale& locale);
QString plainDateText(const QDate& date, const QLocale& locale);
QString plainTimeText(const QTime& time);
QString plainDateTimeText(const QDate& date, const QTime& time, const QLocale& locale);

} // namespace kalden::dataset
