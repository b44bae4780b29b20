#pragma once
// The value text of one column of a record, in the invariant form a transfer carries: integers,
// "1"/"0" or "true"/"false", "." decimals with the column's scale, yyyy-mm-dd, hh:mm:ss, and texts no
// longer than the column allows.
#include <string>

class RecordContext;

// Fills `out` and returns true, or returns false when the column stays empty for this record
// (a company has no birth number, a person no company ID).
bool scalarValue(RecordContext& rc, int column, std::string& out);
