// The unique-key index on "JEDIN": open addressing with linear probing, built on first use and
// extended by the rows appended since. The first row holding a key keeps it.
#include "dataset/mem_table.h"
#include "transfer/chyby.h"

#include <bit>

namespace {

std::size_t slotOf(qint64 key, std::size_t mask)
{
    // A full 64-bit mix: identifiers are often sequential, which linear probing would cluster.
    auto x = std::uint64_t(key);
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return std::size_t(x) & mask;
}

constexpr std::pair<qint64, int> FreeSlot{0, -1};

} // namespace

void TMemTable::insertKey(qint64 key, int row) const
{
    const std::size_t mask = FKeySlots.size() - 1;
    for (std::size_t i = slotOf(key, mask);; i = (i + 1) & mask) {
        auto& slot = FKeySlots[i];
        if (slot.second < 0) {
            slot = {key, row};
            ++FKeyCount;
            return;
        }
        if (slot.first == key) return;  // an earlier row already holds it
    }
}

void TMemTable::extendKeyIndex() const
{
    // Keep the load at most one half, counting every new row as a possible key.
    const std::size_t wanted = std::size_t(FKeyCount + (FRows - FKeyRows)) * 2;
    if (wanted > FKeySlots.size()) {
        std::vector<std::pair<qint64, int>> old;
        old.swap(FKeySlots);
        FKeySlots.assign(std::bit_ceil(std::max<std::size_t>(wanted, 16)), FreeSlot);
        FKeyCount = 0;
        for (const auto& slot : old)
            if (slot.second >= 0) insertKey(slot.first, slot.second);
    }
    const TField& key = *FFields[std::size_t(FJedinField)];
    for (int r = FKeyRows; r < FRows; ++r) {
        if (key.IsNullAt(r)) continue;
        try {
            insertKey(key.AsLargeIntAt(r), r);
        } catch (const EKalden&) {
            // a text key that is not a number cannot be asked for
        }
    }
    FKeyRows = FRows;
}

int TMemTable::FindKey(qint64 jedin) const
{
    if (FJedinField < 0) return -1;
    if (FKeyDirty) {
        FKeySlots.clear();
        FKeyRows = 0;
        FKeyCount = 0;
        FKeyDirty = false;
    }
    if (FKeyRows < FRows) extendKeyIndex();
    if (FKeySlots.empty()) return -1;
    const std::size_t mask = FKeySlots.size() - 1;
    for (std::size_t i = slotOf(jedin, mask);; i = (i + 1) & mask) {
        const auto& slot = FKeySlots[i];
        if (slot.second < 0) return -1;
        if (slot.first == jedin) return slot.second;
    }
}

int TMemTable::KeyCount() const
{
    FindKey(0);  // brings the index up to date
    return FKeyCount;
}
