#pragma once
// A transfer table shown as it is (the all-data tab, the list window): the window's own copy of the
// table, optionally only the rows that hold an id in a column, and the decisions for the grid's columns
// over it, kept as data that the grid turns into its columns.
#include "dataset/mem_table.h"
#include "store/zobrazenie_poli.h"

#include <QString>
#include <functional>
#include <vector>

class TViewerData;

// Copies the transfer table iTab (0 to 220, or TabulkaUkonov for the acts overview) into iCiel: the
// source's fields with their display settings and its rows in its order; with a column name, only the
// rows whose column holds iJedin (a null never does). iCiel is redefined, left without sort or filter,
// open and on its first row. A column the source lacks raises EKalden ("Pole … sa nenašlo.").
void NaplnTabulku(const TViewerData& iData, int iTab, TMemTable& iCiel, const QString& iStlpec = {}, qint64 iJedin = 0);

// Default width in pixels of a column over the field.
int SirkaStlpca(const TField& iPole, bool iOdkaz, bool iSubor);

// One grid column as it is set up. Titles are centred and no column sizes its alignment itself.
struct TStlpecTabulky {
    int Pole = -1; // the bound field's index in the memory table
    QString Titulok;
    bool Viditelny = true;                               // JEDIN is bound but hidden
    TDruhZobrazenia Zobrazenie = TDruhZobrazenia::Bezne; // the display handler installed, if any
    int Odkaz = -1;                                      // model table the field refers to, -1 for none
    QString Zaradenie;                                   // code list whose texts the field shows, or empty
    bool ZarovnatVlavo = false; // references and code columns; others keep their type's alignment
    int Sirka = 0;              // pixels
};

// Measures a caption in the grid's font, in pixels.
using TSirkaTextu = std::function<int(const QString&)>;

// The column decisions of a grid over iTabulka, a copy of the transfer table iTab (0 to 220; -1 for a
// table that is no transfer table): installs the fields' display handlers, reference tags and code
// texts, and returns one column per field in field order. Without iSirkaTitulku no width is raised to
// fit its caption.
// Widths are designed pixels scaled by iMierka (MierkaNavrhu of the grid's font).
std::vector<TStlpecTabulky> StlpceTabulky(const TViewerData& iData, TMemTable& iTabulka, int iTab,
                                          const TSirkaTextu& iSirkaTitulku = {}, double iMierka = 1.0);
