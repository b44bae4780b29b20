#pragma once
// What an export writes: the columns in the order shown, with their titles and widths, and the rows of
// a table in its current order. The writers read only this, so a grid and the headless command feed
// them alike.
#include "dataset/mem_table.h"

#include <QString>
#include <optional>
#include <vector>

struct TExportStlpec {
    int Pole = -1; // field index in the table; -1: a column naming no field writes empty cells
    QString Titulok;
    int Sirka = 0; // pixels as shown; 0 when unknown
};

struct TExportZdroj {
    const TMemTable* Tabulka = nullptr;
    std::vector<TExportStlpec> Stlpce;
    QString Titulok; // the page or document title; may be empty
};

// The five formats, in the order the save dialog lists them.
enum class TFormatExportu { Word, Excel, Html, Csv, Xml };

struct TPopisFormatu {
    TFormatExportu Format;
    const char* Pripona;    // set on a type change in the dialog, without the dot
    const char* Filter;     // description|patterns
    const char* Pripony[2]; // what the headless command takes (second may be null)
};
extern const TPopisFormatu FormatyExportu[5];

// The format of a file name by its extension (letter case ignored), or none.
std::optional<TFormatExportu> FormatPodlaPripony(const QString& iCesta);
const TPopisFormatu& PopisFormatu(TFormatExportu iFormat);
