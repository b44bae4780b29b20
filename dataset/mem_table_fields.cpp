// Dropping a table's structure, so that one table object can be defined anew (a view refilled with
// other fields). Grids bound to it hear a reset and must not keep the old fields.
#include "dataset/mem_table.h"

void TMemTable::ClearFields()
{
    Close();
    FSortField = -1;
    FSortDesc = false;
    FFilter = {};
    std::vector<int>().swap(FOrder);
    std::vector<int>().swap(FPositions);
    FOrderValid = true;
    FFields.clear();
    rowSetChanged();
    FJedinField = -1;
    FKeyDirty = false;
    notify(TChange::Reset, -1);
}
