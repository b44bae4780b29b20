// The acts of a case, and the record each act stands for.
#include "presentation/pohlady.h"
#include "presentation/pohlady_stavitelia.h"

#include "store/viewer_data.h"
#include "transfer/utf8.h"

#include <array>

// Each entry pairs an act type code with a table. A code may appear more than once ("B", "R",
// "RO") and a table may appear under two codes, so the order of entries decides which table
// tabulkaTypu picks when several tables of one code hold the same key.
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
    // The lambda runs once, on the first call, and the array keeps each entry's index for the
    // whole run; the name lookup is paid once, not once per act.
    static const std::array<int, PocetTypovUkonov> indexy = [] {
        std::array<int, PocetTypovUkonov> a{};
        for (int i = 0; i < PocetTypovUkonov; ++i)
            a[std::size_t(i)] = TViewerData::IndexTabulky(QLatin1String(TypyUkonov[i].Tabulka));
        return a;
    }();
    return indexy;
}

// The first table of the act type iTyp (trimmed, UTF-8) that holds iZdroj; nullptr when none does.
const char* tabulkaTypu(const TViewerData& iData, std::string_view iTyp, qint64 iZdroj)
{
    // For example, type "B" with source 42 first asks SCB_REQUESTS and only asks SCB when
    // SCB_REQUESTS has no key 42; a code matching no entry returns nullptr.
    for (int i = 0; i < PocetTypovUkonov; ++i) {
        if (iTyp != TypyUkonov[i].Kod) continue;
        const int t = tabulkyTypov()[std::size_t(i)];
        // An entry whose table index is negative is passed over, so the loop goes on to the code's
        // later tables.
        if (t >= 0 && iData.Tabulka(t).FindKey(iZdroj) >= 0) return TypyUkonov[i].Tabulka;
    }
    return nullptr;
}

// Cached the same way as tabulkyTypov, so each call after the first only reads the static.
int indexDokumentov()
{
    static const int dokumenty = TViewerData::IndexTabulky(QStringLiteral("DOKUMENTY"));
    return dokumenty;
}

} // namespace

// The document wins: when iDokument is nonzero and is a key of DOKUMENTY, the type and source are
// not looked at. On false, oTabulka and oJedin are left as they were.
bool ZdrojUkonu(const TViewerData& iData, const QString& iTyp, qint64 iZdroj, qint64 iDokument, QString& oTabulka,
                qint64& oJedin)
{
    if (iDokument != 0 && iData.Tabulka(indexDokumentov()).FindKey(iDokument) >= 0) {
        oTabulka = QStringLiteral("DOKUMENTY");
        oJedin = iDokument;
        return true;
    }
    // A zero source stands for no source record, so there is nothing to look up by type.
    if (iZdroj == 0) return false;
    // The codes are compared byte for byte, so the type is trimmed and encoded first; " B " thus
    // matches "B".
    const QByteArray typ = iTyp.trimmed().toUtf8();
    const char* tabulka = tabulkaTypu(iData, std::string_view(typ.constData(), std::size_t(typ.size())), iZdroj);
    if (!tabulka) return false;
    oTabulka = QLatin1String(tabulka);
    oJedin = iZdroj;
    return true;
}

