// Typed reads and writes of a field's cells.
#include "dataset/cell_value.h"
#include "dataset/field_storage.h"
#include "dataset/raw_values.h"

#include <charconv>

using namespace kalden::dataset;

TField::TField(TMemTable* t, QString name, TFieldType type, int size, int index)
    : FTable(t), FName(std::move(name)), FType(type), FSize(size), FIndex(index), FData(std::make_unique<Storage>(type))
{}

TField::~TField() = default;

std::size_t TField::MemoryUsage() const
{
    return FData->bytes();
}

TField::TRawInts TField::RawInts() const
{
    const Storage& s = *FData;
    TRawInts r;
    // No rows or a non-integer kind returns the defaults, zero Rows and null pointers, before the
    // address of element 0 is taken, so a caller's loop over Rows does nothing.
    if (s.rows == 0 || (s.kind != TColumnKind::Int64 && s.kind != TColumnKind::Int32)) return r;
    r.Rows = s.rows;
    r.Present = s.present.data();
    // Only one of Int64 and Int32 is set, chosen by the column kind; callers tell the two apart by
    // which pointer is not null.
    if (s.kind == TColumnKind::Int64) r.Int64 = &s.int64s[0];
    else r.Int32 = &s.int32s[0];
    return r;
}

TField::TRawFloats TField::RawFloats() const
{
    const Storage& s = *FData;
    TRawFloats r;
    if (s.rows == 0 || s.kind != TColumnKind::Float) return r;
    r.Rows = s.rows;
    r.Present = s.present.data();
    r.Values = &s.floats[0];
    return r;
}

// --- reads by physical row ---------------------------------------------------------------------

bool TField::IsNullAt(int row) const
{
    return !FData->has(row);
}

QVariant TField::ValueAt(int row) const
{
    const Storage& s = *FData;
    // A null cell gives an invalid QVariant before the type is consulted; the switch goes by the
    // declared field type, so dates and times stored as raw numbers come back as QDate, QTime or
    // QDateTime.
    if (!s.has(row)) return {};
    switch (FType) {
    case TFieldType::ftLargeint: return QVariant::fromValue<qint64>(s.int64At(row));
    case TFieldType::ftInteger: return QVariant::fromValue<qint32>(s.int32At(row));
    case TFieldType::ftBoolean: return s.booleanAt(row);
    case TFieldType::ftFloat: return s.floatAt(row);
    case TFieldType::ftDate: return dateFromRaw(s.int64At(row));
    case TFieldType::ftTime: return timeFromRaw(s.int64At(row));
    case TFieldType::ftDateTime: return dateTimeFromRaw(s.int64At(row));
    case TFieldType::ftWideString:
    case TFieldType::ftWideMemo: return AsStringAt(row);
    }
    return {};
}

qint64 TField::AsLargeIntAt(int row) const
{
    const Storage& s = *FData;
    // Switches on the storage kind, not the field type, so a date or time column yields its raw
    // stored number.
    if (!s.has(row)) return 0;
    switch (s.kind) {
    case TColumnKind::Int64: return s.int64At(row);
    case TColumnKind::Int32: return s.int32At(row);
    // The cast truncates toward zero: 2.9 gives 2 and -2.9 gives -2.
    case TColumnKind::Float: return qint64(s.floatAt(row));
    case TColumnKind::Boolean: return s.booleanAt(row) ? 1 : 0;
    case TColumnKind::Text: return integerFromText(AsStringAt(row));
    }
    return 0;
}

double TField::AsFloatAt(int row) const
{
    const Storage& s = *FData;
    if (!s.has(row)) return 0;
    switch (s.kind) {
    case TColumnKind::Float: return s.floatAt(row);
    case TColumnKind::Text: return floatFromText(AsStringAt(row));
    // Integer and Boolean kinds go through AsLargeIntAt, so a Boolean reads as 1.0 or 0.0.
    default: return double(AsLargeIntAt(row));
    }
}

bool TField::AsBooleanAt(int row) const
{
    const Storage& s = *FData;
    if (!s.has(row)) return false;
    switch (s.kind) {
    // Any non-zero double is true, a fraction such as 0.5 included.
    case TColumnKind::Float: return s.floatAt(row) != 0;
    // Text goes through the same conversion a write to a Boolean field uses, with this field's
    // DisplayValues, and is true when that yields a non-zero integer.
    case TColumnKind::Text: return cellValue(TFieldType::ftBoolean, AsStringAt(row), FName, DisplayValues).integer != 0;
    default: return AsLargeIntAt(row) != 0;
    }
}

