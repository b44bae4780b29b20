/*
 * Builds the main window's texts for a case from `TViewerData` lookups. `HlavickaSpisu` fills the
 * header strip and status bar: it turns the case's party references and state code into
 * descriptions and formats the export line through `RiadokExportu`. `PopisZalozky` adds a row
 * count to a tab caption. `UzlyStromuTabuliek` lays out the all-data tree as a flat list whose
 * nodes refer to their parent by its index in that list.
 */
#include "presentation/hlavicka_spisu.h"

#include "presentation/popisy.h"
#include "presentation/vazba_tabulky.h"
#include "store/viewer_data.h"

#include <QLocale>

namespace {

// Null values become an empty string here instead of being converted.
QString textHodnoty(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// The state line is the description of the case's STAV_EK code, followed by the ended note only
// when VYBAVENY is set, and by the end date as dd.MM.yyyy when one is stored.
QString stavSpisu(const TViewerData& iData, qint64 iSpis)
{
    QString stav = iData.Popis(QStringLiteral("STAVY_EK"),
                               iData.Hodnota(QStringLiteral("SPISY"), iSpis, QStringLiteral("STAV_EK")));
    const QVariant vybaveny = iData.Hodnota(QStringLiteral("SPISY"), iSpis, QStringLiteral("VYBAVENY"));
    // A null flag counts as not ended.
    if (!vybaveny.isNull() && vybaveny.toBool()) {
        stav += QStringLiteral(", spis je ukončený");
        const QVariant koniec = iData.Hodnota(QStringLiteral("SPISY"), iSpis, QStringLiteral("DATUM_UKONCENIA"));
        if (!koniec.isNull()) stav += u' ' + koniec.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    }
    return stav;
}

} // namespace

// The timestamp is reordered by fixed slices: characters 8-9 (day), 5-6 (month), 0-3 (year) and
// 11-15 (hh:mm). The exporter part is added even without a timestamp, so the text may then begin
// with a comma.
QString RiadokExportu(const QString& iVytvorene, const QString& iExekutorNazov, const QString& iExekutorIco)
{
    QString text;
    if (!iVytvorene.isEmpty()) {
        // Characters by their 1-based positions in "yyyy-mm-ddThh:mm:ss"; a short value gives what it has.
        QString cas = iVytvorene.mid(11, 5);
        // Only the first 'T' found in the five-character time slice is replaced.
        const qsizetype t = cas.indexOf(u'T');
        if (t >= 0) cas[t] = u' ';
        text = QStringLiteral("Export zo dňa ") + iVytvorene.mid(8, 2) + u'.' + iVytvorene.mid(5, 2) + u'.'
               + iVytvorene.mid(0, 4) + u' ' + cas;
    }
    // The IČO is written only together with a name; an IČO without a name is dropped.
    if (!iExekutorNazov.isEmpty()) {
        text += QStringLiteral(", exportoval: ") + iExekutorNazov;
        if (!iExekutorIco.isEmpty()) text += QStringLiteral(", IČO ") + iExekutorIco;
    }
    return text;
}

// With no case shown, only Spis and Opravneny carry text; every other field stays empty.
THlavickaSpisu HlavickaSpisu(const TViewerData& iData, qint64 iSpis)
{
    THlavickaSpisu h;
    if (iSpis == 0) {
        h.Spis = QStringLiteral("Spis nie je otvorený");
        h.Opravneny = QStringLiteral("Súbor prenosu spisu (XML) otvoríte tlačidlom Otvoriť alebo klávesmi Ctrl+O.");
        return h;
    }
    const QString spisy = QStringLiteral("SPISY");
    const QString adresar = QStringLiteral("ADRESAR");
    h.Spis = textHodnoty(iData.Hodnota(spisy, iSpis, QStringLiteral("CISLO_TEXT")));
    // OPRAVNENY and POVINNY hold references into ADRESAR, which Popis turns into the subject's
    // text.
    h.Opravneny =
        QStringLiteral("Oprávnený: ") + iData.Popis(adresar, iData.Hodnota(spisy, iSpis, QStringLiteral("OPRAVNENY")));
    h.Povinny =
        QStringLiteral("Povinný: ") + iData.Popis(adresar, iData.Hodnota(spisy, iSpis, QStringLiteral("POVINNY")));
    h.Stav = QStringLiteral("Stav: ") + stavSpisu(iData, iSpis);
    h.Export = RiadokExportu(iData.HodnotaHlavicky(QStringLiteral("Vytvorene")),
                             iData.HodnotaHlavicky(QStringLiteral("ExekutorNazov")),
                             iData.HodnotaHlavicky(QStringLiteral("ExekutorIco")));
    h.Panely[0] = iData.SuborXml();
    h.Panely[1] = QStringLiteral("Verzia schémy ") + iData.Verzia();
    const auto upozornenia = iData.Upozornenia().size();
    // The third panel gives the read-only notice when there are no warnings and the warning count
    // otherwise.
    h.Panely[2] = upozornenia == 0 ? QStringLiteral("Len na čítanie - zmeny nie sú možné")
                                   : QStringLiteral("Upozornenia pri načítaní: %1").arg(upozornenia);
    return h;
}

QString PopisZalozky(const QString& iPopis, int iPocet)
{
    // Only a count of exactly zero drops the parenthesis.
    return iPocet == 0 ? iPopis : QStringLiteral("%1 (%2)").arg(iPopis).arg(iPocet);
}

// The four groups take indexes 0-3 as top nodes with mark -1. A table's `Skupina` is used directly
// as its parent index, so the group values must follow the order of `skupiny`.
std::vector<TUzolStromu> UzlyStromuTabuliek(const TViewerData& iData)
{
    static const char* const skupiny[] = {"Číselníky", "Subjekty (adresár)", "Spoločné záznamy", "Spisy"};
    std::vector<TUzolStromu> uzly;
    for (const char* s : skupiny) uzly.push_back({QString::fromUtf8(s), -1, -1});
    // Maps a table index to its node index; the value stays -1 for tables skipped as empty.
    std::vector<int> uzolTabulky(PocetPrenosTabuliek, -1);
    for (int t = 0; t < PocetPrenosTabuliek; ++t) {
        const int pocet = iData.Pocet(t);
        // An empty table gets no node, so its child tables hang under their group instead.
        if (pocet <= 0) continue;
        const TPrenosTabulka& tab = PrenosTabulky[t];
        // The model lists every parent before its children, so a parent with records has its node.
        const int rodic = tab.Nadradena >= 0 && uzolTabulky[std::size_t(tab.Nadradena)] >= 0
                              ? uzolTabulky[std::size_t(tab.Nadradena)]
                              : int(tab.Skupina);
        // The node's index is its position in the list, taken before it is appended.
        uzolTabulky[std::size_t(t)] = int(uzly.size());
        uzly.push_back({QStringLiteral("%1 (%2)").arg(PopisTabulky(t)).arg(pocet), t, rodic});
    }
    // The acts overview hangs under the node whose index equals `psSpisy`, which is the Spisy
    // group.
    if (const int ukony = iData.Ukony().RecordCount(); ukony > 0)
        uzly.push_back({QStringLiteral("Prehľad úkonov (%1)").arg(ukony), TabulkaUkonov, int(psSpisy)});
    return uzly;
}
