// The acts of a case, and the record each act stands for.
#include "presentation/pohlady.h"
#include "presentation/pohlady_stavitelia.h"

#include "store/viewer_data.h"

#include <array>

const TTypUkonu TypyUkonov[PocetTypovUkonov] = {
    {"U", "UKONY"},
    {"CR", "CRE"},
    {"CL", "CRE_LUST"},
    {"S", "SOC_POIST"},
    {"B", "SCB_REQUESTS"},
    {"B", "SCB"},
    {"K", "KATASTER"},
    {"Z", "SOC_POIST_PRIKAZY"},
    {"R", "REGOB_EXEKUCIE"},
    {"R", "REGISTER_OBYVATELOV"},
    {"RO", "REGISTER_OBYVATELOV"},
    {"RO", "RFO_EXEKUCIE"},
    {"P", "IRIS_EXEKUCIE"},
    {"PB", "IRIS_VPO_BLOKACIE"},
    {"PO", "IRIS_VPO_ODBLOKOVANIE"},
    {"PP", "IRIS_VPO_POTVRDENIE"},
    {"V", "ZVJS"},
    {"OR", "ORSR"},
    {"ZR", "ZRSR"},
    {"VL", "MINV_EVO"},
    {"VB", "MINV_EVO_BLOKOVANIE"},
    {"VO", "MINV_EVO_ODBLOKOVANIE"},
};

namespace {

// Model indexes of the act types' tables, looked up once.
const std::array<int, PocetTypovUkonov>& tabulkyTypov()
{
    static const std::array<int, PocetTypovUkonov> indexy = [] {
        std::array<int, PocetTypovUkonov> a{};
        for (int i = 0; i < PocetTypovUkonov; ++i)
            a[std::size_t(i)] = TViewerData::IndexTabulky(QLatin1String(TypyUkonov[i].Tabulka));
        return a;
    }();
    return indexy;
}

} // namespace

bool ZdrojUkonu(const TViewerData& iData, const QString& iTyp, qint64 iZdroj, qint64 iDokument,
                QString& oTabulka, qint64& oJedin)
{
    static const int dokumenty = TViewerData::IndexTabulky(QStringLiteral("DOKUMENTY"));
    if (iDokument != 0 && iData.Tabulka(dokumenty).FindKey(iDokument) >= 0) {
        oTabulka = QStringLiteral("DOKUMENTY");
        oJedin = iDokument;
        return true;
    }
    if (iZdroj == 0) return false;
    const QString typ = iTyp.trimmed();
    for (int i = 0; i < PocetTypovUkonov; ++i) {
        if (typ != QLatin1String(TypyUkonov[i].Kod)) continue;
        const int t = tabulkyTypov()[std::size_t(i)];
        if (t >= 0 && iData.Tabulka(t).FindKey(iZdroj) >= 0) {
            oTabulka = QLatin1String(TypyUkonov[i].Tabulka);
            oJedin = iZdroj;
            return true;
        }
    }
    return false;
}

namespace kalden::pohlady {

void PohladUkonov(TPlnenie& p)
{
    const TMemTable& ukony = p.Data.Ukony();
    const auto pole = [&ukony](const char* iNazov) { return &ukony.FieldByName(QString::fromLatin1(iNazov)); };
    const TField *jedin = pole("JEDIN"), *spis = pole("SPIS_VLASTNY");
    const TField *datum = pole("DATUM"), *cislo = pole("SPIS"), *typ = pole("TYP"), *predmet = pole("PREDMET");
    const TField *adresar = pole("ADRESAR"), *dorucenie = pole("DATUM_DORUCENIA"), *odpoved = pole("DATUM_ODPOVEDE");
    const TField *vratena = pole("ZASIELKA_VRATENA"), *suvisiaci = pole("SUVISIACI"), *pozitiv = pole("POZITIV");
    const TField *archiv = pole("ARCHIV"), *zdroj = pole("SRC_JEDIN"), *dokument = pole("SRC_DOKUMENT");
    const TField* adresarJedin = pole("ADRESAR_JEDIN");
    QString tabulka;
    for (int r = 0; r < ukony.PhysicalCount(); ++r) {
        if (spis->IsNullAt(r) || spis->AsLargeIntAt(r) != p.Spis) continue;
        qint64 detail = 0;
        if (!ZdrojUkonu(p.Data, typ->AsStringAt(r), zdroj->AsLargeIntAt(r), dokument->AsLargeIntAt(r), tabulka, detail))
            tabulka.clear();
        const QByteArray detailTabulka = tabulka.toLatin1();
        p.Riadky.Pridaj(jedin->AsLargeIntAt(r), {detailTabulka.constData(), std::size_t(detailTabulka.size())}, detail,
                        {{datum, r}, {cislo, r}, {typ, r}, {predmet, r}, {adresar, r}, {dorucenie, r}, {odpoved, r},
                         {vratena, r}, {suvisiaci, r}, {pozitiv, r}, {archiv, r}, {typ, r}, {zdroj, r}, {dokument, r},
                         {adresarJedin, r}});
    }
}

} // namespace kalden::pohlady
