#include "dataset/row_sort.h"

#include <algorithm>
#include <functional>

namespace kalden::dataset {

namespace {

// Keys are computed once per row, then the (key, row) pairs are sorted: a comparison never decodes
// or folds text again.
template <class Key, class KeyOf>
void sortByKey(const std::vector<int>& rows, bool descending, const KeyOf& keyOf, std::vector<int>& out)
{
    std::vector<std::pair<Key, int>> keyed;
    keyed.reserve(rows.size());
    for (int r : rows) keyed.emplace_back(keyOf(r), r);
    auto byKey = [descending](const std::pair<Key, int>& a, const std::pair<Key, int>& b) {
        return descending ? b.first < a.first : a.first < b.first;
    };
    std::stable_sort(keyed.begin(), keyed.end(), byKey);
    for (auto& k : keyed) out.push_back(k.second);
}

} // namespace

void sortRows(const TField& field, bool descending, std::vector<int>& rows)
{
    std::vector<int> nulls;
    std::vector<int> valued;
    valued.reserve(rows.size());
    for (int r : rows) (field.IsNullAt(r) ? nulls : valued).push_back(r);

    std::vector<int> sorted;
    sorted.reserve(rows.size());
    if (!descending) sorted = nulls;

    if (field.IsTextType()) {
        sortByKey<QString>(valued, descending, [&field](int r) {
            const std::string_view t = field.AsUtf8At(r);
            return QString::fromUtf8(t.data(), qsizetype(t.size())).toCaseFolded();
        }, sorted);
    } else if (field.DataType() == TFieldType::ftFloat) {
        sortByKey<double>(valued, descending, [&field](int r) { return field.AsFloatAt(r); }, sorted);
    } else {
        // Integers, Booleans and the raw forms of dates and times all order by their integer.
        sortByKey<qint64>(valued, descending, [&field](int r) { return field.AsLargeIntAt(r); }, sorted);
    }

    if (descending) sorted.insert(sorted.end(), nulls.begin(), nulls.end());
    rows = std::move(sorted);
}

} // namespace kalden::dataset
