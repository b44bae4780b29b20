#pragma once
// Where a child element of a record goes: one of the table's columns, one of its child tables, or
// nowhere. The loader asks this for every element of a transfer, so the answers for the current schema
// version come from one hash table built once; they are exactly those of the model's lookups.
#include <QString>
#include <string_view>

struct TSmer {
    int Stlpec = -1;     // index into PrenosStlpce, or -1
    int Podtabulka = -1; // child table index, or -1
};

TSmer SmerElementu(const QString& iVerzia, int iTab, std::string_view iElement);
// The same for the newest schema version, which is the one a loaded transfer has. Records list their
// values mostly in column order, so the column after the last one found (ioNavrh, per table) is tried
// before the hash table; column elements are unique within a table and never name a child table, so
// a hit there is the answer.
TSmer SmerElementuNajnovsej(int iTab, std::string_view iElement, int& ioNavrh);
