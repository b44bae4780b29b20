#pragma once
// The pages of the main window as data: caption, tag, grid, and the designed columns of each grid.
#include <QString>
#include <vector>

struct TStlpecZalozky {
    QString Pole;
    QString Titulok;
    int Sirka = -1;          // -1: the grid's default width for the field
    char Zarovnanie = 0;     // 'c' centred, 'r' right, 0 the field's own
    bool Prisposobit = false;  // takes a share of spare width when the grid fits its width
};

// What a page's rows stand for, which decides what Enter and a double click on a row ask for.
enum class TRolaStrany {
    Zaznamy,    // records: both ask for the record's detail when the row names one
    Dokumenty,  // documents or attachments: a double click asks for the file instead
    Ukony,      // acts and whole tables: the detail is asked for also when a row names no record
};

struct TZalozkaOkna {
    const char* Meno;        // tsDokumenty
    const char* Popis;       // "Dokumenty"
    int Tag;                 // the view shown is Tag + 1; 100 for the all-data page
    const char* Grid;        // gr3
    const char* Stlpce;      // "FIELD|Caption|width[|flags];…", width "def" for the default
    TRolaStrany Rola = TRolaStrany::Zaznamy;
};

inline constexpr int PocetZalozieOkna = 23;
extern const TZalozkaOkna ZalozkyOkna[PocetZalozieOkna];
inline constexpr int TagVsetkychUdajov = 100;
// The related-cases grid on the "Spisy" page (view 1).
extern const TZalozkaOkna SuvisiaceSpisy;

std::vector<TStlpecZalozky> StlpceZalozky(const char* iSpecifikacia);
