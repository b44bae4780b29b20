#include "presentation/hladanie_v_prenose.h"

#include "presentation/hladanie_textu.h"
#include "presentation/normalizacia_textu.h"
#include "presentation/ponuky.h"
#include "presentation/popisy.h"
#include "presentation/texty_hladania.h"
#include "store/viewer_data.h"
#include "store/zobrazenie_poli.h"

#include <QElapsedTimer>
#include <QLocale>
#include <algorithm>
#include <bit>
#include <mutex>

namespace {

// The acts overview comes after the model's tables.
constexpr int PoradieUkonov = PocetPrenosTabuliek;
constexpr int PocetPoradi = PocetPrenosTabuliek + 1;

// Cells read per batch: a step ends between batches, so one batch is what a step may overrun by. Rows
// per batch are a power of two from a block of kept texts up, so batches start where blocks do.
constexpr int BuniekDavky = 1 << 16;
constexpr int MaxRiadkovDavky = 4096;

int riadkovDavky(std::size_t iStlpcov)
{
    const int r = std::clamp(BuniekDavky / int(iStlpcov), TTextyStlpca::RiadkovBloku, MaxRiadkovDavky);
    return int(std::bit_floor(unsigned(r)));
}

bool jeJedin(const TField& iPole)
{
    return iPole.FieldName().compare(QLatin1String("JEDIN"), Qt::CaseInsensitive) == 0;
}

// Whether the search reads the field: JEDIN is hidden in the grid, and a field that never got a value
// shows nothing in any row.
bool citaSa(const TField& iPole)
{
    return !jeJedin(iPole) && iPole.MemoryUsage() != 0;
}

int tabPoradiaVzoru(int iPoradie)
{
    return iPoradie == PoradieUkonov ? TabulkaUkonov : iPoradie;
}

const TMemTable& tabulkaPoradia(const TViewerData& iData, int iPoradie)
{
    return iPoradie == PoradieUkonov ? iData.Ukony() : iData.Tabulka(iPoradie);
}

// Rows the worker prepares under a column's lock at a time: what a search that needs the column waits
// for at most.
constexpr int RiadkovKusu = 1024;

} // namespace

TGetTextHandler ZobrazenieVoVsetkom(const TViewerData& iData, int iTab, const TField& iPole)
{
    // The acts overview is bound under its own index: its subject and case columns show the records
    // they name; it has no code lists.
    const TZobrazeniePola z = ZobrazeniePola(iTab, iPole);
    switch (z.Druh) {
    case TDruhZobrazenia::Subor: return TextSuboruHandler(iData);
    case TDruhZobrazenia::Memo: return TextMemoHandler();
    case TDruhZobrazenia::Odkaz: {
        const int odkaz = z.Odkaz;
        return [&iData, odkaz](const TField& f, int r, bool d) { return TextOdkazu(iData, odkaz, f, r, d); };
    }
    case TDruhZobrazenia::Bezne: break;
    }
    if (iTab < 0) return {};
    const TPonuky& ponuky = PonukyProgramu();
    const QString zaradenie = ponuky.zaradenieStlpca(QLatin1String(PrenosTabulky[iTab].Tabulka), iPole.FieldName());
    if (zaradenie.isEmpty()) return {};
    return TViewerTextPonuky(zaradenie, ponuky.zoznam(zaradenie));
}

struct THladanieVPrenose::TStlpec {
    explicit TStlpec(TBunkyStlpca iBunky) : bunky(std::move(iBunky)) {}
    TBunkyStlpca bunky;
    TMapaJedin zapamatane{64};            // value -> 1 when its text holds the searched one, 0 when not
    TTextyStlpca* texty = nullptr;        // its kept texts, if any
    std::vector<std::int8_t> zhodyTextov; // which of the kept distinct texts hold the searched one
};

THladanieVPrenose::THladanieVPrenose(const TViewerData& iData, const QString& iText, int iMaxVysledkov,
                                     TTextyHladania* iTexty)
    : FData(&iData), FTexty(iTexty), FMaxVysledkov(iMaxVysledkov)
{
    PripisNormalizovany(QStringView(OrezText(iText)), FHladany);
    if (FHladany.empty()) FPoradie = PocetPoradi;
}

THladanieVPrenose::~THladanieVPrenose() = default;

bool THladanieVPrenose::Hotovo() const
{
    return FPoradie >= PocetPoradi;
}

int THladanieVPrenose::tabPoradia(int iPoradie)
{
    return tabPoradiaVzoru(iPoradie);
}

const TMemTable& THladanieVPrenose::tabulka(int iPoradie) const
{
    return tabulkaPoradia(*FData, iPoradie);
}

bool THladanieVPrenose::Pokracuj(std::chrono::milliseconds iCas)
{
    QElapsedTimer cas;
    cas.start();
    const bool nic = FVysledky.empty();
    do {
        if (Hotovo()) return false;
        citajDavku();
        // The first results are shown at once, not at the end of the step.
        if (nic && !FVysledky.empty()) break;
    } while (cas.elapsed() < iCas.count());
    return !Hotovo();
}

