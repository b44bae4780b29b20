#pragma once
// A grid's columns for a transfer table shown as it is (the all-data tab, the list window).
class TDbGridVLM;
class TViewerData;

// Rebuilds the columns of iGrid for the fields of its table, a copy of the transfer table iTab (0 to
// 220; -1 for a table that is no transfer table): captions, the hidden JEDIN, display texts, alignment
// and widths, titles fitted in the grid's font. The grid hears of it once.
void NastavStlpce(const TViewerData& iData, TDbGridVLM& iGrid, int iTab);
