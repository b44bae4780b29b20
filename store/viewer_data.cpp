/*
 * Implements the store's setup and bookkeeping. The constructor makes every table once, and
 * vyprazdni empties them and resets the header, warnings, files and load state without replacing
 * the table objects. Warnings are kept once each regardless of letter case and are limited in
 * count, with uzavriUpozornenia adding the summary. The header keeps its entries in order of first
 * appearance with a case-blind index. The link counts are built lazily and dropped on each
 * emptying.
 */
#include "store/viewer_data.h"
#include "store/pocty_vazieb.h"
#include "store/struktura_tabuliek.h"

#include <QHash>

TViewerData::TViewerData()
{
    vytvorTabulky();
}

TViewerData::~TViewerData() = default;

void TViewerData::vytvorTabulky()
{
    // Pushed in index order, so FTabulky[t] holds model table t.
    FTabulky.reserve(PocetPrenosTabuliek);
    for (int t = 0; t < PocetPrenosTabuliek; ++t) FTabulky.push_back(VytvorTabulkuModelu(t));
    FUkony = VytvorTabulkuUkonov();
    FSuvisiace = VytvorTabulkuSuvisiacich();
    zistiKandidatovPopisu();
}

void TViewerData::vyprazdni()
{
    FHlavicka.clear();
    FIndexHlavicky.clear();
    FUpozornenia.clear();
    FUpozorneniaKluce.clear();
    FVynechaneUpozornenia = 0;
    FSubory.clear();
    for (auto& t : FTabulky) t->EmptyTable();
    FUkony->EmptyTable();
    FSuvisiace->EmptyTable();
    FVerzia.clear();
    FSubor.clear();
    FChybaNacitania.clear();
    // Dropped so that the next PoctyVazieb call builds counts for the new content.
    FPoctyVazieb.reset();
}

TPoctyVazieb& TViewerData::PoctyVazieb() const
{
    // Built on the first call from the whole store; the member is mutable so const readers can
    // trigger it.
    if (!FPoctyVazieb) FPoctyVazieb = std::make_unique<TPoctyVazieb>(*this);
    return *FPoctyVazieb;
}

void TViewerData::pridajUpozornenie(const QString& iText, bool iVzdy)
{
    const QString kluc = iText.toLower();
    // A repeat, in any letter case, is dropped without being counted.
    if (FUpozorneniaKluce.contains(kluc)) return;
    // Past the limit only iVzdy warnings are kept. Skipped texts are not remembered, so one
    // skipped text seen three times adds 3 to the count.
    if (FUpozornenia.size() >= MaxUpozorneni && !iVzdy) {
        ++FVynechaneUpozornenia;
        return;
    }
    FUpozorneniaKluce.insert(kluc);
    FUpozornenia.append(iText);
}

void TViewerData::uzavriUpozornenia()
{
    if (FVynechaneUpozornenia > 0)
        FUpozornenia.append(
            QStringLiteral("Ďalšie upozornenia (%1) sa pre ich množstvo nezaznamenali.").arg(FVynechaneUpozornenia));
    FVynechaneUpozornenia = 0;
}

void TViewerData::nastavHlavicku(const QString& iNazov, const QString& iHodnota)
{
    // Names ignore letter case; an empty text removes the entry, and a name set again after that
    // counts as a new appearance.
    const QString kluc = iNazov.toLower();
    const auto it = FIndexHlavicky.constFind(kluc);
    if (it != FIndexHlavicky.constEnd()) {
        if (iHodnota.isEmpty()) {
            FHlavicka[*it].second.clear();
            FIndexHlavicky.erase(it);
        } else {
            // The first spelling of the name and its position stay; only the value changes.
            FHlavicka[*it].second = iHodnota;
        }
        return;
    }
    if (iHodnota.isEmpty()) return;
    // Example: A=1, B=2, a="", A=3 leaves the list A:"", B:2, A:3, and Hlavicka() returns B:2 then
    // A:3.
    FIndexHlavicky.insert(kluc, FHlavicka.size());
    FHlavicka.append({iNazov, iHodnota});
}

THlavicka TViewerData::Hlavicka() const
{
    THlavicka h;
    for (const auto& p : FHlavicka)
        if (!p.second.isEmpty()) h.append(p);
    return h;
}

QString TViewerData::HodnotaHlavicky(const QString& iNazov) const
{
    const auto it = FIndexHlavicky.constFind(iNazov.toLower());
    return it == FIndexHlavicky.constEnd() ? QString() : FHlavicka[*it].second;
}

// A file without a name or type of its own takes them from the record that holds it.
void TViewerData::doplnNazvyAMime()
{
    static const char* const KandidatiNazvu[] = {"FILENAME", "NAZOV_SUBORU", "NAME", "XML_FORMULAR_FILENAME"};
    static const char* const KandidatiMime[] = {"MIME_TYPE", "XML_FORMULAR_MIME_TYPE", "MIME"};
    auto prvyVyplneny = [this](const TViewerSubor& s, const auto& kandidati) -> QString {
        for (const char* k : kandidati) {
            // Candidates the table lacks are skipped before reading, as are null and blank values;
            // the first non-blank value, trimmed, wins.
            if (IndexStlpca(s.Tab, k) < 0) continue;
            const QVariant v = Hodnota(s.Tab, s.Jedin, QLatin1String(k));
            if (v.isNull()) continue;
            const QString text = v.toString().trimmed();
            if (!text.isEmpty()) return text;
        }
        return {};
    };
    for (auto& s : FSubory) {
        // Only an empty name or type is filled, and one with no candidate value stays empty.
        if (s->NazovSuboru.isEmpty()) s->NazovSuboru = prvyVyplneny(*s, KandidatiNazvu);
        if (s->Mime.isEmpty()) s->Mime = prvyVyplneny(*s, KandidatiMime);
    }
}