void THladanieVPrenose::Dokonci()
{
    while (!Hotovo()) citajDavku();
}

void THladanieVPrenose::zacniTabulku()
{
    FStlpce.clear();
    const TMemTable& t = tabulka(FPoradie);
    for (int i = 0; i < t.FieldCount(); ++i) {
        const TField& f = t.Field(i);
        if (!citaSa(f)) continue;
        auto s = std::make_unique<TStlpec>(TBunkyStlpca(f, ZobrazenieVoVsetkom(*FData, tabPoradia(FPoradie), f)));
        if (!s->bunky.MozeObsahovat(FHladany)) continue;
        if (FTexty && t.PhysicalOrder()) s->texty = &FTexty->Stlpec(s->bunky);
        FStlpce.push_back(std::move(s));
    }
    FPozicia = 0;
    FZacata = true;
}

void THladanieVPrenose::citajDavku()
{
    if (!FZacata) zacniTabulku();
    const TMemTable& t = tabulka(FPoradie);
    const int pocet = t.RecordCount();
    if (FStlpce.empty() || FPozicia >= pocet) {
        ++FPoradie;
        FZacata = false;
        return;
    }
    const int od = FPozicia, po = std::min(pocet, od + riadkovDavky(FStlpce.size()));
    FPozicia = po;

    // (row position, column) of every cell holding the text, column after column.
    std::vector<std::pair<int, int>> zhody;
    TBlokTextu texty;
    std::vector<std::size_t> konce;
    std::vector<int> pozicie;
    for (int c = 0; c < int(FStlpce.size()); ++c) {
        TStlpec& s = *FStlpce[std::size_t(c)];
        const TField& pole = s.bunky.Pole();
        if (s.texty) {
            // The worker that prepares the texts after a load may hold the column: rather than wait for
            // it (it runs at a low priority), the search reads this batch's cells itself.
            std::unique_lock<std::mutex> zamok(s.texty->Zamok(), std::try_to_lock);
            if (zamok.owns_lock() && s.texty->Priprav(po, FTexty->Limit())) {
                // Kept texts: positions are the physical rows.
                pozicie.clear();
                s.texty->Najdi(od, po, FHladany, s.zhodyTextov, pozicie);
                zamok.unlock();
                for (const int p : pozicie) zhody.emplace_back(p, c);
                continue;
            }
        }
        if (s.bunky.PodlaHodnoty()) {
            for (int p = od; p < po; ++p) {
                const int r = t.RowAt(p);
                if (pole.IsNullAt(r)) continue;
                const qint64 kluc = s.bunky.Kluc(r);
                int zhoda = s.zapamatane.Najdi(kluc);
                if (zhoda < 0) {
                    texty.clear();
                    s.bunky.Pripis(r, texty);
                    zhoda = ObsahujeText(texty.text(), FHladany) ? 1 : 0;
                    if (s.zapamatane.Pocet() < MaxZapamatanych) s.zapamatane.Vloz(kluc, zhoda);
                }
                if (zhoda) zhody.emplace_back(p, c);
            }
            continue;
        }
        // Each cell's text ends in a zero byte, so that no match runs from one cell into the next.
        texty.clear();
        konce.clear();
        pozicie.clear();
        for (int p = od; p < po; ++p) {
            const int r = t.RowAt(p);
            if (pole.IsNullAt(r)) continue;
            s.bunky.Pripis(r, texty);
            texty.Pridaj('\0');
            konce.push_back(texty.size());
            pozicie.push_back(p);
        }
        const char* const zaciatok = texty.data();
        const char* const koniec = zaciatok + texty.size();
        for (const char* q = zaciatok; (q = NajdiText(q, koniec, FHladany)) != koniec;) {
            const auto i =
                std::size_t(std::upper_bound(konce.begin(), konce.end(), std::size_t(q - zaciatok)) - konce.begin());
            zhody.emplace_back(pozicie[i], c);
            q = zaciatok + konce[i];
        }
    }
    // Row by row, columns in their order within a row.
    std::stable_sort(zhody.begin(), zhody.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < zhody.size();) {
        std::size_t j = i + 1;
        while (j < zhody.size() && zhody[j].first == zhody[i].first) ++j;
        ++FPocetZaznamov;
        FPocetZhod += qint64(j - i);
        if (int(FVysledky.size()) < FMaxVysledkov)
            FVysledky.push_back({tabPoradia(FPoradie), t.RowAt(zhody[i].first),
                                 FStlpce[std::size_t(zhody[i].second)]->bunky.Pole().Index(), int(j - i - 1)});
        i = j;
    }
}

