// Incoming post and outgoing post (envelopes) of a case.
#include "presentation/pohlady_stavitelia.h"

#include "dataset/mapa_jedin.h"
#include "transfer/utf8.h"

#include <array>
#include <string>

namespace kalden::pohlady {

namespace {

// The fields of view 4, in the order of each row's cells.
constexpr TStlpecPohladu StlpceDoslejPosty[] = {
    {"CISLO", 'I', "Číslo", 33},
    {"DATUM", 'D', "Dátum", 80, TZarovnanie::Stred},
    {"ODOSIELATEL", 'S', "Odosielateľ", 337, TZarovnanie::Pola, true},
    {"PREDMET", 'S', "Predmet", 286, TZarovnanie::Pola, true},
};

void naplnDoslejPosty(TPlnenie& p)
{
    const TZdroj linky(p.Data, "POSTA_SPISY"), posta(p.Data, "POSTA");
    TPopisy adresar(p.Data, "ADRESAR");
    const TField* linkPosta = linky.Pole("POSTA");
    const TField* cislo = linky.Pole("CISLO");
    const TField* datum = posta.Pole("DATUM");
    const TField* subjekt = posta.Pole("ADRESAR");
    const TField* nazov = posta.Pole("NAZOV_UPLNY");
    const TField* predmet = posta.Pole("PREDMET");
    const TZaznamy zoznam = Zaznamy(linky, "SPIS", p.Spis);
    // A link without a post item is listed with its own number and stands for no record.
    std::vector<qint64> jediny;
    std::vector<int> riadky;
    for (int r : zoznam.Riadky) {
        jediny.push_back(IdOdkazu(linky.Hodnota(linkPosta, r)));
        riadky.push_back(jediny.back() ? posta.Riadok(jediny.back()) : -1);
    }
    adresar.Priprav(*subjekt, riadky);
    for (std::size_t i = 0; i < zoznam.size(); ++i) {
        const int r = zoznam.Riadky[i];
        const qint64 pj = jediny[i];
        const int rp = riadky[i];
        p.Riadky.Pridaj(zoznam.Jediny[i], pj ? "POSTA" : "", pj,
                        {linky.Hodnota(cislo, r), posta.Hodnota(datum, rp),
                         Prva(adresar(posta.Hodnota(subjekt, rp)), posta.Hodnota(nazov, rp)),
                         posta.Hodnota(predmet, rp)});
    }
}

} // namespace

const TPohlad PohladDoslejPosty = {"mt4", "tsDoslaPosta", 3, StlpceDoslejPosty, naplnDoslejPosty};

namespace {

// The envelopes addressed to a document of the case: an addressee names a document's addressee
// record, which names its document. Links are read as text; a text that is no number counts as 0.
TMapaJedin obalkySpisu(const TPlnenie& p)
{
    const TZdroj dokumenty(p.Data, "DOKUMENTY"), adresati(p.Data, "OBALKY2"), naVedomie(p.Data, "NA_VEDOMIE");
    const TField& spis = *dokumenty.Pole("SPIS");
    // Whether a document belongs to the case: where no id repeats, the record the id finds tells;
    // otherwise any record with that id may, so the case's documents are collected.
    TMapaJedin dokumentySpisu(0);
    if (!dokumenty.Jedinecne())
        for (const qint64 d : Zaznamy(dokumenty, "SPIS", p.Spis).Jediny) dokumentySpisu.Vloz(d, 0);
    const auto jeSpisu = [&](qint64 d) {
        if (!dokumenty.Jedinecne()) return dokumentySpisu.Najdi(d) >= 0;
        const int r = dokumenty.Riadok(d);
        return r >= 0 && !spis.IsNullAt(r) && spis.AsLargeIntAt(r) == p.Spis;
    };
    const TField& obalka = adresati.Tabulka().FieldByName(u"OBALKY");
    const TField* adresat = adresati.Pole("NA_VEDOMIE");
    const TField* dokument = naVedomie.Pole("DOKUMENT");
    // One pass over all addressees instead of one per envelope, a step at a time over all of them, so
    // that the lookups of a step wait on memory together.
    std::vector<int> riadky;
    for (int r = 0; r < adresati.Tabulka().PhysicalCount(); ++r)
        if (!obalka.IsNullAt(r)) riadky.push_back(r);
    std::vector<qint64> jediny(riadky.size());
    for (std::size_t i = 0; i < riadky.size(); ++i)
        jediny[i] = CisloZTextu(adresati.Hodnota(adresat, adresati.RiadokZaznamu(riadky[i])));
    std::vector<int> riadkyAdresatov(riadky.size());
    for (std::size_t i = 0; i < riadky.size(); ++i) riadkyAdresatov[i] = naVedomie.Riadok(jediny[i]);
    for (std::size_t i = 0; i < riadky.size(); ++i)
        jediny[i] = CisloZTextu(naVedomie.Hodnota(dokument, riadkyAdresatov[i]));
    TMapaJedin obalky(64);
    for (std::size_t i = 0; i < riadky.size(); ++i)
        if (jeSpisu(jediny[i])) obalky.Vloz(obalka.AsLargeIntAt(riadky[i]), 0);
    return obalky;
}

// The address lines of an envelope, each trimmed, joined with single spaces, trimmed. Well-formed
// stored texts are joined as bytes: each line is trimmed already, so only the joining blanks of empty
// lines can stand at the ends.
THodnota textAdresy(const std::array<const TField*, 3>& iRiadky, int iRiadok)
{
    std::string text;
    for (const TField* f : iRiadky) {
        const std::string_view utf8 = f->IsTextType() ? f->AsUtf8At(iRiadok) : std::string_view();
        if (!f->IsTextType() || !JePlatneUtf8(utf8)) {
            QStringList riadky;
            for (const TField* g : iRiadky) riadky << g->AsStringAt(iRiadok).trimmed();
            return riadky.join(u' ').trimmed();
        }
        if (f != iRiadky.front()) text.push_back(' ');
        text.append(OrezaneUtf8(utf8));
    }
    const std::size_t od = text.find_first_not_of(' ');
    if (od == std::string::npos) return {};
    return QByteArray(text.data() + od, qsizetype(text.find_last_not_of(' ') + 1 - od));
}

} // namespace

namespace {

// The fields of view 6, in the order of each row's cells.
constexpr TStlpecPohladu StlpceOdoslanejPosty[] = {
    {"CISLO_BALICKA", 'S', "Č. balíčka", 54},
    {"DATUM_ODOSLANIA", 'D', "Dátum", 63},
    {"CIAROVY_KOD", 'S', "Čiarový kód", 83, TZarovnanie::Stred},
    {"ADRESAT", 'S', "Adresát", 176, TZarovnanie::Pola, true},
    {"POPIS_OBALKY", 'S', "Popis obálky", 155, TZarovnanie::Pola, true},
    {"DRUH_ZASIELKY", 'S', "Druh zásielky", 120, TZarovnanie::Pola, true},
    {"DATUM_DORUCENIA", 'D', "Doručené", 63, TZarovnanie::Vpravo},
    {"ZASIELKA_VRATENA", 'D', "Vrátené", 63, TZarovnanie::Vpravo},
    {"DORUCENKA_POZNAMKA", 'S', "Poznámka z doručenky", 120, TZarovnanie::Pola, true},
    {"CENA", 'F', "Cena", 37},
    {"BOOKED", 'S', "Zaúčt.", 36},
};

void naplnOdoslanejPosty(TPlnenie& p)
{
    const TMapaJedin obalkySpisu = kalden::pohlady::obalkySpisu(p);
    const TZdroj obalky(p.Data, "OBALKY");
    TPopisy adresar(p.Data, "ADRESAR"), druhy(p.Data, "DRUHY_ZASIELOK"), poznamky(p.Data, "DORUCENKA_POZNAMKA");
    const TField* balicek = obalky.Pole("CISLO_BALICKA");
    const TField* odoslana = obalky.Pole("DATUM_ODOSLANIA");
    const TField* kod = obalky.Pole("CIAROVY_KOD");
    const TField* subjekt = obalky.Pole("ADRESAR");
    const TField* popis = obalky.Pole("POPIS_OBALKY");
    const TField* druh = obalky.Pole("DRUH_ZASIELKY");
    const TField* dorucena = obalky.Pole("DATUM_DORUCENIA");
    const TField* vratena = obalky.Pole("ZASIELKA_VRATENA");
    const TField* poznamka = obalky.Pole("DORUCENKA_POZNAMKA");
    const TField* cena = obalky.Pole("CENA");
    const TField* zauctovana = obalky.Pole("ZAUCTOVANA");
    const std::array<const TField*, 3> riadkyAdresy{obalky.Pole("RIADOK1"), obalky.Pole("RIADOK2"),
                                                    obalky.Pole("RIADOK3")};
    if (obalkySpisu.Pocet() == 0) return;
    TZaznamy zoznam = Zaznamy(obalky, nullptr, 0);
    std::size_t k = 0;
    for (std::size_t i = 0; i < zoznam.size(); ++i) {
        if (obalkySpisu.Najdi(zoznam.Jediny[i]) < 0) continue;
        zoznam.Jediny[k] = zoznam.Jediny[i];
        zoznam.Riadky[k++] = zoznam.Riadky[i];
    }
    zoznam.Jediny.resize(k);
    zoznam.Riadky.resize(k);
    adresar.Priprav(*subjekt, zoznam.Riadky);
    druhy.Priprav(*druh, zoznam.Riadky);
    poznamky.Priprav(*poznamka, zoznam.Riadky);
    PreZaznamy(zoznam, [&](qint64 j, int r) {
        // The address lines only when the addressee has no description.
        THodnota adresat = adresar({subjekt, r});
        if (!Vyplnena(adresat)) adresat = Prva({}, textAdresy(riadkyAdresy, r));
        p.Riadky.Pridaj(j, "OBALKY", j,
                        {{balicek, r},
                         {odoslana, r},
                         {kod, r},
                         adresat,
                         {popis, r},
                         druhy({druh, r}),
                         {dorucena, r},
                         {vratena, r},
                         poznamky({poznamka, r}),
                         {cena, r},
                         AnoNie({zauctovana, r})});
    });
}

} // namespace

const TPohlad PohladOdoslanejPosty = {"mtOdoslanaPosta", "tsOdoslanaPosta", 5, StlpceOdoslanejPosty,
                                      naplnOdoslanejPosty};

} // namespace kalden::pohlady
