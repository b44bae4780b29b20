// The case list, the related cases, and the debtors and creditors of a case.
#include "presentation/pohlady_stavitelia.h"

#include "store/viewer_data.h"

namespace kalden::pohlady {

THodnota CisloSpisu(const TPlnenie& iPlnenie)
{
    const TZdroj spisy(iPlnenie.Data, "SPISY");
    return spisy.Hodnota(spisy.Pole("CISLO_TEXT"), spisy.Riadok(iPlnenie.Spis));
}

namespace {

// The fields of view 0, in the order of each row's cells.
constexpr TStlpecPohladu StlpceSpisov[] = {
    {"SPIS", 'S', "Spis", 80},
    {"AKTUALIZACIA", 'S', "A", 14},
    {"OPRAVNENY", 'S', "Oprávnený", 260, TZarovnanie::Pola, true},
    {"POVINNY", 'S', "Povinný", 260, TZarovnanie::Pola, true},
    {"STAV_EK", 'S', "Stav EK", 120},
    {"UZIVATEL", 'S', "Pridelený", 120},
    {"VYBAVENY", 'B'},
    {"POZNAMKA_SHORT", 'S'},
};

void naplnSpisov(TPlnenie& p)
{
    const TZdroj spisy(p.Data, "SPISY");
    TPopisy adresar(p.Data, "ADRESAR"), stavy(p.Data, "STAVY_EK"), uzivatelia(p.Data, "UZIVATELIA");
    const TField* cislo = spisy.Pole("CISLO_TEXT");
    const TField* aktualizacia = spisy.Pole("AKTUALIZACIA");
    const TField* opravneny = spisy.Pole("OPRAVNENY");
    const TField* povinny = spisy.Pole("POVINNY");
    const TField* stav = spisy.Pole("STAV_EK");
    const TField* prideleny = spisy.Pole("PRIDELENY");
    const TField* vybaveny = spisy.Pole("VYBAVENY");
    const TField* poznamka = spisy.Pole("POZNAMKA_SHORT");
    const TZaznamy vsetky = Zaznamy(spisy, nullptr, 0);
    adresar.Priprav(*opravneny, vsetky.Riadky);
    adresar.Priprav(*povinny, vsetky.Riadky);
    for (std::size_t i = 0; i < vsetky.size(); ++i) {
        const qint64 j = vsetky.Jediny[i];
        const int r = vsetky.Riadky[i];
        // The column holds an integer code: any value other than Null and 0 marks the case.
        const THodnota a = Pravda({aktualizacia, r}) ? THodnota("A") : THodnota();
        p.Riadky.Pridaj(j, "SPISY", j,
                        {{cislo, r},
                         a,
                         adresar({opravneny, r}),
                         adresar({povinny, r}),
                         stavy({stav, r}),
                         uzivatelia({prideleny, r}),
                         {vybaveny, r},
                         {poznamka, r}});
    }
}

} // namespace

const TPohlad PohladSpisov = {"mt1", "tsSpisy", 0, StlpceSpisov, naplnSpisov};

namespace {

// The fields of view 1, in the order of each row's cells.
constexpr TStlpecPohladu StlpceSuvisiacich[] = {
    {"CISLO_TEXT", 'S', "Spis č.", 76},
    {"NAZOV_UPLNY", 'S', "Oprávnený", 30, TZarovnanie::Pola, true},
};

void naplnSuvisiacich(TPlnenie& p)
{
    const TMemTable& suvisiace = p.Data.Suvisiace();
    const TField& jedin = suvisiace.FieldByName(u"JEDIN");
    const TField& cislo = suvisiace.FieldByName(u"CISLO_TEXT");
    // The related-case records carry no name.
    for (int r = 0; r < suvisiace.PhysicalCount(); ++r)
        p.Riadky.Pridaj(jedin.AsLargeIntAt(r), {}, 0, {{&cislo, r}, {}});
}

} // namespace

const TPohlad PohladSuvisiacich = {"mtSuvisiaceSpisy", "tsSpisy", 0, StlpceSuvisiacich, naplnSuvisiacich};

namespace {

// A party link opens the subject it names; a link without a subject opens the link record itself.
void pohladUcastnikov(TPlnenie& p, const char* iTabulka)
{
    const TZdroj linky(p.Data, iTabulka);
    TPopisy adresar(p.Data, "ADRESAR");
    const TField* subjekt = linky.Pole("ADRESAR");
    const TZaznamy zoznam = Zaznamy(linky, "SPIS", p.Spis);
    adresar.Priprav(*subjekt, zoznam.Riadky);
    PreZaznamy(zoznam, [&](qint64 j, int r) {
        const THodnota a = linky.Hodnota(subjekt, r);
        if (a.JeNull()) p.Riadky.Pridaj(j, iTabulka, j, {{}});
        else p.Riadky.Pridaj(j, "ADRESAR", a.Cislo(), {adresar(a)});
    });
}

} // namespace

namespace {

// The fields of view 15, in the order of each row's cells.
constexpr TStlpecPohladu StlpcePovinnych[] = {
    {"NAZOV", 'S', "Povinný", 731, TZarovnanie::Pola, true},
};

void naplnPovinnych(TPlnenie& p)
{
    pohladUcastnikov(p, "SPISY_POV");
}

} // namespace

const TPohlad PohladPovinnych = {"mt6_1", "tsPovinni", 14, StlpcePovinnych, naplnPovinnych};

namespace {

// The fields of view 16, in the order of each row's cells.
constexpr TStlpecPohladu StlpceOpravnenych[] = {
    {"NAZOV", 'S', "Oprávnený", 731, TZarovnanie::Pola, true},
};

void naplnOpravnenych(TPlnenie& p)
{
    pohladUcastnikov(p, "SPISY_OPR");
}

} // namespace

const TPohlad PohladOpravnenych = {"mt6", "tsOpravneni", 15, StlpceOpravnenych, naplnOpravnenych};

} // namespace kalden::pohlady
