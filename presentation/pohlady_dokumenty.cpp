// The documents and the attachments of a case.
#include "presentation/pohlady_stavitelia.h"

namespace kalden::pohlady {

namespace {

// The fields of view 2, in the order of each row's cells.
constexpr TStlpecPohladu StlpceDokumentov[] = {
    {"PC", 'I', "PČ.", 25},
    {"DATUM", 'D', "Dátum", -1},
    {"NAZOV", 'S', "Adresát", 341, TZarovnanie::Pola, true},
    {"PREDMET", 'S', "Predmet", 307, TZarovnanie::Pola, true},
    {"IS_SIGNED", 'S', "Podpísaný", 56, TZarovnanie::Stred},
    {"CIAROVY_KOD", 'S', "Čiarový kód", 99, TZarovnanie::Stred},
    {"SABLONA", 'S', "Šablóna", 200},
    {"INTERNY", 'B'},
};

// Lists the case's documents by SPIS, then groups signatures and addressees by document in one
// pass each. Addressee and template descriptions are prepared for the created documents' rows
// before the rows are written.
void naplnDokumentov(TPlnenie& p)
{
    const TZdroj dokumenty(p.Data, "DOKUMENTY"), podpisane(p.Data, "DOKUMENTY_SIGNED"), adresati(p.Data, "NA_VEDOMIE");
    const TZaznamy zoznam = Zaznamy(dokumenty, "SPIS", p.Spis);
    // The parents are zoznam.Jediny, so Riadky(i) below takes i, a position in zoznam, and not k.
    const TDeti podpisy(podpisane, "DOKUMENTY", zoznam.Jediny);
    const TDeti adresy(adresati, "DOKUMENT", zoznam.Jediny);
    TPopisy adresar(p.Data, "ADRESAR"), sablony(p.Data, "SABLONY");
    const TField* vytvoril = dokumenty.Pole("VYTVORIL");
    const TField* pc = dokumenty.Pole("PC");
    const TField* datum = dokumenty.Pole("DATUM");
    const TField* urad = dokumenty.Pole("URAD");
    const TField* predmet = dokumenty.Pole("PREDMET");
    const TField* sablona = dokumenty.Pole("SABLONA");
    const TField* interny = dokumenty.Pole("INTERNY");
    const TField* jePodpisany = podpisane.Pole("IS_SIGNED");
    const TField* hlavny = adresati.Pole("HLAVNY");
    const TField* ciarovyKod = adresati.Pole("CIAROVY_KOD");
    // Documents not yet created are left out.
    std::vector<std::size_t> vytvorene;
    std::vector<int> riadky;
    for (std::size_t i = 0; i < zoznam.size(); ++i) {
        if (dokumenty.Hodnota(vytvoril, zoznam.Riadky[i]).JeNull()) continue;
        vytvorene.push_back(i);
        riadky.push_back(zoznam.Riadky[i]);
    }
    // Only the rows that will be written are prepared, and the cells below use the same field and
    // row, so operator() answers them from what was prepared.
    adresar.Priprav(*urad, riadky);
    sablony.Priprav(*sablona, riadky);
    for (std::size_t k = 0; k < vytvorene.size(); ++k) {
        const std::size_t i = vytvorene[k];
        const qint64 j = zoznam.Jediny[i];
        const int r = riadky[k];
        bool podpisany = false;
        // A document counts as signed when any of its signature records is true. Each record is
        // read at the first row holding its JEDIN.
        for (int s : podpisy.Riadky(i)) podpisany = podpisany || Pravda({jePodpisany, podpisane.RiadokZaznamu(s)});
        // The bar code of the last main addressee, even when that one has none.
        THodnota kod;
        // Addressees that are not main leave the code as it is, so with no main addressee it stays
        // Null.
        for (int a : adresy.Riadky(i)) {
            const int ra = adresati.RiadokZaznamu(a);
            if (Pravda({hlavny, ra})) kod = adresati.Hodnota(ciarovyKod, ra);
        }
        // The document id is both JEDIN and DETAIL_JEDIN. The cells follow StlpceDokumentov, so
        // the description of URAD fills NAZOV.
        p.Riadky.Pridaj(j, "DOKUMENTY", j,
                        {{pc, r},
                         {datum, r},
                         adresar({urad, r}),
                         {predmet, r},
                         THodnota(podpisany ? "Áno" : "Nie"),
                         kod,
                         sablony({sablona, r}),
                         {interny, r}});
    }
}

} // namespace

const TPohlad PohladDokumentov = {"mt3", "tsDokumenty", 1, StlpceDokumentov, naplnDokumentov};

namespace {

// The fields of view 22, in the order of each row's cells.
constexpr TStlpecPohladu StlpcePriloh[] = {
    {"DATUM", 'D', "Dátum", 66, TZarovnanie::Stred},
    {"NAZOV_UPLNY", 'S', "Odosielateľ/Adresát", 300, TZarovnanie::Pola, true},
    {"POPIS", 'S', "Popis prílohy", 300, TZarovnanie::Pola, true},
    {"PRILOHY_TYPY", 'S', "Typ prílohy", 200, TZarovnanie::Pola, true},
    {"POCET_SUBOROV", 'I', "Súborov", 50},
};

// One row per attachment named by a link of the case. An attachment linked twice is listed twice,
// and TDeti gives both entries the same group.
void naplnPriloh(TPlnenie& p)
{
    const TZdroj linky(p.Data, "PRILOHY_SPISY"), prilohy(p.Data, "PRILOHY"), subory(p.Data, "PRILOHY_BIN");
    TPopisy adresar(p.Data, "ADRESAR"), typy(p.Data, "PRILOHY_TYPY");
    const TField* priloha = linky.Pole("PRILOHA");
    // A row stands for the attachment the link names, not for the link: a link without one shows nothing.
    std::vector<qint64> zoznam;
    // The lambda reads the PRILOHA link at the row it is given. Link 0, standing for none, is
    // dropped.
    PreZaznamySpisu(linky, "SPIS", p.Spis, [&](qint64, int r) {
        if (const qint64 pr = IdOdkazu(linky.Hodnota(priloha, r))) zoznam.push_back(pr);
    });
    const TDeti subor(subory, "PRILOHY", zoznam);
    const TField* datum = prilohy.Pole("DATUM");
    const TField* subjekt = prilohy.Pole("ADRESAR");
    const TField* popis = prilohy.Pole("POPIS");
    const TField* typ = prilohy.Pole("PRILOHY_TYPY");
    std::vector<int> riadky;
    // Riadok gives -1 for an attachment missing from PRILOHY. Priprav leaves such a row
    // unprepared, and its cells read row -1.
    for (qint64 pr : zoznam) riadky.push_back(prilohy.Riadok(pr));
    adresar.Priprav(*subjekt, riadky);
    for (std::size_t i = 0; i < zoznam.size(); ++i) {
        const qint64 pr = zoznam[i];
        const int r = riadky[i];
        p.Riadky.Pridaj(pr, "PRILOHY", pr,
                        {prilohy.Hodnota(datum, r), adresar(prilohy.Hodnota(subjekt, r)), prilohy.Hodnota(popis, r),
                         typy(prilohy.Hodnota(typ, r)), QVariant::fromValue(qint64(subor.Riadky(i).size()))});
    }
}

} // namespace

// Written to table mt12 under the tab with tag 21.
const TPohlad PohladPriloh = {"mt12", "tsPrilohy", 21, StlpcePriloh, naplnPriloh};

} // namespace kalden::pohlady
