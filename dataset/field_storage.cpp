#include "dataset/field_storage.h"

#include <array>

namespace kalden::dataset {

TColumnKind columnKind(TFieldType type)
{
    // Indexed by TFieldType.
    static constexpr std::array<TColumnKind, 9> kinds = {
        TColumnKind::Int64,    // ftLargeint
        TColumnKind::Int32,    // ftInteger
        TColumnKind::Boolean,  // ftBoolean
        TColumnKind::Float,    // ftFloat
        TColumnKind::Int64,    // ftDate
        TColumnKind::Int64,    // ftTime
        TColumnKind::Int64,    // ftDateTime
        TColumnKind::Text,     // ftWideString
        TColumnKind::Text,     // ftWideMemo
    };
    return kinds[std::size_t(type)];
}

} // namespace kalden::dataset

using kalden::dataset::TColumnKind;

void TField::Storage::putText(int row, std::string_view v)
{
    cover(row);
    textOffsets[std::size_t(row)] = arena.size();
    textLengths[std::size_t(row)] = std::uint32_t(v.size());
    arena.append(v);
    mark(row);
}

void TField::Storage::clear(int row)
{
    if (row >= 0 && row < rows)
        present[std::size_t(row) >> 6] &= ~(std::uint64_t(1) << (row & 63));
}

void TField::Storage::grow(int newRows)
{
    // resize() grows capacity geometrically, so appending row by row stays amortised O(1).
    const auto n = std::size_t(newRows);
    present.resize((n + 63) / 64);
    switch (kind) {
    case TColumnKind::Int64: int64s.resize(n); break;
    case TColumnKind::Int32: int32s.resize(n); break;
    case TColumnKind::Float: floats.resize(n); break;
    case TColumnKind::Boolean: booleans.resize(n); break;
    case TColumnKind::Text:
        textOffsets.resize(n);
        textLengths.resize(n);
        break;
    }
    rows = newRows;
}

namespace {

// Assigning {} keeps the capacity; swapping with a new object gives the memory back.
template <class Container>
void release(Container& c)
{
    Container().swap(c);
}

} // namespace

void TField::Storage::reset()
{
    rows = 0;
    release(present);
    release(int64s);
    release(int32s);
    release(floats);
    release(booleans);
    release(arena);
    release(textOffsets);
    release(textLengths);
}

std::size_t TField::Storage::bytes() const
{
    // A short string lives inside the object itself: only a heap buffer counts.
    const std::size_t heapText = arena.capacity() > std::string().capacity() ? arena.capacity() : 0;
    return present.capacity() * sizeof(std::uint64_t) + int64s.capacity() * sizeof(qint64)
        + int32s.capacity() * sizeof(qint32) + floats.capacity() * sizeof(double)
        + booleans.capacity() + heapText
        + textOffsets.capacity() * sizeof(std::uint64_t) + textLengths.capacity() * sizeof(std::uint32_t);
}
