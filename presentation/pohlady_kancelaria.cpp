// The office's own records of a case: cash book, diary, notice board, visits and calls, business trips.
#include "presentation/pohlady_stavitelia.h"

#include <array>

namespace kalden::pohlady {

namespace {

// Fields of one store table resolved by name, in the order given.
template <std::size_t N>
std::array<const TField*, N> polia(const TZdroj& iZdroj, const char* const (&iNazvy)[N])
{
    std::array<const TField*, N> p{};
    for (std::size_t i = 0; i < N; ++i) p[i] = iZdroj.Pole(iNazvy[i]);
    return p;
}

} // namespace

void PohladPokladne(TPlnenie& p)
{
    const TZdroj pokladna(p.Data, "POKLADNA");
    // The view's columns, each read from its own column but POKLADNA, OPERACIA and SUMA_SPECIAL.
    static const char* const Stlpce[] = {"DATUM",        "DATUM_ZAUCTOVANIA", "DRUH_DOKLADU", "DOKLAD_CISLO",
                                         "OPERACIA_TEXT", "POPIS",            "SADZBA_DPH",   "PRIJEM_ZAKLAD",
                                         "PRIJEM_DPH",   "PRIJEM",            "VYDAJ_ZAKLAD", "VYDAJ_DPH",
                                         "VYDAJ",        "OSTATNE"};
    const auto s = polia(pokladna, Stlpce);
    const TField* zobrazit = pokladna.Pole("ZOBRAZIT");
    PreZaznamySpisu(pokladna, "SPIS", p.Spis, [&](qint64 j, int r) {
        const THodnota z = pokladna.Hodnota(zobrazit, r);
        if (!z.JeNull() && !Pravda(z)) return;  // hidden on purpose
        p.Riadky.Pridaj(j, "POKLADNA", j,
                        {{s[0], r}, {s[1], r}, {s[2], r}, {s[3], r}, {s[4], r}, {s[5], r}, {s[6], r}, {s[7], r},
                         {s[8], r}, {s[9], r}, {s[10], r}, {s[11], r}, {s[12], r}, {s[13], r}});
    });
}

void PohladDennika(TPlnenie& p)
{
    const TZdroj dennik(p.Data, "DENNIK");
    TPopisy uzivatelia(p.Data, "UZIVATELIA");
    const THodnota cislo = CisloSpisu(p);
    static const char* const Stlpce[] = {"DATUM", "PREDMET", "VYBAVUJE", "VYBAVENE_DATUM", "VYBAVENE", "POZNAMKA"};
    const auto s = polia(dennik, Stlpce);
    PreZaznamySpisu(dennik, "SPIS", p.Spis, [&](qint64 j, int r) {
        p.Riadky.Pridaj(j, "DENNIK", j,
                        {{s[0], r}, {s[1], r}, uzivatelia({s[2], r}), {s[3], r}, AnoNie({s[4], r}), {s[5], r}, cislo});
    });
}

void PohladNastenky(TPlnenie& p)
{
    const TZdroj nastenka(p.Data, "NASTENKA");
    TPopisy adresar(p.Data, "ADRESAR");
    const THodnota cislo = CisloSpisu(p);
    static const char* const Stlpce[] = {"DATUM", "POVINNY", "PREDMET", "SPRACOVANA"};
    const auto s = polia(nastenka, Stlpce);
    const TZaznamy zoznam = Zaznamy(nastenka, "SPISY", p.Spis);
    adresar.Priprav(*s[1], zoznam.Riadky);
    PreZaznamy(zoznam, [&](qint64 j, int r) {
        const THodnota spracovana = Pravda({s[3], r}) ? THodnota("S") : THodnota();
        p.Riadky.Pridaj(j, "NASTENKA", j, {{s[0], r}, cislo, adresar({s[1], r}), {s[2], r}, spracovana});
    });
}

void PohladNavstev(TPlnenie& p)
{
    const TZdroj navstevy(p.Data, "ADRESAR_NAVSTEVY");
    TPopisy adresar(p.Data, "ADRESAR"), uzivatelia(p.Data, "UZIVATELIA");
    const TKody typy("adresar_navstevy_typ");
    static const char* const Stlpce[] = {"DATUM_OD", "DATUM_DO", "TYP", "ADRESAR", "OBSAH", "UZIVATEL", "PRIDANE"};
    const auto s = polia(navstevy, Stlpce);
    const TZaznamy zoznam = Zaznamy(navstevy, "SPISY", p.Spis);
    adresar.Priprav(*s[3], zoznam.Riadky);
    PreZaznamy(zoznam, [&](qint64 j, int r) {
        p.Riadky.Pridaj(j, "ADRESAR_NAVSTEVY", j,
                        {{s[0], r}, {s[1], r}, typy({s[2], r}), adresar({s[3], r}), {s[4], r}, uzivatelia({s[5], r}),
                         {s[6], r}});
    });
}

void PohladCiest(TPlnenie& p)
{
    const TZdroj linky(p.Data, "JAZDY_SPISY"), jazdy(p.Data, "JAZDY");
    const TField* jazda = linky.Pole("JAZDA");
    const TField* suma = linky.Pole("SUMA");
    static const char* const Stlpce[] = {"DATUM", "UCEL", "VODIC"};
    const auto s = polia(jazdy, Stlpce);
    PreZaznamySpisu(linky, "SPIS", p.Spis, [&](qint64 j, int r) {
        // A link without a trip is listed with its expenses and stands for no record.
        const qint64 jj = IdOdkazu(linky.Hodnota(jazda, r));
        const int rj = jj ? jazdy.Riadok(jj) : -1;
        p.Riadky.Pridaj(j, jj ? "JAZDY" : "", jj,
                        {jazdy.Hodnota(s[0], rj), jazdy.Hodnota(s[1], rj), jazdy.Hodnota(s[2], rj),
                         linky.Hodnota(suma, r)});
    });
}

} // namespace kalden::pohlady
