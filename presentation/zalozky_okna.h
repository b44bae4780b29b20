#pragma once
// The pages of the main window as data: caption, tag, grid, the view the grid shows and the page's role.
// A grid's columns are its view's fields that have a caption.
#include "presentation/pohlady.h"

#include <QString>
#include <vector>

struct TStlpecZalozky {
    QString Pole;
    QString Titulok;
    int Sirka = -1; // -1: the grid's default width for the field
    TZarovnanie Zarovnanie = TZarovnanie::Pola;
    bool Prisposobit = false; // takes a share of spare width when the grid fits its width
};

// What a page's rows stand for, which decides what Enter and a double click on a row ask for.
enum class TRolaStrany {
    Zaznamy,   // records: both ask for the record's detail when the row names one
    Dokumenty, // documents or attachments: a double click asks for the file instead
    Ukony,     // acts and whole tables: the detail is asked for also when a row names no record
};

struct TZalozkaOkna {
    const char* Meno;  // tsDokumenty
    const char* Popis; // "Dokumenty"
    int Tag;           // the area tab's tag; 0 for "Spisy", 100 for the all-data page
    const char* Grid;  // gr3
    int Pohlad;        // the view its grid shows (NaplnPohlad); -1 for the all-data page
    TRolaStrany Rola = TRolaStrany::Zaznamy;
};

inline constexpr int PocetZalozieOkna = 23;
extern const TZalozkaOkna ZalozkyOkna[PocetZalozieOkna];
inline constexpr int TagVsetkychUdajov = 100;
// The related-cases grid on the "Spisy" page (view 1).
extern const TZalozkaOkna SuvisiaceSpisy;

// The grid columns of a page: the fields of its view that have a caption, in the view's order.
std::vector<TStlpecZalozky> StlpceZalozky(const TZalozkaOkna& iZalozka);