QDate TField::AsDateAt(int row) const
{
    if (!FData->has(row)) return {};
    // Goes by the declared type; numbers and Booleans have no date part and give a null QDate.
    switch (FType) {
    case TFieldType::ftDate: return dateFromRaw(FData->int64At(row));
    case TFieldType::ftDateTime: return dateFromRaw(dayOfRawDateTime(FData->int64At(row)));
    case TFieldType::ftWideString:
    case TFieldType::ftWideMemo: return dateFromText(AsStringAt(row));
    default: return {};
    }
}

QTime TField::AsTimeAt(int row) const
{
    if (!FData->has(row)) return {};
    switch (FType) {
    case TFieldType::ftTime: return timeFromRaw(FData->int64At(row));
    case TFieldType::ftDateTime: return timeFromRaw(msOfRawDateTime(FData->int64At(row)));
    // A pure date carries no time, so midnight is returned rather than a null QTime.
    case TFieldType::ftDate: return QTime(0, 0);
    case TFieldType::ftWideString:
    case TFieldType::ftWideMemo: return timeFromText(AsStringAt(row));
    default: return {};
    }
}

QDateTime TField::AsDateTimeAt(int row) const
{
    if (!FData->has(row)) return {};
    switch (FType) {
    case TFieldType::ftDateTime: return dateTimeFromRaw(FData->int64At(row));
    case TFieldType::ftDate: return QDateTime(AsDateAt(row), QTime(0, 0));
    // A time alone is placed on 30 December 1899, day zero of OLE Automation date-times.
    case TFieldType::ftTime: return QDateTime(QDate(1899, 12, 30), AsTimeAt(row));
    case TFieldType::ftWideString:
    case TFieldType::ftWideMemo: return dateTimeFromText(AsStringAt(row));
    default: return {};
    }
}

std::string_view TField::AsUtf8At(int row) const
{
    const Storage& s = *FData;
    // Only a Text column has UTF-8 to hand out; other kinds give an empty view rather than
    // formatting their value, as does a null cell.
    if (s.kind != TColumnKind::Text || !s.has(row)) return {};
    return s.textAt(row);
}

// --- reads at the current row ------------------------------------------------------------------

bool TField::IsNull() const
{
    // Each current-row reader takes the cursor's physical row and defers to its At form; with no
    // current row the -1 from CurrentRow is passed on as it is.
    return IsNullAt(FTable->CurrentRow());
}
QVariant TField::Value() const
{
    return ValueAt(FTable->CurrentRow());
}
qint64 TField::AsLargeInt() const
{
    return AsLargeIntAt(FTable->CurrentRow());
}
double TField::AsFloat() const
{
    return AsFloatAt(FTable->CurrentRow());
}
bool TField::AsBoolean() const
{
    return AsBooleanAt(FTable->CurrentRow());
}
QString TField::AsString() const
{
    return AsStringAt(FTable->CurrentRow());
}
QString TField::DisplayText() const
{
    return DisplayTextAt(FTable->CurrentRow());
}

// --- writes to the current row (edit or insert state) ------------------------------------------

void TField::storeValue(int row, const QVariant& v)
{
    // Conversion comes first, so when cellValue throws the cell keeps its old value; a null result
    // clears the cell instead of storing a zero.
    const TCellValue c = cellValue(FType, v, FName, DisplayValues);
    Storage& s = *FData;
    if (c.isNull) {
        s.clear(row);
        return;
    }
    switch (s.kind) {
    case TColumnKind::Int64: s.putInt64(row, c.integer); break;
    case TColumnKind::Int32: s.putInt32(row, qint32(c.integer)); break;
    case TColumnKind::Float: s.putFloat(row, c.real); break;
    case TColumnKind::Boolean: s.putBoolean(row, c.integer != 0); break;
    // The converted UTF-8 bytes are stored; QByteArray's signed size is cast for the view.
    case TColumnKind::Text: s.putText(row, {c.utf8.constData(), std::size_t(c.utf8.size())}); break;
    }
}

void TField::Clear()
{
    // editRow throws outside edit or insert state, so nothing is cleared then; touched marks the
    // order or key index stale when this field is the sort field or the key, or a filter is set.
    const int row = FTable->editRow();
    FData->clear(row);
    FTable->touched(row, *this);
}

void TField::SetValue(const QVariant& v)
{
    const int row = FTable->editRow();
    storeValue(row, v);
    FTable->touched(row, *this);
}

