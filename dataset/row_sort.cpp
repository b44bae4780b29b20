#include "dataset/row_sort.h"

#include <QLocale>
#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <functional>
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

// The collator of the default locale (ICU), closed when it goes.
class Collator {
public:
    Collator()
    {
        UErrorCode status = U_ZERO_ERROR;
        collator_ = ucol_open(QLocale().name().toLatin1().constData(), &status);
        if (U_FAILURE(status)) collator_ = nullptr;
    }
    ~Collator()
    {
        if (collator_) ucol_close(collator_);
    }
    Collator(const Collator&) = delete;
    Collator& operator=(const Collator&) = delete;

    // Appends the sort key of a UTF-8 text (without its closing zero): keys compare bytewise as the
    // texts collate. A malformed sequence reads as the replacement character, as everywhere else.
    void appendKey(std::string_view text, std::vector<UChar>& utf16, std::string& keys) const
    {
        UErrorCode status = U_ZERO_ERROR;
        int32_t length = 0;
        utf16.resize(text.size() + 1);
        u_strFromUTF8WithSub(utf16.data(), int32_t(utf16.size()), &length, text.data(), int32_t(text.size()), 0xFFFD,
                             nullptr, &status);
        if (U_FAILURE(status) || !collator_) {
            keys.append(text); // no collation at hand: code unit order
            return;
        }
        const std::size_t at = keys.size();
        keys.resize(at + std::size_t(length) * 4 + 16);
        int32_t size = ucol_getSortKey(collator_, utf16.data(), length, reinterpret_cast<uint8_t*>(keys.data() + at),
                                       int32_t(keys.size() - at));
        if (std::size_t(size) > keys.size() - at) {
            keys.resize(at + std::size_t(size));
            size = ucol_getSortKey(collator_, utf16.data(), length, reinterpret_cast<uint8_t*>(keys.data() + at), size);
        }
        keys.resize(at + std::size_t(size > 0 ? size - 1 : 0));
    }

private:
    UCollator* collator_ = nullptr;
};

// Texts sort by the locale's collation (ICU): base letters first, then accents, then letter case, with
// the language's own letters ("ch" after "h" in Slovak). A cell's sort key is made once per distinct
// text, the distinct texts are ranked by their keys (bytewise, as the floor's raw bytes are), and the
// rows are then placed by rank with a counting sort, which keeps rows of equal texts in their order: a
// comparison never decodes or collates text again, and a column that repeats its texts (names, towns)
// makes few keys.
void sortTexts(const TField& field, bool descending, const std::vector<int>& rows, std::vector<int>& out)
{
    // Distinct texts by an open-addressing table of their indexes (no allocation per text).
    std::size_t capacity = 16;
    while (capacity < rows.size() * 2) capacity *= 2;
    std::vector<int> byHash(capacity, -1);
    const std::hash<std::string_view> hash;
    std::vector<std::string_view> texts;
    std::vector<int> distinct(rows.size());
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string_view text = field.AsUtf8At(rows[i]);
        std::size_t slot = hash(text) & (capacity - 1);
        while (byHash[slot] >= 0 && texts[std::size_t(byHash[slot])] != text) slot = (slot + 1) & (capacity - 1);
        if (byHash[slot] < 0) {
            byHash[slot] = int(texts.size());
            texts.push_back(text);
            bytes += text.size();
        }
        distinct[i] = byHash[slot];
    }

    const Collator collator;
    std::string keys;
    keys.reserve(bytes * 3 + texts.size() * 8);
    std::vector<std::size_t> ends;
    ends.reserve(texts.size());
    std::vector<UChar> utf16;
    for (std::string_view t : texts) {
        collator.appendKey(t, utf16, keys);
        ends.push_back(keys.size());
    }
    std::vector<std::pair<std::string_view, int>> byKey;
    byKey.reserve(texts.size());
    for (std::size_t d = 0, start = 0; d < texts.size(); start = ends[d++])
        byKey.emplace_back(std::string_view(keys.data() + start, ends[d] - start), int(d));
    std::sort(byKey.begin(), byKey.end());
    // Texts the collation holds equal (canonically equivalent forms) share a rank.
    std::vector<int> rank(texts.size());
    int ranks = 0;
    for (std::size_t k = 0; k < byKey.size(); ++k) {
        if (k > 0 && byKey[k - 1].first != byKey[k].first) ++ranks;
        rank[std::size_t(byKey[k].second)] = ranks;
    }
    ++ranks;
    if (descending)
        for (int& r : rank) r = ranks - 1 - r;

    std::vector<int> starts(std::size_t(ranks) + 1, 0);
    for (int d : distinct) ++starts[std::size_t(rank[std::size_t(d)]) + 1];
    for (std::size_t r = 1; r < starts.size(); ++r) starts[r] += starts[r - 1];
    const std::size_t base = out.size();
    out.resize(base + rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        out[base + std::size_t(starts[std::size_t(rank[std::size_t(distinct[i])])]++)] = rows[i];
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
        sortByKey<double>(
            valued, descending, [&field](int r) { return field.AsFloatAt(r); }, sorted);
    } else {
        // Integers, Booleans and the raw forms of dates and times all order by their integer.
        sortByKey<qint64>(
            valued, descending, [&field](int r) { return field.AsLargeIntAt(r); }, sorted);
    }

    if (descending) sorted.insert(sorted.end(), nulls.begin(), nulls.end());
    rows = std::move(sorted);
}

} // namespace kalden::dataset