void PripravTextyHladania(const TViewerData& iData, TTextyHladania& ioTexty, const std::atomic<bool>& iStop)
{
    // Columns that can hold letters first, since every search reads them; then numbers and dates, which
    // only a search for digits does. Tables in the search's order, so a search started meanwhile finds
    // its first tables ready.
    for (const bool pismena : {true, false}) {
        for (int poradie = 0; poradie < PocetPoradi; ++poradie) {
            const TMemTable& t = tabulkaPoradia(iData, poradie);
            if (!t.PhysicalOrder()) continue;
            const int pocet = t.PhysicalCount();
            for (int i = 0; i < t.FieldCount(); ++i) {
                const TField& f = t.Field(i);
                if (!citaSa(f)) continue;
                const TBunkyStlpca bunky(f, ZobrazenieVoVsetkom(iData, tabPoradiaVzoru(poradie), f));
                if (bunky.MozeObsahovatPismena() != pismena) continue;
                TTextyStlpca& texty = ioTexty.Stlpec(bunky);
                for (;;) {
                    if (iStop.load(std::memory_order_relaxed)) return;
                    const std::lock_guard<std::mutex> zamok(texty.Zamok());
                    if (texty.Pripravene() >= pocet) break;
                    // At the memory limit nothing more is kept.
                    if (!texty.Priprav(std::min(pocet, texty.Pripravene() + RiadkovKusu), ioTexty.Limit())) return;
                }
            }
        }
    }
}

void PripravVPozadi(const TViewerData& iData, TTextyHladania& ioTexty)
{
    ioTexty.Spusti([&iData, &ioTexty](const std::atomic<bool>& iStop) { PripravTextyHladania(iData, ioTexty, iStop); });
}

namespace {

const TMemTable& tabulkaVysledku(const TViewerData& iData, const TVysledokHladania& iVysledok)
{
    return iVysledok.Tab == TabulkaUkonov ? iData.Ukony() : iData.Tabulka(iVysledok.Tab);
}

} // namespace

QString THladanieVPrenose::Tabulka(const TVysledokHladania& iVysledok) const
{
    if (iVysledok.Tab == TabulkaUkonov) return QStringLiteral("ukony");
    return QLatin1String(PrenosTabulky[iVysledok.Tab].Tabulka);
}

QString THladanieVPrenose::PopisTabulky(const TVysledokHladania& iVysledok) const
{
    if (iVysledok.Tab == TabulkaUkonov) return QStringLiteral("Prehľad úkonov");
    return ::PopisTabulky(iVysledok.Tab);
}

qint64 THladanieVPrenose::Jedin(const TVysledokHladania& iVysledok) const
{
    const TField* jedin = tabulkaVysledku(*FData, iVysledok).FindField(u"JEDIN");
    return jedin ? jedin->AsLargeIntAt(iVysledok.Riadok) : 0;
}

QString THladanieVPrenose::PopisZaznamu(const TVysledokHladania& iVysledok) const
{
    if (iVysledok.Tab != TabulkaUkonov) return FData->Popis(iVysledok.Tab, Jedin(iVysledok));
    // An act is described by its subject, as its detail is headed.
    const TField* predmet = FData->Ukony().FindField(u"PREDMET");
    return predmet ? TextMemo(*predmet, iVysledok.Riadok, true) : QString();
}

QString THladanieVPrenose::Stlpec(const TVysledokHladania& iVysledok) const
{
    return tabulkaVysledku(*FData, iVysledok).Field(iVysledok.Pole).FieldName();
}

QString THladanieVPrenose::PopisStlpca(const TVysledokHladania& iVysledok) const
{
    const QString nazov = Stlpec(iVysledok);
    return iVysledok.Tab == TabulkaUkonov ? PopisNazvu(nazov) : ::PopisStlpca(iVysledok.Tab, nazov);
}

QString THladanieVPrenose::Hodnota(const TVysledokHladania& iVysledok) const
{
    const TField& pole = tabulkaVysledku(*FData, iVysledok).Field(iVysledok.Pole);
    const TGetTextHandler zobrazenie = ZobrazenieVoVsetkom(*FData, iVysledok.Tab, pole);
    return zobrazenie ? zobrazenie(pole, iVysledok.Riadok, true) : pole.DisplayTextAt(iVysledok.Riadok);
}

QString TextStavuHladania(const THladanieVPrenose& iHladanie, qint64 iMs, bool iZastavene)
{
    const QLocale jazyk;
    QString text = QStringLiteral("Nájdené záznamy: %1 (zhody: %2)")
                       .arg(jazyk.toString(iHladanie.PocetZaznamov()), jazyk.toString(iHladanie.PocetZhod()));
    if (!iHladanie.Hotovo() && !iZastavene) return QStringLiteral("Hľadá sa... ") + text;
    text += QStringLiteral(", čas %1 s").arg(jazyk.toString(double(iMs) / 1000.0, 'f', 2));
    if (iHladanie.Orezane())
        text += QStringLiteral("; zobrazených je prvých %1").arg(jazyk.toString(qint64(iHladanie.Vysledky().size())));
    if (iZastavene && !iHladanie.Hotovo()) text.prepend(QStringLiteral("Hľadanie zastavené. "));
    return text;
}
