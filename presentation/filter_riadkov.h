#pragma once
// The row filter of a grid: rows are kept when a typed text occurs in the display text of any visible
// column, ignoring letter case and the Slovak and Czech diacritics. The grid finds or creates its one
// TViewerFilter, hands it its table and the fields of its visible columns, and shows the returned count
// text in its info label.
#include "dataset/mem_table.h"
#include "presentation/normalizacia_textu.h"

#include <QString>
#include <memory>
#include <vector>

// "zobrazené 3 z 12"
QString TextPoctuFiltra(int iZobrazene, int iSpolu);

class TViewerFilter {
public:
    TViewerFilter();
    ~TViewerFilter();
    TViewerFilter(const TViewerFilter&) = delete;
    TViewerFilter& operator=(const TViewerFilter&) = delete;

    // Stores the text (trimmed, normalised) and applies it to an open table: an empty text switches the
    // table's filtering off, any other installs this filter's decision over iPolia (indexes of the fields
    // of the grid's visible columns, in column order). Returns the info label's text: the count text
    // when a text narrows an open table, else empty. A missing or closed table only keeps the text.
    QString Nastav(const QString& iText, TMemTable* iTabulka, std::vector<int> iPolia);
    // Applies the stored text again, after the table was refilled (also when its rows were rewritten in
    // place, which the texts kept from the last application cannot notice).
    QString Obnov(TMemTable* iTabulka, std::vector<int> iPolia);

    const QString& Text() const { return FText; }
    // The decision for one physical row of the table the filter was last applied to.
    bool Prijme(int iRiadok) const;

    class TRozhodnutie;
    class TTextyRiadkov;

private:
    QString FText;
    // The normalised display texts of the last table's rows, kept for the next text typed.
    std::unique_ptr<TTextyRiadkov> FTexty;
    // The decision over one table, held also by the predicate installed on that table, which may
    // outlive this object; every application makes a new one.
    std::shared_ptr<TRozhodnutie> FRozhodnutie;
};
