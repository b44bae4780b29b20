#pragma once
// The row filter of a grid: rows are kept when a typed text occurs in the display text of any visible
// column, ignoring letter case and the Slovak and Czech diacritics. The grid finds or creates its one
// TViewerFilter, hands it its table and the fields of its visible columns, and shows the returned count
// text in its info label.
#include "dataset/mem_table.h"

#include <QString>
#include <memory>
#include <vector>

// Lower case, then á ä č ď é ě í ĺ ľ ň ó ô ŕ ř š ť ú ů ý ž turned into the plain letters.
QString NormalizujText(const QString& iText);

// The text without the blanks and control characters around it.
QString OrezText(const QString& iText);

// "zobrazené 3 z 12"
QString TextPoctuFiltra(int iZobrazene, int iSpolu);

class TViewerFilter {
public:
    // Stores the text (trimmed, normalised) and applies it to an open table: an empty text switches the
    // table's filtering off, any other installs this filter's decision over iPolia (indexes of the fields
    // of the grid's visible columns, in column order). Returns the info label's text: the count text
    // when a text narrows an open table, else empty. A missing or closed table only keeps the text.
    QString Nastav(const QString& iText, TMemTable* iTabulka, std::vector<int> iPolia);
    // Applies the stored text again, after the table was refilled.
    QString Obnov(TMemTable* iTabulka, std::vector<int> iPolia);

    const QString& Text() const { return FText; }
    // The decision for one physical row of the table the filter was last applied to.
    bool Prijme(int iRiadok) const;

    class TRozhodnutie;

private:
    QString FText;
    // The decision over one table, held also by the predicate installed on that table, which may
    // outlive this object; every application makes a new one.
    std::shared_ptr<TRozhodnutie> FRozhodnutie;
};
