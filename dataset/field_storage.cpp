#include "dataset/field_storage.h"
#include "transfer/chyby.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace kalden::dataset {

TColumnKind columnKind(TFieldType type)
{
    // Indexed by TFieldType.
    static constexpr std::array<TColumnKind, 9> kinds = {
        TColumnKind::Int64,   // ftLargeint
        TColumnKind::Int32,   // ftInteger
        TColumnKind::Boolean, // ftBoolean
        TColumnKind::Float,   // ftFloat
        TColumnKind::Int64,   // ftDate
        TColumnKind::Int64,   // ftTime
        TColumnKind::Int64,   // ftDateTime
        TColumnKind::Text,    // ftWideString
        TColumnKind::Text,    // ftWideMemo
    };
    return kinds[std::size_t(type)];
}

} // namespace kalden::dataset

using kalden::dataset::TColumnKind;

void TField::Storage::putText(int row, std::string_view v)
{
    // A cell's length and its place in a block are 32-bit; a longer text would be cut short and copied
    // past its block.
    if (v.size() > std::numeric_limits<std::uint32_t>::max())
        throw ERangeError(QStringLiteral("Text s dĺžkou %1 bajtov sa do bunky nezmestí.").arg(qulonglong(v.size())));
    cover(row);
    textOffsets[std::size_t(row)] = storeText(v);
    textLengths[std::size_t(row)] = std::uint32_t(v.size());
    mark(row);
}

std::uint64_t TField::Storage::storeText(std::string_view v)
{
    // Blocks start small (most columns hold little text) and double up to 4 MiB; a longer text gets
    // a block of its own.
    if (blocks.empty() || blockSizes.back() - lastUsed < v.size()) {
        const std::uint32_t previous = blocks.empty() ? 0 : blockSizes.back();
        const std::uint32_t size =
            std::max<std::uint32_t>(std::uint32_t(v.size()), std::clamp<std::uint32_t>(previous * 2, 256, 4u << 20));
        blocks.push_back(std::make_unique_for_overwrite<char[]>(size));
        blockSizes.push_back(size);
        lastUsed = 0;
    }
    const std::uint64_t offset = (std::uint64_t(blocks.size() - 1) << 32) | lastUsed;
    if (!v.empty()) std::memcpy(blocks.back().get() + lastUsed, v.data(), v.size());
    lastUsed += std::uint32_t(v.size());
    return offset;
}

void TField::Storage::clear(int row)
{
    if (row >= 0 && row < rows) present[std::size_t(row) >> 6] &= ~(std::uint64_t(1) << (row & 63));
}

void TField::Storage::grow(int newRows)
{
    // Rows are written one after another: double, so a column is resized a few dozen times over a
    // load, not once per row. Capacity beyond the written rows is not touched until used; its
    // presence bits are clear, so those cells read as null.
    const auto n = std::max<std::size_t>({std::size_t(newRows), std::size_t(rows) * 2, 64});
    present.resize((n + 63) / 64);
    switch (kind) {
    case TColumnKind::Int64: int64s.reserve(n); break;
    case TColumnKind::Int32: int32s.reserve(n); break;
    case TColumnKind::Float: floats.reserve(n); break;
    case TColumnKind::Boolean: booleans.reserve(n); break;
    case TColumnKind::Text:
        textOffsets.reserve(n);
        textLengths.reserve(n);
        break;
    }
    rows = int(std::min<std::size_t>(n, std::size_t(std::numeric_limits<int>::max())));
}

namespace {

// Assigning {} keeps the capacity; swapping with a new object gives the memory back.
template <class Container> void release(Container& c)
{
    Container().swap(c);
}

} // namespace

void TField::Storage::reset()
{
    rows = 0;
    release(present);
    int64s.release();
    int32s.release();
    floats.release();
    booleans.release();
    release(blocks);
    release(blockSizes);
    lastUsed = 0;
    textOffsets.release();
    textLengths.release();
}

std::size_t TField::Storage::bytes() const
{
    std::size_t heapText = 0;
    for (const std::uint32_t b : blockSizes) heapText += b;
    return present.capacity() * sizeof(std::uint64_t) + int64s.capacity() * sizeof(qint64)
           + int32s.capacity() * sizeof(qint32) + floats.capacity() * sizeof(double) + booleans.capacity() + heapText
           + textOffsets.capacity() * sizeof(std::uint64_t) + textLengths.capacity() * sizeof(std::uint32_t);
}
