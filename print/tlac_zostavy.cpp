/*
 * Runs the built-in template reports. TlacZostavy checks the first data set, attaches the data
 * sets under their names, loads the template, adds the office and report variables, and runs the
 * report while each data set's bound controls are held back. NastavPremenne fills the Urad
 * variables, reading the transfer's header only for Meno and ICO, and derives the one-line
 * address. TlacPrehladuSpisu builds a one-row Master of a case with its parties' descriptions and
 * prints the template SpisPrehlad over it and the acts.
 */
#include "print/tlac_zostavy.h"

#include "dataset/mem_table.h"
#include "grid/oznam.h"
#include "print/sablona.h"
#include "print/tlac_tabulky.h"
#include "print/zostava_tlace.h"
#include "store/viewer_data.h"

#include <memory>

namespace {

// Hlavicka names the header entry that supplies the value; nullptr skips the read.
struct TPremennaUradu {
    const char* Meno;
    const char* Hlavicka;
};
// In the order the office's variables are listed; values not in the transfer stay empty.
const TPremennaUradu PremenneUradu[] = {
    {"Meno", "ExekutorNazov"}, {"Adresa", nullptr},
    {"POBox", nullptr},        {"PSC", nullptr},
    {"Mesto", nullptr},        {"email", nullptr},
    {"http", nullptr},         {"ICO", "ExekutorIco"},
    {"DIC", nullptr},          {"ICDPH", nullptr},
    {"Telefon", nullptr},      {"Fax", nullptr},
    {"Pouzivatel", nullptr},   {"PouzivatelZnacka", nullptr},
};

// Holds a data set's bound controls back while the report runs; afterwards the set stands on its first
// row and its controls hear of it, also after an error.
class TDataPocasTlace {
public:
    explicit TDataPocasTlace(TMemTable& t) : T(t) { T.DisableControls(); }
    ~TDataPocasTlace()
    {
        // Only an active table is moved to its first row; a closed one is left alone but its
        // controls are still re-enabled.
        if (T.Active()) T.First();
        T.EnableControls();
    }
    // Not copyable, so each holder makes exactly one EnableControls call for its DisableControls.
    TDataPocasTlace(const TDataPocasTlace&) = delete;
    TDataPocasTlace& operator=(const TDataPocasTlace&) = delete;

private:
    TMemTable& T;
};

// The case's party columns; each becomes a Master field holding the party's description from
// ADRESAR.
const char* const StlpceSubjektov[] = {"POVINNY", "OPRAVNENY", "OPRAVNENY_ZASTUPENY", "POVINNY_ZASTUPENY"};

} // namespace

QString AdresaUradu(const QString& iAdresa, const QString& iPsc, const QString& iMesto)
{
    QStringList casti;
    if (!iAdresa.trimmed().isEmpty()) casti << iAdresa.trimmed();
    // Example: street "S", PSC "P", city "M" give "S, P M"; only a city gives "M"; all empty gives
    // "".
    const QString obec = (iPsc.trimmed() + u' ' + iMesto.trimmed()).trimmed();
    if (!obec.isEmpty()) casti << obec;
    return casti.join(QStringLiteral(", "));
}

void NastavPremenne(TZostavaTlace& iZostava, const TViewerData& iData)
{
    auto& p = iZostava.Vstup.Premenne;
    for (const TPremennaUradu& u : PremenneUradu)
        p.push_back({QStringLiteral("Urad"), QString::fromLatin1(u.Meno),
                     u.Hlavicka ? iData.HodnotaHlavicky(QString::fromLatin1(u.Hlavicka)) : QString()});
    // Looks up the values that were just pushed, so AdresaRiadok must be added after the loop.
    const auto hodnota = [&p](const char* iMeno) {
        for (const auto& v : p)
            if (v.Kategoria == QLatin1String("Urad") && v.Meno == QLatin1String(iMeno)) return v.Hodnota;
        return QString();
    };
    // The address line of a header, joined from the parts the office has: never a lone ",".
    p.push_back({QStringLiteral("Urad"), QStringLiteral("AdresaRiadok"),
                 AdresaUradu(hodnota("Adresa"), hodnota("PSC"), hodnota("Mesto"))});
    p.push_back({QStringLiteral("Report"), QStringLiteral("FooterString"), TextPatyZostavy()});
}

void TlacZostavy(TViewerData& iData, const QString& iZostava, const QStringList& iNazvy,
                 const std::vector<TMemTable*>& iTabulky, QWidget* iVlastnik)
{
    // Only the first data set decides whether there is anything to print.
    TMemTable* prva = iTabulky.empty() ? nullptr : iTabulky.front();
    if (!prva || !prva->Active() || prva->CurrentRow() < 0) {
        ZobrazOznam(iVlastnik, QString::fromUtf8(NieJeCoTlacit));
        return;
    }
    auto zostava = NovaZostava();
    // Names and tables pair by position; entries beyond the shorter list are not attached.
    for (std::size_t i = 0; i < iTabulky.size() && i < std::size_t(iNazvy.size()); ++i)
        zostava->Vstup.Data.push_back({iNazvy[qsizetype(i)], iTabulky[i]});
    // NacitajZostavu fails with EKalden for an unknown template, and this happens before any data
    // set's controls are disabled.
    NacitajZostavu(*zostava, iZostava);
    NastavPremenne(*zostava, iData);
    // Holders are created just before the run and destroyed when this function returns, which
    // moves every non-null table to its first row and re-enables its controls.
    std::vector<std::unique_ptr<TDataPocasTlace>> drzane;
    for (TMemTable* t : iTabulky)
        if (t) drzane.push_back(std::make_unique<TDataPocasTlace>(*t));
    SpustiZostavu(*zostava, iVlastnik);
}

void TlacPrehladuSpisu(TViewerData& iData, qint64 iSpis, TMemTable& iDetail, QWidget* iVlastnik)
{
    // Case 0 prints nothing and shows no notice.
    if (iSpis == 0) return;
    TMemTable master(QStringLiteral("Master"));
    master.AddField(QStringLiteral("SPIS"), TFieldType::ftLargeint);
    master.AddField(QStringLiteral("CISLO_TEXT"), TFieldType::ftWideString, 1000);
    for (const char* s : StlpceSubjektov) master.AddField(QString::fromLatin1(s), TFieldType::ftWideString, 1000);
    master.Open();
    // Master has exactly one row: the case number, its CISLO_TEXT from SPISY, and one description
    // per party column.
    master.Append();
    master.FieldByName(u"SPIS").SetLargeInt(iSpis);
    const QString spisy = QStringLiteral("SPISY");
    master.FieldByName(u"CISLO_TEXT").SetString(iData.Hodnota(spisy, iSpis, QStringLiteral("CISLO_TEXT")).toString());
    for (const char* s : StlpceSubjektov) {
        const QString stlpec = QString::fromLatin1(s);
        // The party column's value from SPISY is passed to Popis with ADRESAR, and the resulting
        // text is stored.
        master.FieldByName(stlpec).SetString(
            iData.Popis(QStringLiteral("ADRESAR"), iData.Hodnota(spisy, iSpis, stlpec)));
    }
    master.Post();
    // These are the data set names the SpisPrehlad template reads; master is local and lives until
    // TlacZostavy returns.
    TlacZostavy(iData, QStringLiteral("SpisPrehlad"), {QStringLiteral("Master"), QStringLiteral("Detail")},
                {&master, &iDetail}, iVlastnik);
}
