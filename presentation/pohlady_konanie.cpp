// The enforcement records of a case: titles, court decisions, instalment calendar, seized property.
#include "presentation/pohlady_stavitelia.h"

namespace kalden::pohlady {

void PohladTitulov(TPlnenie& p)
{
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
        p.Riadky.Pridaj(j, "ROZSUDKY", j,
                        {typy({typ, r}), {datum, r}, subjekty.Hodnota(meno, subjekty.Riadok(vydal)), {cislo, r}});
    });
}

void PohladRozhodnuti(TPlnenie& p)
{
    const TZdroj rozhodnutia(p.Data, "ROZHODNUTIA_SUDOV");
    TPopisy adresar(p.Data, "ADRESAR");
    const auto pole = [&rozhodnutia](const char* iNazov) { return rozhodnutia.Pole(iNazov); };
    const TField *vydane = pole("DATUM_VYDANIA"), *nazov = pole("NAZOV"), *subjekt = pole("ADRESAR");
    const TField *cislo = pole("CISLO"), *er = pole("ER"), *prijate = pole("DATUM_PRIJATIA");
    const TField *pravoplatne = pole("DATUM_PRAVOPLATNOSTI"), *vykonatelne = pole("DATUM_VYKONATELNOSTI");
    const TZaznamy zoznam = Zaznamy(rozhodnutia, "SPISY", p.Spis);
    adresar.Priprav(*subjekt, zoznam.Riadky);
    PreZaznamy(zoznam, [&](qint64 j, int r) {
        p.Riadky.Pridaj(j, "ROZHODNUTIA_SUDOV", j,
                        {{vydane, r}, {nazov, r}, adresar({subjekt, r}), {cislo, r}, {er, r}, {prijate, r},
                         {pravoplatne, r}, {vykonatelne, r}});
    });
}

void PohladKalendara(TPlnenie& p)
{
    const TZdroj kalendar(p.Data, "KALENDAR");
    TPopisy adresar(p.Data, "ADRESAR");
    const TField* cislo = kalendar.Pole("CISLO");
    const TField* datum = kalendar.Pole("DATUM");
    const TField* suma = kalendar.Pole("SUMA");
    const TField* povinny = kalendar.Pole("POVINNY");
    const TZaznamy zoznam = Zaznamy(kalendar, "SPIS", p.Spis);
    adresar.Priprav(*povinny, zoznam.Riadky);
    PreZaznamy(zoznam, [&](qint64 j, int r) {
        p.Riadky.Pridaj(j, "KALENDAR", j, {{cislo, r}, {datum, r}, {suma, r}, adresar({povinny, r})});
    });
}

void PohladMajetku(TPlnenie& p)
{
    const TZdroj predaj(p.Data, "PREDAJ");
    TPopisy uzivatelia(p.Data, "UZIVATELIA");
    const THodnota cisloSpisu = CisloSpisu(p);
    const TField* datum = predaj.Pole("DATUM");
    const TField* nazov = predaj.Pole("NAZOV");
    const TField* vybavuje = predaj.Pole("VYBAVUJE");
    const TField* predane = predaj.Pole("PREDANE");
    PreZaznamySpisu(predaj, "SPIS", p.Spis, [&](qint64 j, int r) {
        // A Boolean written into a string column reads True or False.
        p.Riadky.Pridaj(j, "PREDAJ", j,
                        {{datum, r}, cisloSpisu, {nazov, r}, uzivatelia({vybavuje, r}), {predane, r}});
    });
}

} // namespace kalden::pohlady
