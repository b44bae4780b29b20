#pragma once
// Totals of a numeric column over the rows a grid shows (its table's current order, so a filter
// counts): how many cells hold a value, their sum, minimum, maximum and average, written in the
// column's own number format for the status line under the grid.
#include "dataset/mem_table.h"

#include <QString>

struct TSuhrnStlpca {
    qint64 Pocet = 0; // cells with a value
    double Sucet = 0;
    double Min = 0;
    double Max = 0;
    double Priemer() const { return Pocet > 0 ? Sucet / double(Pocet) : 0; }
};

// Whether totals mean something for the field: an integer or decimal shown as a number. Booleans,
// fields shown through a handler (code texts, referenced records, files) and record ids (JEDIN, the
// transfer's id columns, names ending in _JEDIN or _ID) take none.
bool SucetnyStlpec(const TField& iPole);

// Totals of iPole over the rows of its table's current order.
TSuhrnStlpca SuhrnStlpca(const TField& iPole);

// "Počet: 3   Súčet: 1 234,50   Min.: 10,00   Max.: 1 000,00   Priemer: 411,50": sums, extremes and the
// average in the column's display format; an integer column's average with up to two decimals.
QString TextSuhrnu(const TField& iPole, const TSuhrnStlpca& iSuhrn);

// The status text for a grid's active field: empty for none or a field that takes no totals.
QString TextSuctovStlpca(const TField* iPole);