// Each typed setter wraps its value in a QVariant and goes through SetValue, sharing its state
// check and conversion to the field's type.
void TField::SetLargeInt(qint64 v)
{
    SetValue(QVariant::fromValue(v));
}
void TField::SetInteger(qint32 v)
{
    SetValue(QVariant::fromValue(v));
}
void TField::SetBoolean(bool v)
{
    SetValue(QVariant(v));
}
void TField::SetFloat(double v)
{
    SetValue(QVariant(v));
}
void TField::SetDate(const QDate& v)
{
    SetValue(QVariant(v));
}
void TField::SetTime(const QTime& v)
{
    SetValue(QVariant(v));
}
void TField::SetDateTime(const QDateTime& v)
{
    SetValue(QVariant(v));
}
void TField::SetString(const QString& v)
{
    SetValue(QVariant(v));
}

void TField::SetUtf8(std::string_view v)
{
    const int row = FTable->editRow();
    // Text fields take the bytes as they are, without decoding; an empty view clears the cell.
    // Other types decode the bytes and convert as SetValue does.
    if (IsTextType()) {
        if (v.empty()) FData->clear(row);
        else FData->putText(row, v);
    } else {
        storeValue(row, QString::fromUtf8(v.data(), qsizetype(v.size())));
    }
    FTable->touched(row, *this);
}

// --- raw writes by physical row (the loader's path) --------------------------------------------

void TField::rawWritten(int row)
{
    // Runs for every value a load writes: the common case (no order, not the key, controls off)
    // must cost no calls.
    TMemTable& t = *FTable;
    // The condition repeats the tests inside touched, so touched is called only when this field
    // could make the order or the key index stale.
    if (FIndex == t.FSortField || t.FFilter || FIndex == t.FJedinField) t.touched(row, *this);
    // While controls are disabled one pending reset is recorded instead of a notice per row;
    // otherwise observers hear of this row at once.
    if (t.FDisabled > 0) t.FPendingReset = true;
    else t.notify(TMemTable::TChange::RowChanged, row);
}

void TField::SetRawAt(int row, qint64 v)
{
    // The bound is checked only by Q_ASSERT, which release builds drop; the row must already
    // exist, as one returned by AppendRaw.
    Q_ASSERT(row >= 0 && row < FTable->FRows);
    Storage& s = *FData;
    switch (s.kind) {
    case TColumnKind::Int64: s.putInt64(row, v); break;
    case TColumnKind::Int32: s.putInt32(row, qint32(v)); break;
    // A 64-bit integer above 2^53 is stored as the nearest double.
    case TColumnKind::Float: s.putFloat(row, double(v)); break;
    case TColumnKind::Boolean: s.putBoolean(row, v != 0); break;
    case TColumnKind::Text: {
        char digits[24];
        // 24 bytes hold any int64 in decimal: at most 19 digits and a sign, so to_chars cannot run
        // out of room.
        const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
        s.putText(row, {digits, std::size_t(end - digits)});
        break;
    }
    }
    rawWritten(row);
}

void TField::SetFloatAt(int row, double v)
{
    Q_ASSERT(row >= 0 && row < FTable->FRows);
    Storage& s = *FData;
    switch (s.kind) {
    case TColumnKind::Float: s.putFloat(row, v); break;
    // The cast truncates toward zero: 3.7 stores 3, -3.7 stores -3.
    case TColumnKind::Int64: s.putInt64(row, qint64(v)); break;
    case TColumnKind::Int32: s.putInt32(row, qint32(v)); break;
    case TColumnKind::Boolean: s.putBoolean(row, v != 0); break;
    case TColumnKind::Text: {
        // Text columns get the number as formatted by plainFloatText with the default QLocale.
        const QByteArray text = plainFloatText(v, QLocale()).toUtf8();
        s.putText(row, {text.constData(), std::size_t(text.size())});
        break;
    }
    }
    rawWritten(row);
}

void TField::SetUtf8At(int row, std::string_view v)
{
    Q_ASSERT(row >= 0 && row < FTable->FRows);
    if (FData->kind == TColumnKind::Text) {
        // An empty text is no value, as with every other way of writing a text.
        if (v.empty()) FData->clear(row);
        else FData->putText(row, v);
    } else {
        // A non-text column converts the decoded text as SetValue would, so the loader may feed
        // text to any field; if conversion throws, rawWritten is not reached.
        storeValue(row, QString::fromUtf8(v.data(), qsizetype(v.size())));
    }
    rawWritten(row);
}

void TField::ClearAt(int row)
{
    // Unlike Clear, this needs no edit state and goes by physical row, telling the table through
    // rawWritten.
    FData->clear(row);
    rawWritten(row);
}
