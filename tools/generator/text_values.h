#pragma once
// Texts of the kinds a column can hold (names, addresses, case and court numbers, subjects, notes,
// identifiers...), drawn for one record so that its texts agree with each other.
#include "text_kinds.h"
#include "transfer/prenos_model.h"

#include <string>

class RecordContext;

std::string textValue(RecordContext& rc, const TPrenosStlpec& column, TextKind kind);
// Whether a text of this kind belongs in the record at all: the address book keeps company IDs for
// companies and birth data for people only.
bool textApplies(RecordContext& rc, TextKind kind);
