#include "store/viewer_data.h"
#include "store/struktura_tabuliek.h"

#include <QHash>

TViewerData::TViewerData()
{
    vytvorTabulky();
}

TViewerData::~TViewerData() = default;

void TViewerData::vytvorTabulky()
{
    FTabulky.reserve(PocetPrenosTabuliek);
    for (int t = 0; t < PocetPrenosTabuliek; ++t) FTabulky.push_back(VytvorTabulkuModelu(t));
    FUkony = VytvorTabulkuUkonov();
    FSuvisiace = VytvorTabulkuSuvisiacich();
}

void TViewerData::vyprazdni()
{
    FHlavicka.clear();
    FUpozornenia.clear();
    FUpozorneniaKluce.clear();
    FSubory.clear();
    for (auto& t : FTabulky) t->EmptyTable();
    FUkony->EmptyTable();
    FSuvisiace->EmptyTable();
    FVerzia.clear();
    FSubor.clear();
}

void TViewerData::pridajUpozornenie(const QString& iText)
{
    const QString kluc = iText.toLower();
    if (FUpozorneniaKluce.contains(kluc)) return;
    FUpozorneniaKluce.insert(kluc);
    FUpozornenia.append(iText);
}

void TViewerData::nastavHlavicku(const QString& iNazov, const QString& iHodnota)
{
    for (qsizetype i = 0; i < FHlavicka.size(); ++i) {
        if (FHlavicka[i].first.compare(iNazov, Qt::CaseInsensitive) != 0) continue;
        if (iHodnota.isEmpty()) FHlavicka.removeAt(i);
        else FHlavicka[i].second = iHodnota;
        return;
    }
    if (!iHodnota.isEmpty()) FHlavicka.append({iNazov, iHodnota});
}

QString TViewerData::HodnotaHlavicky(const QString& iNazov) const
{
    for (const auto& [nazov, hodnota] : FHlavicka)
        if (nazov.compare(iNazov, Qt::CaseInsensitive) == 0) return hodnota;
    return {};
}

// A file without a name or type of its own takes them from the record that holds it.
void TViewerData::doplnNazvyAMime()
{
    static const char* const KandidatiNazvu[] = {"FILENAME", "NAZOV_SUBORU", "NAME", "XML_FORMULAR_FILENAME"};
    static const char* const KandidatiMime[] = {"MIME_TYPE", "XML_FORMULAR_MIME_TYPE", "MIME"};
    auto prvyVyplneny = [this](const TViewerSubor& s, const auto& kandidati) -> QString {
        for (const char* k : kandidati) {
            if (IndexStlpca(s.Tab, k) < 0) continue;
            const QVariant v = Hodnota(s.Tab, s.Jedin, QLatin1String(k));
            if (v.isNull()) continue;
            const QString text = v.toString().trimmed();
            if (!text.isEmpty()) return text;
        }
        return {};
    };
    for (auto& s : FSubory) {
        if (s->NazovSuboru.isEmpty()) s->NazovSuboru = prvyVyplneny(*s, KandidatiNazvu);
        if (s->Mime.isEmpty()) s->Mime = prvyVyplneny(*s, KandidatiMime);
    }
}
