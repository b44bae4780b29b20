#pragma once
// Tab views: how one case of the loaded transfer is arranged into the memory tables of the main
// window's tabs. A view is numbered; each redefines its table from its fields and appends one row per
// shown record. Every row names the transfer record behind it in the hidden fields JEDIN,
// DETAIL_TABULKA and DETAIL_JEDIN, which the record commands open.
#include "dataset/mem_table.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <span>
#include <vector>

class TViewerData;
namespace kalden::pohlady {
struct TPlnenie;
}

// Characters a string field of a view holds; longer texts are cut.
inline constexpr int DlzkaTextuPohladu = 1000;

// How a grid column lays out its cells: as its field does, centred, or to the right.
enum class TZarovnanie : char { Pola, Stred, Vpravo };

// One field of a view: what the memory table defines and, when the page's grid shows it, its column.
struct TStlpecPohladu {
    const char* Pole;
    char Typ;                      // I 64-bit integer, F floating point, D date, T date and time,
                                   // B Boolean, M memo, anything else (S) a string
    const char* Titulok = nullptr; // the grid column's caption (UTF-8); nullptr: not in the grid
    int Sirka = -1;                // designed width in pixels; -1 the grid's default for the field
    TZarovnanie Zarovnanie = TZarovnanie::Pola;
    bool Prisposobit = false; // takes a share of spare width when the grid fits its width
    int Velkost = 0;          // characters of a string field; 0: DlzkaTextuPohladu
};

// The hidden fields every view table begins with, before the view's own.
inline constexpr TStlpecPohladu PevnePolaPohladu[] = {{"JEDIN", 'I'}, {"DETAIL_TABULKA", 'S'}, {"DETAIL_JEDIN", 'I'}};

// One view: the main window's table and tab it fills, its fields, and the builder that appends its rows,
// each row's cells in the order of the fields. The grid of the tab shows the fields with a caption,
// in the same order.
struct TPohlad {
    const char* Tabulka; // "mt3"
    const char* Zalozka; // "tsDokumenty"
    int Tag;             // the area tab's tag; 0 for the case list and the related cases
    std::span<const TStlpecPohladu> Stlpce;
    void (*Napln)(kalden::pohlady::TPlnenie&);
};
inline constexpr int PocetPohladov = 23;
// Each view is defined next to its builder.
extern const TPohlad* const Pohlady[PocetPohladov];

// Fills view iPohlad (0 to 22) for the case iSpis (0 for none) into iTabulka: redefines the table,
// appends the rows and moves to the first one. Grid updates are held back meanwhile and released also
// when the builder fails. A number outside 0..22 leaves the table as it is. A link without an id stands
// for no record. Errors are not caught: a value that does not fit its field raises EConvertError,
// which callers show like any other EKalden.
void NaplnPohlad(int iPohlad, TViewerData& iData, qint64 iSpis, TMemTable& iTabulka);

// Closes iTabulka, drops its fields and defines the fixed fields and those of iStlpce in order; opens
// it empty, applies the display settings and hides the fixed fields.
void DefinujPohlad(TMemTable& iTabulka, std::span<const TStlpecPohladu> iStlpce);
// The same from a compact specification "NAME:letter;..." (letters as TStlpecPohladu::Typ).
void DefinujPohlad(TMemTable& iTabulka, const QString& iSpecifikacia);

// JEDIN values of the records of the store table iTabulka, in table order; with iStlpec given, only
// records whose iStlpec is not Null and equals iHodnota as a 64-bit integer.
std::vector<qint64> ZoznamJedin(const TViewerData& iData, const QString& iTabulka, const QString& iStlpec,
                                qint64 iHodnota);

// Appends a row: the three fixed fields, then each named field set to its value unless the value is
// Null or Empty. Texts longer than a string field are cut to its size.
void PridajRiadok(TMemTable& iTabulka, qint64 iJedin, const QString& iDetailTabulka, qint64 iDetailJedin,
                  const QStringList& iStlpce, const QVariantList& iHodnoty);

// In which tables the source record of an act of a given type may lie, tried in this order.
struct TTypUkonu {
    const char* Kod;
    const char* Tabulka;
};
inline constexpr int PocetTypovUkonov = 22;
extern const TTypUkonu TypyUkonov[PocetTypovUkonov];

// The record an act stands for: its source document when that exists, else the first table of the
// act type (trimmed, case counts) that holds the source id. False when neither applies.
bool ZdrojUkonu(const TViewerData& iData, const QString& iTyp, qint64 iZdroj, qint64 iDokument, QString& oTabulka,
                qint64& oJedin);