namespace kalden::pohlady {

namespace {

// The act's type code in UTF-8 without the blanks around it; read in place when the stored text is
// well-formed, else converted into ioPomoc.
std::string_view typUkonu(const TField& iTyp, int iRiadok, QByteArray& ioPomoc)
{
    // The returned view points either into the field's own storage or into ioPomoc, so ioPomoc
    // must stay unchanged until the caller is done with the view; naplnUkonov reuses one buffer
    // and uses each view before the next call.
    if (iTyp.IsTextType())
        if (const std::string_view t = iTyp.AsUtf8At(iRiadok); JePlatneUtf8(t)) return OrezaneUtf8(t);
    // A non-text field, or stored bytes that are not valid UTF-8, are read as a QString and
    // converted, which costs one allocation.
    ioPomoc = iTyp.AsStringAt(iRiadok).trimmed().toUtf8();
    return {ioPomoc.constData(), std::size_t(ioPomoc.size())};
}

} // namespace

// ZdrojUkonu for every act of the case: the source documents are looked up for all acts first, so
// that the waits of those lookups overlap.
namespace {

// The fields of view 12, in the order of each row's cells.
constexpr TStlpecPohladu StlpceUkonov[] = {
    {"DATUM", 'D', "Dátum", -1},
    {"SPIS", 'S', "Spis č.", 69},
    {"TYP", 'S', " ", 18, TZarovnanie::Stred},
    {"PREDMET", 'S', "Predmet", 257, TZarovnanie::Pola, true},
    {"ADRESAR", 'S', "Kontakt", 272, TZarovnanie::Pola, true},
    {"DATUM_DORUCENIA", 'D', "Doručené", -1, TZarovnanie::Stred},
    {"DATUM_ODPOVEDE", 'D', "Odpoveď", -1, TZarovnanie::Stred},
    {"ZASIELKA_VRATENA", 'D', "Vrátená", -1, TZarovnanie::Stred},
    {"SUVISIACI", 'B'},
    {"POZITIV", 'B'},
    {"ARCHIV", 'B'},
    {"UKON_TYP", 'S'},
    {"SRC_JEDIN", 'I'},
    {"SRC_DOKUMENT", 'I'},
    {"ADRESAR_JEDIN", 'I'},
};

// Builds one row per act of the case. The row opens the source document when it exists, else the
// source record in its type's table, else nothing (empty table name, detail 0).
void naplnUkonov(TPlnenie& p)
{
    const TMemTable& ukony = p.Data.Ukony();
    const TMemTable& dokumenty = p.Data.Tabulka(indexDokumentov());
    const auto pole = [&ukony](const char* iNazov) { return &ukony.FieldByName(QString::fromLatin1(iNazov)); };
    const TField *jedin = pole("JEDIN"), *spis = pole("SPIS_VLASTNY");
    const TField *datum = pole("DATUM"), *cislo = pole("SPIS"), *typ = pole("TYP"), *predmet = pole("PREDMET");
    const TField *adresar = pole("ADRESAR"), *dorucenie = pole("DATUM_DORUCENIA"), *odpoved = pole("DATUM_ODPOVEDE");
    const TField *vratena = pole("ZASIELKA_VRATENA"), *suvisiaci = pole("SUVISIACI"), *pozitiv = pole("POZITIV");
    const TField *archiv = pole("ARCHIV"), *zdroj = pole("SRC_JEDIN"), *dokument = pole("SRC_DOKUMENT");
    const TField* adresarJedin = pole("ADRESAR_JEDIN");
    const std::vector<int> riadky = RiadkyZaznamov(ukony, spis, p.Spis);
    // Bytes rather than std::vector<bool>, so each flag is its own element and needs no bit
    // packing.
    std::vector<std::uint8_t> jeDokument(riadky.size());
    for (std::size_t i = 0; i < riadky.size(); ++i) {
        const qint64 d = dokument->AsLargeIntAt(riadky[i]);
        jeDokument[i] = d != 0 && dokumenty.FindKey(d) >= 0;
    }
    QByteArray pomoc;
    for (std::size_t i = 0; i < riadky.size(); ++i) {
        const int r = riadky[i];
        const char* tabulka = nullptr;
        qint64 detail = 0;
        // Same precedence as ZdrojUkonu: a document that exists beats the type's table.
        if (jeDokument[i]) {
            tabulka = "DOKUMENTY";
            detail = dokument->AsLargeIntAt(r);
        } else if (const qint64 z = zdroj->AsLargeIntAt(r); z != 0) {
            // typUkonu may fill pomoc, and the view it returns is only used inside this call.
            tabulka = tabulkaTypu(p.Data, typUkonu(*typ, r, pomoc), z);
            if (tabulka) detail = z;
        }
        // Fifteen cells for the fifteen fields of StlpceUkonov; typ is given twice because both
        // TYP and UKON_TYP show it. A count that does not match makes Pridaj throw.
        p.Riadky.Pridaj(jedin->AsLargeIntAt(r), tabulka ? std::string_view(tabulka) : std::string_view(), detail,
                        {{datum, r},
                         {cislo, r},
                         {typ, r},
                         {predmet, r},
                         {adresar, r},
                         {dorucenie, r},
                         {odpoved, r},
                         {vratena, r},
                         {suvisiaci, r},
                         {pozitiv, r},
                         {archiv, r},
                         {typ, r},
                         {zdroj, r},
                         {dokument, r},
                         {adresarJedin, r}});
    }
}

} // namespace

const TPohlad PohladUkonov = {"mtUkony", "tsUkony", 11, StlpceUkonov, naplnUkonov};

} // namespace kalden::pohlady
