#pragma once
// Entries of the code lists as the office keeps them (case states, currencies, countries, kinds of
// mail...): the n-th record of a list takes the n-th entry, so the lists read like real ones.
#include <string>

class RecordContext;

// The fixed value of this column for the record, or false when the column has no fixed entries.
bool codeListValue(const RecordContext& rc, int column, std::string& out);
