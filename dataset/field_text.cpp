// Texts of cells: the plain text of a value, and the display text through the field's handler or
// its display settings.
#include "dataset/field_display.h"
#include "dataset/field_storage.h"
#include "dataset/raw_values.h"

using namespace kalden::dataset;

namespace {

bool isDateType(TFieldType type)
{
    return type == TFieldType::ftDate || type == TFieldType::ftTime || type == TFieldType::ftDateTime;
}

// The field's display format, translated again only when its text changed.
const TDisplayCache& withFormat(TDisplayCache& cache, const QString& format, bool dates)
{
    // Takes a lock-free fast path while the cached text matches. Otherwise the check is repeated
    // under the lock so only one thread compiles. The dates flag picks which compiled member is
    // filled.
    if (cache.formatReady.load(std::memory_order_acquire) && cache.formatSource == format) return cache;
    const std::lock_guard<std::mutex> lock(cache.lock);
    if (!cache.formatReady.load(std::memory_order_relaxed) || cache.formatSource != format) {
        cache.formatSource = format;
        if (dates) cache.date = compileDateFormat(format);
        else cache.number = compileNumberFormat(format);
        cache.formatReady.store(true, std::memory_order_release);
    }
    return cache;
}

// Uses the same scheme as withFormat, for the "yes;no" texts.
const TBooleanTexts& booleanTexts(TDisplayCache& cache, const QString& values)
{
    if (cache.valuesReady.load(std::memory_order_acquire) && cache.valuesSource == values) return cache.booleans;
    const std::lock_guard<std::mutex> lock(cache.lock);
    if (!cache.valuesReady.load(std::memory_order_relaxed) || cache.valuesSource != values) {
        cache.valuesSource = values;
        cache.booleans = compileBooleanTexts(values);
        cache.valuesReady.store(true, std::memory_order_release);
    }
    return cache.booleans;
}

} // namespace

// Gives the plain text of a cell, independent of display settings, using the default QLocale.
QString TField::AsStringAt(int row) const
{
    const Storage& s = *FData;
    // Null cells give an empty string for every type.
    if (!s.has(row)) return {};
    switch (FType) {
    case TFieldType::ftLargeint: return QString::number(s.int64At(row));
    case TFieldType::ftInteger: return QString::number(s.int32At(row));
    // These texts are fixed; DisplayValues applies only to display text.
    case TFieldType::ftBoolean: return s.booleanAt(row) ? QStringLiteral("True") : QStringLiteral("False");
    case TFieldType::ftFloat: return plainFloatText(s.floatAt(row), QLocale());
    case TFieldType::ftDate: return plainDateText(dateFromRaw(s.int64At(row)), QLocale());
    case TFieldType::ftTime: return plainTimeText(timeFromRaw(s.int64At(row)));
    case TFieldType::ftDateTime: {
        const qint64 raw = s.int64At(row);
        // A DateTime raw value is split into its day and its milliseconds, and each is converted
        // on its own.
        return plainDateTimeText(dateFromRaw(dayOfRawDateTime(raw)), timeFromRaw(msOfRawDateTime(raw)), QLocale());
    }
    case TFieldType::ftWideString:
    case TFieldType::ftWideMemo: {
        const std::string_view t = s.textAt(row);
        return QString::fromUtf8(t.data(), qsizetype(t.size()));
    }
    }
    return {};
}

QString TField::DisplayTextAt(int row) const
{
    // A handler replaces all other display logic, null rows included. It is called with true here
    // and with false from EditTextAt.
    if (OnGetText) return OnGetText(*this, row, true);
    const Storage& s = *FData;
    if (!s.has(row)) return {};
    if (FType == TFieldType::ftBoolean) {
        const TBooleanTexts& texts = booleanTexts(FData->display, DisplayValues);
        return s.booleanAt(row) ? texts.yes : texts.no;
    }
    // Without a format, and for text fields, the display text is the plain text.
    if (DisplayFormat.isEmpty() || s.kind == TColumnKind::Text) return AsStringAt(row);

    const TDisplayCache& cache = withFormat(FData->display, DisplayFormat, isDateType(FType));
    // Largeint, Integer and Float all go through AsFloatAt and formatNumber.
    if (!isDateType(FType)) return formatNumber(cache.number, AsFloatAt(row), QLocale());

    const qint64 raw = s.int64At(row);
    switch (FType) {
    case TFieldType::ftDate: return formatDateTime(cache.date, dateFromRaw(raw), QTime(0, 0), QLocale());
    // A time alone is formatted with the date 1899-12-30, so date tokens in a time field's format
    // show that date.
    case TFieldType::ftTime: return formatDateTime(cache.date, QDate(1899, 12, 30), timeFromRaw(raw), QLocale());
    default:
        return formatDateTime(cache.date, dateFromRaw(dayOfRawDateTime(raw)), timeFromRaw(msOfRawDateTime(raw)),
                              QLocale());
    }
}

QString TField::EditTextAt(int row) const
{
    if (OnGetText) return OnGetText(*this, row, false);
    // Without a handler, the edit text is the plain text, whatever the display settings.
    return AsStringAt(row);
}
