// The current order (physical rows, or sorted and filtered) and the cursor that moves in it.
#include "dataset/mem_table.h"
#include "dataset/row_sort.h"

#include <algorithm>

void TMemTable::invalidateOrder()
{
    // In physical order there is no separate order to rebuild, so only a sorted or filtered table
    // is marked stale.
    if (!PhysicalOrder()) FOrderValid = false;
}

void TMemTable::ensureOrder() const
{
    // The order is rebuilt lazily, on the first read after it went stale.
    if (FOrderValid || PhysicalOrder()) return;
    std::vector<int> rows;
    rows.reserve(std::size_t(FRows));
    for (int r = 0; r < FRows; ++r)
        if (!FFilter || FFilter(r)) rows.push_back(r);
    // Filtering comes first, so only the kept rows are sorted.
    if (FSortField >= 0) kalden::dataset::sortRows(*FFields[std::size_t(FSortField)], FSortDesc, rows);
    FOrder = std::move(rows);
    FPositions.assign(std::size_t(FRows), -1);
    // FPositions maps a physical row to its position, -1 when filtered out; with 4 rows and order
    // {2,0} it becomes {1,-1,0,-1}.
    for (std::size_t p = 0; p < FOrder.size(); ++p) FPositions[std::size_t(FOrder[p])] = int(p);
    FOrderValid = true;
    // A browsed row the new order leaves out gives way to the first row; a row being edited stays.
    if (FState == TDataSetState::dsBrowse && FCursor >= 0 && FPositions[std::size_t(FCursor)] < 0)
        FCursor = FOrder.empty() ? -1 : FOrder.front();
}

void TMemTable::SetSort(int fieldIndex, bool descending)
{
    checkBrowseMode();
    // A field index out of range turns sorting off (-1), and descending is only kept together with
    // a valid field.
    FSortField = fieldIndex >= 0 && fieldIndex < FieldCount() ? fieldIndex : -1;
    FSortDesc = FSortField >= 0 && descending;
    Refresh();
}

void TMemTable::SetFilter(std::function<bool(int row)> predicate)
{
    checkBrowseMode();
    FFilter = std::move(predicate);
    Refresh();
}

void TMemTable::Refresh()
{
    if (PhysicalOrder()) {
        // Swapping with empty vectors releases their memory, where clear would keep it.
        std::vector<int>().swap(FOrder);
        std::vector<int>().swap(FPositions);
        FOrderValid = true;
    } else {
        // The order is marked stale first, so the rebuild runs even if it was valid.
        FOrderValid = false;
        ensureOrder();
    }
    // The reset notice goes out in both branches; while controls are disabled it is held back as
    // pending.
    notify(TChange::Reset, -1);
}

int TMemTable::RecordCount() const
{
    if (PhysicalOrder()) return FRows;
    ensureOrder();
    return int(FOrder.size());
}

int TMemTable::RowAt(int position) const
{
    // Any position outside the current order gives -1, which covers RowAt(-1) from Last on an
    // empty table.
    if (position < 0 || position >= RecordCount()) return -1;
    return PhysicalOrder() ? position : FOrder[std::size_t(position)];
}

int TMemTable::positionOf(int row) const
{
    if (row < 0 || row >= FRows) return -1;
    if (PhysicalOrder()) return row;
    ensureOrder();
    return FPositions[std::size_t(row)];
}

int TMemTable::CurrentRow() const
{
    ensureOrder();
    // A table with rows always stands on one; rows appended to an empty table bring the cursor along.
    if (FCursor < 0) FCursor = RowAt(0);
    return FCursor;
}

void TMemTable::moveTo(int row)
{
    // Moving to the row already current sends no notice.
    if (row == CurrentRow()) return;
    FCursor = row;
    notify(TChange::CurrentMoved, row);
}

int TMemTable::RecNo() const
{
    const int position = positionOf(CurrentRow());
    // RecNo is 1-based; it is 0 when the current row is not in the order, as on an empty table.
    return position < 0 ? 0 : position + 1;
}

void TMemTable::SetRecNo(int recNo)
{
    checkBrowseMode();
    const int count = RecordCount();
    if (count == 0) return;
    // The record number is clamped into range: with 10 records, 25 goes to position 9 and 0 to
    // position 0.
    moveTo(RowAt(std::clamp(recNo, 1, count) - 1));
    FEof = FBof = false;
}

void TMemTable::First()
{
    checkBrowseMode();
    moveTo(RowAt(0));
    FBof = true;
    // On an empty table RowAt(0) and CurrentRow are both -1, so nothing moves and Eof is set.
    FEof = RecordCount() == 0;
}

void TMemTable::Last()
{
    checkBrowseMode();
    moveTo(RowAt(RecordCount() - 1));
    FEof = true;
    FBof = RecordCount() == 0;
}

void TMemTable::Next()
{
    checkBrowseMode();
    // From the last position the next one is past the end, RowAt gives -1, and Eof is set without
    // moving.
    const int next = RowAt(positionOf(CurrentRow()) + 1);
    FBof = false;
    if (next < 0 || CurrentRow() < 0) {
        FEof = true;
        return;
    }
    moveTo(next);
    FEof = false;
}

void TMemTable::Prior()
{
    checkBrowseMode();
    const int position = positionOf(CurrentRow());
    FEof = false;
    // At position 0, or when the current row is outside the order, Bof is set without moving.
    if (position <= 0) {
        FBof = true;
        return;
    }
    moveTo(RowAt(position - 1));
    FBof = false;
}

bool TMemTable::Eof() const
{
    // An empty table is both at Eof and at Bof, whatever the flags say.
    return FEof || RecordCount() == 0;
}

bool TMemTable::Bof() const
{
    return FBof || RecordCount() == 0;
}

bool TMemTable::GotoBookmark(int row)
{
    checkBrowseMode();
    // A bookmark is a physical row; one out of range or filtered out returns false and leaves the
    // cursor where it was.
    if (positionOf(row) < 0) return false;
    moveTo(row);
    FEof = FBof = false;
    return true;
}
