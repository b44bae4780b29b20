#include "dataset/row_sort.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace kalden::dataset {

namespace {

// Keys are computed once per row, then sorted: a comparison never decodes or folds text again.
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

// The case-folded UTF-8 of a cell, appended to one buffer for all keys. Folded UTF-8 compares
// bytewise in code point order, so a comparison is a memcmp; ASCII, the usual case, folds in place.
void appendFoldedKey(std::string& keys, std::string_view cell)
{
    const bool ascii = std::all_of(cell.begin(), cell.end(), [](char c) { return (unsigned char)c < 0x80; });
    if (ascii) {
        for (char c : cell) keys.push_back(c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c);
        return;
    }
    const QByteArray folded = QString::fromUtf8(cell.data(), qsizetype(cell.size())).toCaseFolded().toUtf8();
    keys.append(folded.constData(), std::size_t(folded.size()));
}

void sortTexts(const TField& field, bool descending, const std::vector<int>& rows, std::vector<int>& out)
{
    std::string keys;
    std::vector<std::size_t> ends;
    ends.reserve(rows.size());
    for (int r : rows) {
        appendFoldedKey(keys, field.AsUtf8At(r));
        ends.push_back(keys.size());
    }
    std::vector<std::string_view> views;
    views.reserve(rows.size());
    std::size_t start = 0;
    for (std::size_t end : ends) {
        views.emplace_back(keys.data() + start, end - start);
        start = end;
    }
    std::vector<int> at(rows.size());
    for (std::size_t i = 0; i < at.size(); ++i) at[i] = int(i);
    auto byKey = [&views, descending](int a, int b) {
        return descending ? views[std::size_t(b)] < views[std::size_t(a)] : views[std::size_t(a)] < views[std::size_t(b)];
    };
    std::stable_sort(at.begin(), at.end(), byKey);
    for (int i : at) out.push_back(rows[std::size_t(i)]);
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
        sortTexts(field, descending, valued, sorted);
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
