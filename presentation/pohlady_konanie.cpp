// The enforcement records of a case: titles, court decisions, instalment calendar, seized property.
#include "presentation/pohlady_stavitelia.h"

namespace kalden::pohlady {

namespace {

// The fields of view 17, in the order of each row's cells.
constexpr TStlpecPohladu StlpceTitulov[] = {
    {"NAZOV", 'S', "Typ", 129, TZarovnanie::Pola, true},
    {"DATUM", 'D', "Dátum", -1},
    {"VYDAL", 'S', "Vydal", 364, TZarovnanie::Pola, true},
    {"CISLO", 'S', "Číslo", 170},
};

// Lists the enforcement titles of the case. The type is the EX_TIT description of TYP, and the
// issuer cell is MENO of the ADRESAR record that the title's ADRESAR column links to.
void naplnTitulov(TPlnenie& p)
{
    // Two sources: the titles themselves and the address book the issuer's name is read from.
    const TZdroj tituly(p.Data, "ROZSUDKY"), subjekty(p.Data, "ADRESAR");
    TPopisy typy(p.Data, "EX_TIT");
    const TField* typ = tituly.Pole("TYP");
    const TField* datum = tituly.Pole("DATUM");
    const TField* adresar = tituly.Pole("ADRESAR");
    const TField* cislo = tituly.Pole("CISLO");
    const TField* meno = subjekty.Pole("MENO");
    PreZaznamySpisu(tituly, "SPIS", p.Spis, [&](qint64 j, int r) {
        // The issuer is the name of the subject the title names; a title without one asks for record 0.
        const qint64 vydal = IdOdkazu(tituly.Hodnota(adresar, r));
        // The issuer is read directly by row here rather than through a prepared TPopisy.
        p.Riadky.Pridaj(j, "ROZSUDKY", j,
                        {typy({typ, r}), {datum, r}, subjekty.Hodnota(meno, subjekty.Riadok(vydal)), {cislo, r}});
    });
}

} // namespace

const TPohlad PohladTitulov = {"mt2", "tsExekucneTituly", 16, StlpceTitulov, naplnTitulov};

namespace {

// The fields of view 18, in the order of each row's cells.
constexpr TStlpecPohladu StlpceRozhodnuti[] = {
    {"DATUM_VYDANIA", 'D', "Dátum", -1},
    {"NAZOV", 'S', "Názov rozhodnutia", 121, TZarovnanie::Pola, true},
    {"NAZOV_UPLNY", 'S', "Rozhodnutie vydal", 164, TZarovnanie::Pola, true},
    {"CISLO", 'S', "Číslo rozhodnutia", 100, TZarovnanie::Pola, true},
    {"ER", 'S', "Číslo ER rozhodnutia", 100, TZarovnanie::Pola, true},
    {"DATUM_PRIJATIA", 'D', "Prijaté", -1},
    {"DATUM_PRAVOPLATNOSTI", 'D', "Právoplatné", -1},
    {"DATUM_VYKONATELNOSTI", 'D', "Vykonateľné", -1},
};

// Lists the court decisions of the case, tied to it through SPISY. Only the issuing subject is
// replaced by its ADRESAR description; every other cell is the stored field.
void naplnRozhodnuti(TPlnenie& p)
{
    const TZdroj rozhodnutia(p.Data, "ROZHODNUTIA_SUDOV");
    TPopisy adresar(p.Data, "ADRESAR");
    // Shorthand so the eight field lookups fit on a few lines; each resolves one column of
    // ROZHODNUTIA_SUDOV by name.
    const auto pole = [&rozhodnutia](const char* iNazov) { return rozhodnutia.Pole(iNazov); };
    const TField *vydane = pole("DATUM_VYDANIA"), *nazov = pole("NAZOV"), *subjekt = pole("ADRESAR");
    const TField *cislo = pole("CISLO"), *er = pole("ER"), *prijate = pole("DATUM_PRIJATIA");
    const TField *pravoplatne = pole("DATUM_PRAVOPLATNOSTI"), *vykonatelne = pole("DATUM_VYKONATELNOSTI");
    const TZaznamy zoznam = Zaznamy(rozhodnutia, "SPISY", p.Spis);
    // Descriptions of the issuers of all listed decisions are prepared together before the loop
    // reads them one by one.
    adresar.Priprav(*subjekt, zoznam.Riadky);
    PreZaznamy(zoznam, [&](qint64 j, int r) {
        p.Riadky.Pridaj(j, "ROZHODNUTIA_SUDOV", j,
                        {{vydane, r},
                         {nazov, r},
                         adresar({subjekt, r}),
                         {cislo, r},
                         {er, r},
                         {prijate, r},
                         {pravoplatne, r},
                         {vykonatelne, r}});
    });
}

} // namespace

const TPohlad PohladRozhodnuti = {"mtRozhodnutiaSudov", "tsRozhodnutiaSudov", 17, StlpceRozhodnuti, naplnRozhodnuti};

namespace {

// The fields of view 19, in the order of each row's cells.
constexpr TStlpecPohladu StlpceKalendara[] = {
    {"CISLO", 'I', "Predpis č.", 57},
    {"DATUM", 'D', "Splatný dňa", 65, TZarovnanie::Stred},
    {"SUMA", 'F', "Splátka", 92},
    {"NAZOV", 'S', "Povinný", 513, TZarovnanie::Pola, true},
};

// Lists the instalment calendar of the case: number, due date and amount as stored, and the
// obligor POVINNY by its ADRESAR description.
void naplnKalendara(TPlnenie& p)
{
    const TZdroj kalendar(p.Data, "KALENDAR");
    TPopisy adresar(p.Data, "ADRESAR");
    const TField* cislo = kalendar.Pole("CISLO");
    const TField* datum = kalendar.Pole("DATUM");
    const TField* suma = kalendar.Pole("SUMA");
    const TField* povinny = kalendar.Pole("POVINNY");
    // This table ties records to the case through SPIS, while the decisions above use SPISY.
    const TZaznamy zoznam = Zaznamy(kalendar, "SPIS", p.Spis);
    adresar.Priprav(*povinny, zoznam.Riadky);
    PreZaznamy(zoznam, [&](qint64 j, int r) {
        p.Riadky.Pridaj(j, "KALENDAR", j, {{cislo, r}, {datum, r}, {suma, r}, adresar({povinny, r})});
    });
}

} // namespace

const TPohlad PohladKalendara = {"mt8", "tsSplatkovyKalendar", 18, StlpceKalendara, naplnKalendara};

namespace {

// The fields of view 21, in the order of each row's cells.
constexpr TStlpecPohladu StlpceMajetku[] = {
    {"DATUM", 'D', "Predaj od", 70, TZarovnanie::Stred},
    {"CISLO_TEXT", 'S', "Spis", 75},
    {"NAZOV", 'S', "Popis majetku v EK", 452, TZarovnanie::Pola, true},
    {"VYBAVUJE", 'S', "Vybavuje", 207, TZarovnanie::Pola, true},
    {"PREDANE", 'S'},
};

// Lists the property for sale in the case. The case number fills the second cell of every row, and
// VYBAVUJE is shown through UZIVATELIA.
void naplnMajetku(TPlnenie& p)
{
    const TZdroj predaj(p.Data, "PREDAJ");
    TPopisy uzivatelia(p.Data, "UZIVATELIA");
    // Computed once, since every row shares it.
    const THodnota cisloSpisu = CisloSpisu(p);
    const TField* datum = predaj.Pole("DATUM");
    const TField* nazov = predaj.Pole("NAZOV");
    const TField* vybavuje = predaj.Pole("VYBAVUJE");
    const TField* predane = predaj.Pole("PREDANE");
    PreZaznamySpisu(predaj, "SPIS", p.Spis, [&](qint64 j, int r) {
        // A Boolean written into a string column reads True or False.
        p.Riadky.Pridaj(j, "PREDAJ", j, {{datum, r}, cisloSpisu, {nazov, r}, uzivatelia({vybavuje, r}), {predane, r}});
    });
}

} // namespace

const TPohlad PohladMajetku = {"mt10", "tsMajetok", 20, StlpceMajetku, naplnMajetku};

} // namespace kalden::pohlady
