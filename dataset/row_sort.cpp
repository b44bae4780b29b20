#include "dataset/row_sort.h"

#include "transfer/utf8.h"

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
// bytewise in code point order, so a comparison is a memcmp. Each character folds on its own, without
// a string per cell; a malformed byte is kept as it is.
void appendFoldedKey(std::string& keys, std::string_view cell)
{
    for (std::size_t i = 0; i < cell.size();) {
        const unsigned char c = static_cast<unsigned char>(cell[i]);
        if (c < 0x80) {
            keys.push_back(c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : char(c));
            ++i;
            continue;
        }
        const auto [cp, len] = KodovyBodUtf8(cell, i);
        if (len == 0) {
            keys.push_back(char(c));
            ++i;
            continue;
        }
        PripojKodovyBod(keys, QChar::toCaseFolded(cp));
        i += len;
    }
}

// Keys sorted beside their rows: comparisons read neighbouring memory, as a sort of plain values does.
void sortTexts(const TField& field, bool descending, const std::vector<int>& rows, std::vector<int>& out)
{
    std::size_t bytes = 0;
    for (int r : rows) bytes += field.AsUtf8At(r).size();
    std::string keys;
    keys.reserve(bytes + bytes / 8);
    std::vector<std::size_t> ends;
    ends.reserve(rows.size());
    for (int r : rows) {
        appendFoldedKey(keys, field.AsUtf8At(r));
        ends.push_back(keys.size());
    }
    std::vector<std::pair<std::string_view, int>> keyed;
    keyed.reserve(rows.size());
    std::size_t start = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        keyed.emplace_back(std::string_view(keys.data() + start, ends[i] - start), rows[i]);
        start = ends[i];
    }
    if (descending)
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return b.first < a.first; });
    else
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& k : keyed) out.push_back(k.second);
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
