#pragma once
// Layout: a report and its data become pages. Two passes, so that the page count is known on every
// page: the first lays the pages out with room left for the count; when no growing text depends on it
// the count is then put in place, otherwise the layout runs again knowing it.
#include "print/strana.h"
#include "print/vyrazy.h"
#include "print/zostava.h"

struct TVstupZostavy {
    std::vector<TDataZostavy> Data;
    std::vector<TPremenna> Premenne;
    QDateTime Teraz = QDateTime::currentDateTime();
};

// Rows are printed in each data set's current order; the data sets' cursors are not moved.
TDokumentTlace Rozloz(const TZostava& iZostava, const TVstupZostavy& iVstup);
