#pragma once
// Stable sort of physical rows by one field: nulls first ascending (last descending), texts by the
// collation of the default locale (QLocale()), numbers, Booleans, dates and times by value.
#include "dataset/mem_table.h"

namespace kalden::dataset {

void sortRows(const TField& field, bool descending, std::vector<int>& rows);

} // namespace kalden::dataset
