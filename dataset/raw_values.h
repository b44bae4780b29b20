#pragma once
// The raw forms in which date and time cells are stored: a date as its Julian day, a time as
// milliseconds since midnight, a date-time as Julian day * 86400000 + milliseconds. The loader writes
// these straight into columns; the table turns them back into Qt values only when read.
#include <QDate>
#include <QDateTime>
#include <QTime>

namespace kalden::dataset {

inline constexpr qint64 MsPerDay = 86400000;

inline qint64 rawFromDate(const QDate& d)
{
    return d.toJulianDay();
}
inline qint64 rawFromTime(const QTime& t)
{
    return t.msecsSinceStartOfDay();
}
inline qint64 rawFromDateTime(const QDate& d, const QTime& t)
{
    return d.toJulianDay() * MsPerDay + (t.isValid() ? t.msecsSinceStartOfDay() : 0);
}
inline qint64 rawFromDateTime(const QDateTime& dt)
{
    return rawFromDateTime(dt.date(), dt.time());
}

inline qint64 dayOfRawDateTime(qint64 raw)
{
    return raw >= 0 ? raw / MsPerDay : -((-raw + MsPerDay - 1) / MsPerDay);
}
inline int msOfRawDateTime(qint64 raw)
{
    return int(raw - dayOfRawDateTime(raw) * MsPerDay);
}

inline QDate dateFromRaw(qint64 julianDay)
{
    return QDate::fromJulianDay(julianDay);
}
inline QTime timeFromRaw(qint64 ms)
{
    return QTime::fromMSecsSinceStartOfDay(int(ms));
}
inline QDateTime dateTimeFromRaw(qint64 raw)
{
    return QDateTime(dateFromRaw(dayOfRawDateTime(raw)), timeFromRaw(msOfRawDateTime(raw)));
}

} // namespace kalden::dataset
