#pragma once
// Cells as the writers need them: the display text of a cell in UTF-8 (read straight from the table's
// text storage where no display setting applies), the typed value of numbers and dates for a
// spreadsheet, and the escaping the markup formats share.
#include "dataset/mem_table.h"
#include "export/export_zdroj.h"

#include <string>
#include <string_view>
#include <vector>

// How a spreadsheet cell of a column is written.
enum class TDruhBunky { Text, Cislo, Datum, Cas, DatumCas };

struct TStlpecBuniek {
    const TField* Pole = nullptr; // null: the column names no field
    bool PriamyText = false;      // a text field without a display handler: its stored UTF-8 is the text
    bool Memo = false;            // a memo: its whole text, not the grid's cut display
    TDruhBunky Druh = TDruhBunky::Text;
    std::string FormatCisla; // spreadsheet number format of a typed column ("#,##0.00", "dd.mm.yyyy")
};

class TBunkyExportu {
public:
    explicit TBunkyExportu(const TExportZdroj& iZdroj);
    int Pocet() const { return int(FStlpce.size()); }
    const TStlpecBuniek& Stlpec(int i) const { return FStlpce[std::size_t(i)]; }
    // The display text of column i at a physical row, as the grid shows it (a memo whole), in well-formed
    // UTF-8; valid until the next call.
    std::string_view Text(int i, int iRiadok);
    bool Prazdna(int i, int iRiadok) const;
    // A typed column's value as a spreadsheet serial number (days since 1899-12-30 for dates); false when
    // the cell must be written as text instead (a date the spreadsheet cannot hold, an integer beyond
    // what a double keeps exactly).
    bool Hodnota(int i, int iRiadok, double& oHodnota) const;

private:
    std::vector<TStlpecBuniek> FStlpce;
    std::string FText;
};

// Appends iText with &, <, >, " and CR escaped, leaving out the characters XML 1.0 forbids
// (control characters but tab, LF and CR; U+FFFE and U+FFFF). iText is UTF-8.
void PripisXml(std::string& ioCiel, std::string_view iText);
// The titles in UTF-8.
std::string Utf8(const QString& iText);
