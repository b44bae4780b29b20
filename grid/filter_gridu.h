#pragma once
// The row filter as the windows use it on a grid: the grid owns its one filter (made on first use) with
// the last text, over the fields of its visible columns.
#include <QString>
#include <vector>

class QLabel;
class TDbGridVLM;
class TViewerFilter;

// Sets and applies the grid's filter text; the info label gets the count text, or is emptied.
void NastavFilter(TDbGridVLM& iGrid, const QString& iText, QLabel* iInfo);
// Applies the grid's stored text again after its table was refilled; a grid without a filter is left.
void ObnovFilter(TDbGridVLM& iGrid, QLabel* iInfo);

// The grid's filter, nullptr before the first NastavFilter.
TViewerFilter* FilterGridu(const TDbGridVLM& iGrid);
// Indexes of the fields the grid's visible columns show, in column order.
std::vector<int> PoliaViditelnychStlpcov(const TDbGridVLM& iGrid);
