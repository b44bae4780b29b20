// Locate: the first row of the current order whose field matches a value.
#include "dataset/cell_value.h"
#include "transfer/chyby.h"

namespace {

using TRowMatch = std::function<bool(int row)>;

// Text fields compare the field's text with the value as text; an empty value finds an empty cell.
TRowMatch textMatch(const TField& f, const QString& wanted, TMemTable::LocateOptions o)
{
    if (wanted.isEmpty()) {
        if (o.partialKey) return [](int) { return true; };
        return [&f](int r) { return f.IsNullAt(r); };
    }
    if (!o.caseInsensitive) {
        // UTF-8 keeps both equality and prefixes, so the cells need no decoding.
        return [&f, utf8 = wanted.toUtf8(), partial = o.partialKey](int r) {
            const std::string_view cell = f.AsUtf8At(r);
            const std::string_view key(utf8.constData(), std::size_t(utf8.size()));
            return partial ? cell.substr(0, key.size()) == key : cell == key;
        };
    }
    return [&f, wanted, partial = o.partialKey](int r) {
        const std::string_view cell = f.AsUtf8At(r);
        const QString text = QString::fromUtf8(cell.data(), qsizetype(cell.size()));
        return partial ? text.startsWith(wanted, Qt::CaseInsensitive) : text.compare(wanted, Qt::CaseInsensitive) == 0;
    };
}

// Other fields compare by value, the value first converted to the field's type.
TRowMatch valueMatch(const TField& f, const QVariant& value)
{
    kalden::dataset::TCellValue wanted;
    try {
        wanted = kalden::dataset::cellValue(f.DataType(), value, f.FieldName(), f.DisplayValues);
    } catch (const EKalden&) {
        return [](int) { return false; }; // a value the field cannot hold matches no row
    }
    if (wanted.isNull) return [&f](int r) { return f.IsNullAt(r); };
    if (f.DataType() == TFieldType::ftFloat)
        return [&f, v = wanted.real](int r) { return !f.IsNullAt(r) && f.AsFloatAt(r) == v; };
    return [&f, v = wanted.integer](int r) { return !f.IsNullAt(r) && f.AsLargeIntAt(r) == v; };
}

} // namespace

bool TMemTable::Locate(QStringView fieldName, const QVariant& value, LocateOptions options)
{
    checkBrowseMode();
    const TField& field = FieldByName(fieldName);
    const TRowMatch matches = field.IsTextType()
                                  ? textMatch(field, value.isNull() ? QString() : value.toString(), options)
                                  : valueMatch(field, value);
    const int count = RecordCount();
    for (int position = 0; position < count; ++position) {
        const int row = RowAt(position);
        if (matches(row)) {
            moveTo(row);
            FEof = FBof = false;
            return true;
        }
    }
    return false;
}
