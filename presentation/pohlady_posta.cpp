// Incoming post and outgoing post (envelopes) of a case.
#include "presentation/pohlady_stavitelia.h"

#include "transfer/chyby.h"

#include <QSet>

namespace kalden::pohlady {

void PohladDoslejPosty(TPlnenie& p)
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
    // The senders of the post items are described ahead, as far as the links can be read: the fill
    // fails at the first that cannot.
    std::vector<int> riadky;
    try {
        for (int r : zoznam.Riadky) riadky.push_back(posta.Riadok(CisloHodnoty(linky.Hodnota(linkPosta, r))));
    } catch (const EKalden&) {
    }
    adresar.Priprav(*subjekt, riadky);
    PreZaznamy(zoznam, [&](qint64 j, int r) {
        const qint64 pj = CisloHodnoty(linky.Hodnota(linkPosta, r));
        const int rp = posta.Riadok(pj);
        p.Riadky.Pridaj(j, "POSTA", pj,
                        {linky.Hodnota(cislo, r), posta.Hodnota(datum, rp),
                         Prva(adresar(posta.Hodnota(subjekt, rp)), posta.Hodnota(nazov, rp)),
                         posta.Hodnota(predmet, rp)});
    });
}

namespace {

// The envelopes addressed to a document of the case: an addressee names a document's addressee
// record, which names its document. Links are read as text; a text that is no number counts as 0.
QSet<qint64> obalkySpisu(const TPlnenie& p)
{
    const TZdroj dokumenty(p.Data, "DOKUMENTY"), adresati(p.Data, "OBALKY2"), naVedomie(p.Data, "NA_VEDOMIE");
    const TZaznamy zoznam = Zaznamy(dokumenty, "SPIS", p.Spis);
    const QSet<qint64> dokumentySpisu(zoznam.Jediny.begin(), zoznam.Jediny.end());
    const TField& obalka = adresati.Tabulka().FieldByName(u"OBALKY");
    const TField* adresat = adresati.Pole("NA_VEDOMIE");
    const TField* dokument = naVedomie.Pole("DOKUMENT");
    QSet<qint64> obalky;
    // One pass over all addressees instead of one per envelope.
    for (int r = 0; r < adresati.Tabulka().PhysicalCount(); ++r) {
        if (obalka.IsNullAt(r)) continue;
        const qint64 e = obalka.AsLargeIntAt(r);
        if (obalky.contains(e)) continue;
        const int ra = adresati.RiadokZaznamu(r);
        const qint64 nv = CisloZTextu(adresati.Hodnota(adresat, ra));
        const qint64 d = CisloZTextu(naVedomie.Hodnota(dokument, naVedomie.Riadok(nv)));
        if (dokumentySpisu.contains(d)) obalky.insert(e);
    }
    return obalky;
}

// The address lines of an envelope, each trimmed, joined with single spaces.
QString textAdresy(const TZdroj& iObalky, int iRiadok)
{
    QStringList riadky;
    for (const char* stlpec : {"RIADOK1", "RIADOK2", "RIADOK3"})
        riadky << iObalky.Hodnota(iObalky.Pole(stlpec), iRiadok).Text().trimmed();
    return riadky.join(u' ').trimmed();
}

} // namespace

void PohladOdoslanejPosty(TPlnenie& p)
{
    const QSet<qint64> obalkySpisu = kalden::pohlady::obalkySpisu(p);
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
    if (obalkySpisu.isEmpty()) return;
    TZaznamy zoznam = Zaznamy(obalky, nullptr, 0);
    std::size_t k = 0;
    for (std::size_t i = 0; i < zoznam.size(); ++i) {
        if (!obalkySpisu.contains(zoznam.Jediny[i])) continue;
        zoznam.Jediny[k] = zoznam.Jediny[i];
        zoznam.Riadky[k++] = zoznam.Riadky[i];
    }
    zoznam.Jediny.resize(k);
    zoznam.Riadky.resize(k);
    adresar.Priprav(*subjekt, zoznam.Riadky);
    PreZaznamy(zoznam, [&](qint64 j, int r) {
        // The address lines only when the addressee has no description.
        THodnota adresat = adresar({subjekt, r});
        if (!Vyplnena(adresat)) adresat = Prva({}, textAdresy(obalky, r));
        p.Riadky.Pridaj(j, "OBALKY", j,
                        {{balicek, r}, {odoslana, r}, {kod, r}, adresat, {popis, r}, druhy({druh, r}), {dorucena, r},
                         {vratena, r}, poznamky({poznamka, r}), {cena, r}, AnoNie({zauctovana, r})});
    });
}

} // namespace kalden::pohlady
