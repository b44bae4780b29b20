#pragma once
// The table report: any grid as shown, generated from its visible columns, widths, titles and
// alignment, over the rows its filter lets through in its order.
#include "print/zostava.h"

#include <QDateTime>
#include <QString>
#include <vector>

class TDbGridVLM;
class TMemTable;
class TVLMColumn;
class TViewerData;

inline constexpr double MmNaPixel = 0.2646;
inline constexpr int NajmensiaSirkaTlace = 20; // pixels
inline constexpr double SirkaNaVysku = 190;    // mm: wider columns turn the page

struct TTlacStlpec {
    const TVLMColumn* Stlpec = nullptr;
    double Sirka = 0; // mm
    int Pole = -1;    // the field it shows
    QString Titulok;
    Qt::Alignment Zarovnanie = Qt::AlignLeft;
    bool Datum = false; // shows dates: never scaled narrower than a date
};

// Visible columns bound to a field, in grid order, at least 20 pixels wide, in millimetres.
std::vector<TTlacStlpec> TlacoveStlpce(const TDbGridVLM& iGrid);

// The rows the grid's table shows, in its order, into fields P0, P1, ... (memo texts whole, as the
// field's text rather than its one-line display; others as displayed). The table's current row is kept and its bound controls hear nothing meanwhile.
void KopirujRiadky(TMemTable& iZdroj, const std::vector<TTlacStlpec>& iStlpce, TMemTable& oKopia);

// The layout of the table report on iPapier; the columns are scaled to the usable width when wider, date
// columns no narrower than a date while the others can give way. Titles wrap rather than being cut.
TZostava ZostavaTabulky(std::vector<TTlacStlpec> iStlpce, const QString& iTitulok, const QPageSize& iPapier,
                        const QDateTime& iCas);

// Prints the grid (preview); an empty list tells so and prints nothing.
void TlacTabulky(const TViewerData& iData, TDbGridVLM& iGrid, const QString& iNadpis, const QString& iPodnadpis);

inline constexpr const char* NieJeCoTlacit = "Nie je čo tlačiť - zoznam je prázdny.";
