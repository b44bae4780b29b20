// The office's own records of a case: cash book, diary, notice board, visits and calls, business trips.
#include "presentation/pohlady_stavitelia.h"

#include <array>

namespace kalden::pohlady {

namespace {

// Fields of one store table resolved by name, in the order given.
template <std::size_t N> std::array<const TField*, N> polia(const TZdroj& iZdroj, const char* const (&iNazvy)[N])
{
    // Every slot starts null and is then overwritten by the lookup of the name at the same index,
    // so p[i] is the field named iNazvy[i].
    std::array<const TField*, N> p{};
    for (std::size_t i = 0; i < N; ++i) p[i] = iZdroj.Pole(iNazvy[i]);
    return p;
}

} // namespace

namespace {

// The fields of view 3, in the order of each row's cells.
constexpr TStlpecPohladu StlpcePokladne[] = {
    {"DATUM", 'D', "Dátum", 70, TZarovnanie::Stred},
    {"DATUM_ZAUCTOVANIA", 'D', "Dátum zauč.", 70, TZarovnanie::Stred},
    {"POKLADNA", 'S', "#", 47, TZarovnanie::Stred},
    {"DOKLAD_CISLO", 'S', "Doklad č.", 55},
    {"OPERACIA", 'S', "Operácia", 68, TZarovnanie::Pola, true},
    {"POPIS", 'S', "Popis", 65, TZarovnanie::Pola, true},
    {"SADZBA_DPH", 'F', "DPH %", 40, TZarovnanie::Stred},
    {"PRIJEM_ZAKLAD", 'F', "Príjem základ", 70},
    {"PRIJEM_DPH", 'F', "Príjem DPH", 70},
    {"PRIJEM", 'F', "Príjem", 70},
    {"VYDAJ_ZAKLAD", 'F', "Výdaj základ", 70},
    {"VYDAJ_DPH", 'F', "Výdaj DPH", 70},
    {"VYDAJ", 'F', "Výdaj", 70},
    {"SUMA_SPECIAL", 'F', "Ostatné", 70},
};

// Lists the cash-book records of the case p.Spis, one row each, skipping those marked not to be
// shown. The 14 names of Stlpce feed the 14 cells in the order of StlpcePokladne, so the two
// arrays must change together.
void naplnPokladne(TPlnenie& p)
{
    const TZdroj pokladna(p.Data, "POKLADNA");
    // The view's columns, each read from its own column but POKLADNA, OPERACIA and SUMA_SPECIAL.
    static const char* const Stlpce[] = {
        "DATUM",         "DATUM_ZAUCTOVANIA", "DRUH_DOKLADU", "DOKLAD_CISLO", "OPERACIA_TEXT", "POPIS", "SADZBA_DPH",
        "PRIJEM_ZAKLAD", "PRIJEM_DPH",        "PRIJEM",       "VYDAJ_ZAKLAD", "VYDAJ_DPH",     "VYDAJ", "OSTATNE"};
    const auto s = polia(pokladna, Stlpce);
    const TField* zobrazit = pokladna.Pole("ZOBRAZIT");
    // The callback gets each record's id j and its row r in the store table.
    PreZaznamySpisu(pokladna, "SPIS", p.Spis, [&](qint64 j, int r) {
        // Only a stored false hides a record: a Null ZOBRAZIT counts as shown, so Null and true
        // both list the row and only a non-null false returns early.
        const THodnota z = pokladna.Hodnota(zobrazit, r);
        if (!z.JeNull() && !Pravda(z)) return; // hidden on purpose
        // The row is keyed by the record's own id and opens that same POKLADNA record. Each cell
        // is read from field s[k] at row r.
        p.Riadky.Pridaj(j, "POKLADNA", j,
                        {{s[0], r},
                         {s[1], r},
                         {s[2], r},
                         {s[3], r},
                         {s[4], r},
                         {s[5], r},
                         {s[6], r},
                         {s[7], r},
                         {s[8], r},
                         {s[9], r},
                         {s[10], r},
                         {s[11], r},
                         {s[12], r},
                         {s[13], r}});
    });
}

} // namespace

// Each view pairs its column table with its fill function. The number here is one less than the
// view number its column comment gives, as in every view of these files.
const TPohlad PohladPokladne = {"mt9", "tsPokladna", 2, StlpcePokladne, naplnPokladne};

namespace {

// The fields of view 11, in the order of each row's cells.
constexpr TStlpecPohladu StlpceDennika[] = {
    {"DATUM", 'D', "Dátum", 67, TZarovnanie::Stred},
    {"PREDMET", 'S', "Predmet", 359, TZarovnanie::Pola, true},
    {"UZIVATEL", 'S', "Vybavuje", 244, TZarovnanie::Pola, true},
    {"VYBAVENE_DATUM", 'D', "Vybavené", 67, TZarovnanie::Stred},
    {"VYBAVENE", 'S'},
    {"POZNAMKA", 'M'},
    {"CISLO_TEXT", 'S'},
};

// Lists the diary entries of the case. The fill reads six fields and adds the case number as the
// seventh cell, the one CISLO_TEXT names.
void naplnDennika(TPlnenie& p)
{
    const TZdroj dennik(p.Data, "DENNIK");
    TPopisy uzivatelia(p.Data, "UZIVATELIA");
    // Read once before the loop, so every row carries the same case number.
    const THodnota cislo = CisloSpisu(p);
    static const char* const Stlpce[] = {"DATUM", "PREDMET", "VYBAVUJE", "VYBAVENE_DATUM", "VYBAVENE", "POZNAMKA"};
    const auto s = polia(dennik, Stlpce);
    PreZaznamySpisu(dennik, "SPIS", p.Spis, [&](qint64 j, int r) {
        // VYBAVUJE is shown in the UZIVATEL cell as the user's description from UZIVATELIA, and
        // VYBAVENE goes through AnoNie before it reaches its cell.
        p.Riadky.Pridaj(j, "DENNIK", j,
                        {{s[0], r}, {s[1], r}, uzivatelia({s[2], r}), {s[3], r}, AnoNie({s[4], r}), {s[5], r}, cislo});
    });
}

} // namespace

const TPohlad PohladDennika = {"mt7", "tsDennikUloh", 10, StlpceDennika, naplnDennika};

namespace {

// The fields of view 13, in the order of each row's cells.
constexpr TStlpecPohladu StlpceNastenky[] = {
    {"DATUM", 'T', "Dátum, čas", 111},
    {"CISLO_TEXT", 'S', "Spis číslo", -1},
    {"POVINNY_TEXT", 'S', "Povinný", 332, TZarovnanie::Pola, true},
    {"PREDMET", 'S', "Predmet", 335, TZarovnanie::Pola, true},
    {"SPRACOVANA", 'S', "S", 17},
};

// Lists the notice-board entries of the case, which this table ties to it through SPISY rather
// than SPIS. The case number fills the second cell of every row.
void naplnNastenky(TPlnenie& p)
{
    const TZdroj nastenka(p.Data, "NASTENKA");
    TPopisy adresar(p.Data, "ADRESAR");
    const THodnota cislo = CisloSpisu(p);
    static const char* const Stlpce[] = {"DATUM", "POVINNY", "PREDMET", "SPRACOVANA"};
    const auto s = polia(nastenka, Stlpce);
    const TZaznamy zoznam = Zaznamy(nastenka, "SPISY", p.Spis);
    // The descriptions of all POVINNY addressees are prepared for the listed rows at once, before
    // the per-row lookups in the loop use them.
    adresar.Priprav(*s[1], zoznam.Riadky);
    PreZaznamy(zoznam, [&](qint64 j, int r) {
        // A true SPRACOVANA shows as the letter S; anything else leaves the cell empty.
        const THodnota spracovana = Pravda({s[3], r}) ? THodnota("S") : THodnota();
        p.Riadky.Pridaj(j, "NASTENKA", j, {{s[0], r}, cislo, adresar({s[1], r}), {s[2], r}, spracovana});
    });
}

} // namespace

const TPohlad PohladNastenky = {"mtNastenka", "tsNastenka", 12, StlpceNastenky, naplnNastenky};

namespace {

// The fields of view 14, in the order of each row's cells.
constexpr TStlpecPohladu StlpceNavstev[] = {
    {"DATUM_OD", 'T', "Dátum, čas od", 110, TZarovnanie::Stred},
    {"DATUM_DO", 'T', "Dátum, čas do", 110, TZarovnanie::Stred},
    {"TYP", 'S', "Typ", 87, TZarovnanie::Stred},
    {"NAZOV_UPLNY", 'S', "Kontakt", 167, TZarovnanie::Pola, true},
    {"OBSAH", 'S', "Obsah", 137, TZarovnanie::Pola, true},
    {"UZIVATEL", 'S', "Vybavoval", 116},
    {"PRIDANE", 'T', "Zaevidované", 110, TZarovnanie::Stred},
};

// Lists the visits and calls of the case. TYP is shown through the codes adresar_navstevy_typ, the
// contact through its ADRESAR description (prepared in one batch), and the user through
// UZIVATELIA.
void naplnNavstev(TPlnenie& p)
{
    const TZdroj navstevy(p.Data, "ADRESAR_NAVSTEVY");
    TPopisy adresar(p.Data, "ADRESAR"), uzivatelia(p.Data, "UZIVATELIA");
    const TKody typy("adresar_navstevy_typ");
    static const char* const Stlpce[] = {"DATUM_OD", "DATUM_DO", "TYP", "ADRESAR", "OBSAH", "UZIVATEL", "PRIDANE"};
    const auto s = polia(navstevy, Stlpce);
    const TZaznamy zoznam = Zaznamy(navstevy, "SPISY", p.Spis);
    adresar.Priprav(*s[3], zoznam.Riadky);
    PreZaznamy(zoznam, [&](qint64 j, int r) {
        p.Riadky.Pridaj(
            j, "ADRESAR_NAVSTEVY", j,
            {{s[0], r}, {s[1], r}, typy({s[2], r}), adresar({s[3], r}), {s[4], r}, uzivatelia({s[5], r}), {s[6], r}});
    });
}

} // namespace

const TPohlad PohladNavstev = {"mtNavstevy", "tsNavstevy", 13, StlpceNavstev, naplnNavstev};

namespace {

// The fields of view 20, in the order of each row's cells.
constexpr TStlpecPohladu StlpceCiest[] = {
    {"DATUM", 'D', "Dátum", -1},
    {"UCEL", 'S', "Účel", 342, TZarovnanie::Pola, true},
    {"VODIC", 'S', "Vodič", 234, TZarovnanie::Pola, true},
    {"VYDAVKY", 'F', "Výdavky", 88},
};

// Lists the business trips of the case through the link table JAZDY_SPISY. Date, purpose and
// driver come from the linked trip, and the expense sum comes from the link itself.
void naplnCiest(TPlnenie& p)
{
    const TZdroj linky(p.Data, "JAZDY_SPISY"), jazdy(p.Data, "JAZDY");
    const TField* jazda = linky.Pole("JAZDA");
    const TField* suma = linky.Pole("SUMA");
    static const char* const Stlpce[] = {"DATUM", "UCEL", "VODIC"};
    const auto s = polia(jazdy, Stlpce);
    PreZaznamySpisu(linky, "SPIS", p.Spis, [&](qint64 j, int r) {
        // A link without a trip is listed with its expenses and stands for no record.
        const qint64 jj = IdOdkazu(linky.Hodnota(jazda, r));
        // rj is -1 when the link names no trip, so no trip row is looked up for id 0.
        const int rj = jj ? jazdy.Riadok(jj) : -1;
        // The row is keyed by the link's id j but opens the trip jj, or no record when jj is 0.
        p.Riadky.Pridaj(
            j, jj ? "JAZDY" : "", jj,
            {jazdy.Hodnota(s[0], rj), jazdy.Hodnota(s[1], rj), jazdy.Hodnota(s[2], rj), linky.Hodnota(suma, r)});
    });
}

} // namespace

const TPohlad PohladCiest = {"mt5", "tsPracovneCesty", 19, StlpceCiest, naplnCiest};

} // namespace kalden::pohlady
