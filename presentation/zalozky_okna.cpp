/*
 * Holds the main window's pages and the related-cases grid as constant data, and turns a page's
 * view into its grid columns. StlpceZalozky looks up the view in Pohlady by the page's Pohlad
 * index and keeps only the fields that have a caption, so the all-data page, whose Pohlad is -1,
 * gets no columns here.
 */
#include "presentation/zalozky_okna.h"

// Tags run 0 to 21 in row order. Views run 0, then 2 to 22, because view 1 belongs to
// SuvisiaceSpisy. The all-data page has tag TagVsetkychUdajov and no view (-1).
const TZalozkaOkna ZalozkyOkna[PocetZalozieOkna] = {
    {"tsSpisy", "Spisy", 0, "gr1", 0},
    {"tsDokumenty", "Dokumenty", 1, "gr3", 2, TRolaStrany::Dokumenty},
    {"tsPokladna", "Vyúčtovanie Ex", 2, "gr9", 3},
    {"tsDoslaPosta", "Došlá pošta", 3, "gr4", 4},
    {"tsUPVSPrijate", "ÚPVS - prijaté", 4, "grUPVSPrijate", 5},
    {"tsOdoslanaPosta", "Odoslaná pošta", 5, "grOdoslanaPosta", 6},
    {"tsUPVSOdoslane", "ÚPVS - odoslané", 6, "grUPVSOdoslane", 7},
    {"tsEmailPrijate", "e-mail - prijaté", 7, "grEmailPrijate", 8},
    {"tsEmailOdoslane", "e-mail - odoslané", 8, "grEmailOdoslane", 9},
    {"tsSMS", "SMS správy", 9, "grSMS", 10},
    {"tsDennikUloh", "Denník", 10, "gr7", 11},
    {"tsUkony", "Úkony", 11, "grUkony", 12, TRolaStrany::Ukony},
    {"tsNastenka", "Nástenka", 12, "grNastenka", 13},
    {"tsNavstevy", "Návštevy a telefonáty", 13, "grNavstevy", 14},
    {"tsPovinni", "Povinní", 14, "gr6_1", 15},
    {"tsOpravneni", "Oprávnení", 15, "gr6", 16},
    {"tsExekucneTituly", "Exekučné tituly", 16, "gr2", 17},
    {"tsRozhodnutiaSudov", "Súdne rozhodnutia", 17, "grRozhodnutiaSudov", 18},
    {"tsSplatkovyKalendar", "Splátkový kalendár", 18, "gr8", 19},
    {"tsPracovneCesty", "Pracovné cesty", 19, "gr5", 20},
    {"tsMajetok", "Exekvovaný majetok", 20, "gr10", 21},
    {"tsPrilohy", "Prílohy", 21, "gr12", 22, TRolaStrany::Dokumenty},
    {"tsVsetko", "Všetky údaje", TagVsetkychUdajov, "grVsetko", -1, TRolaStrany::Ukony},
};

// Shares the Spisy page's name, caption and tag, but has its own grid and shows view 1.
const TZalozkaOkna SuvisiaceSpisy = {"tsSpisy", "Spisy", 0, "grSuvisiaceSpisy", 1};

std::vector<TStlpecZalozky> StlpceZalozky(const TZalozkaOkna& iZalozka)
{
    std::vector<TStlpecZalozky> stlpce;
    // A view index outside Pohlady, such as the all-data page's -1, yields an empty list instead
    // of a read past the array.
    if (iZalozka.Pohlad < 0 || iZalozka.Pohlad >= PocetPohladov) return stlpce;
    for (const TStlpecPohladu& s : Pohlady[iZalozka.Pohlad]->Stlpce) {
        // A field with no caption stays out of the grid. Field names are read as Latin-1 and
        // captions as UTF-8.
        if (!s.Titulok) continue;
        stlpce.push_back(
            {QString::fromLatin1(s.Pole), QString::fromUtf8(s.Titulok), s.Sirka, s.Zarovnanie, s.Prisposobit});
    }
    return stlpce;
}
