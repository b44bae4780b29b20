#pragma once
// The cells of one field: one typed vector by the field's kind, a presence bit per row, and for text
// one UTF-8 arena with an offset and a length per row. Storage grows only up to the highest row
// written, so a field that never gets a value holds no memory; a row beyond it reads as null.
#include "dataset/field_display.h"
#include "dataset/mem_table.h"
#include <cstdlib>
#include <new>
#include <string>

namespace kalden::dataset {

enum class TColumnKind : std::uint8_t { Int64, Int32, Float, Boolean, Text };

TColumnKind columnKind(TFieldType type);

} // namespace kalden::dataset

namespace kalden::dataset {

// A column of plain values that grows without touching memory it does not use yet: cells are read
// only where the presence bit says a value was written, so new capacity is left uninitialised.
template <class T> class TColumn {
public:
    TColumn() = default;
    TColumn(const TColumn&) = delete;
    TColumn& operator=(const TColumn&) = delete;
    ~TColumn() { std::free(FData); }
    T& operator[](std::size_t i) { return FData[i]; }
    const T& operator[](std::size_t i) const { return FData[i]; }
    std::size_t capacity() const { return FCapacity; }
    void reserve(std::size_t n)
    {
        if (n <= FCapacity) return;
        void* p = std::realloc(FData, n * sizeof(T));
        if (!p) throw std::bad_alloc();
        FData = static_cast<T*>(p);
        FCapacity = n;
    }
    void release()
    {
        std::free(FData);
        FData = nullptr;
        FCapacity = 0;
    }

private:
    T* FData = nullptr;
    std::size_t FCapacity = 0;
};

} // namespace kalden::dataset

struct TField::Storage {
    using TColumnKind = kalden::dataset::TColumnKind;

    explicit Storage(TFieldType type) : kind(kalden::dataset::columnKind(type)) {}

    const TColumnKind kind;
    int rows = 0; // rows the vectors cover
    template <class T> using Column = kalden::dataset::TColumn<T>;
    std::vector<std::uint64_t> present; // bit set: the cell holds a value
    Column<qint64> int64s;              // Largeint, Date, Time, DateTime
    Column<qint32> int32s;
    Column<double> floats;
    Column<std::uint8_t> booleans;
    // Text bytes in blocks that never move: growing never copies what is stored. A cell's offset is
    // block << 32 | position. Rewritten text leaves its old bytes behind.
    std::vector<std::unique_ptr<char[]>> blocks;
    std::vector<std::uint32_t> blockSizes;
    std::uint32_t lastUsed = 0; // bytes used in the last block
    Column<std::uint64_t> textOffsets;
    Column<std::uint32_t> textLengths;

    // Display settings translated once; rebuilt when the field's settings text changes.
    mutable kalden::dataset::TDisplayCache display;

    bool has(int row) const { return row >= 0 && row < rows && (present[std::size_t(row) >> 6] >> (row & 63) & 1u); }
    qint64 int64At(int row) const { return int64s[std::size_t(row)]; }
    qint32 int32At(int row) const { return int32s[std::size_t(row)]; }
    double floatAt(int row) const { return floats[std::size_t(row)]; }
    bool booleanAt(int row) const { return booleans[std::size_t(row)] != 0; }
    std::string_view textAt(int row) const
    {
        const std::uint64_t o = textOffsets[std::size_t(row)];
        return {blocks[std::size_t(o >> 32)].get() + (o & 0xFFFFFFFFu), textLengths[std::size_t(row)]};
    }

    // Writers for a present value of the storage's own kind (the caller picked the kind).
    void putInt64(int row, qint64 v)
    {
        cover(row);
        int64s[std::size_t(row)] = v;
        mark(row);
    }
    void putInt32(int row, qint32 v)
    {
        cover(row);
        int32s[std::size_t(row)] = v;
        mark(row);
    }
    void putFloat(int row, double v)
    {
        cover(row);
        floats[std::size_t(row)] = v;
        mark(row);
    }
    void putBoolean(int row, bool v)
    {
        cover(row);
        booleans[std::size_t(row)] = v ? 1 : 0;
        mark(row);
    }
    void putText(int row, std::string_view v);
    void clear(int row);

    void reset();              // no rows, memory released
    std::size_t bytes() const; // memory held by the cells

private:
    void cover(int row)
    {
        if (row >= rows) grow(row + 1);
    }
    void grow(int newRows);
    std::uint64_t storeText(std::string_view v);
    void mark(int row) { present[std::size_t(row) >> 6] |= std::uint64_t(1) << (row & 63); }
};
