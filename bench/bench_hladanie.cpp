// The search in the whole transfer on the generator's record-heavy transfer, each figure against a
// floor measured in the same run:
//  - a whole search for a rare text (a case number, found a few times) and for a frequent one (--text,
//    by default "ova", in thousands of names) against `grep -F -i -c` of the same text over the same
//    display texts written one per line to a file (the cost of scanning the texts themselves);
//  - both over the texts the window keeps between searches (as from its second search on), as a first
//    search that reads every cell and keeps its text, and as the window's first search started 2 s
//    after a load completes, while its worker prepares the texts from the load on;
//  - the time until the first result, the search run in the window's 15 ms steps, against the whole
//    search for the frequent text;
//  - the totals of a 200,000-row numeric column against a plain loop summing the same values.
// Options: --prenos FILE (default: $KALDEN_BENCH_DIR/record-heavy.xml written by bench/hladanie.sh),
// --text TEXT; the rest go to Google Benchmark.
#include "bench/bench_spolocne.h"
#include "presentation/hladanie_v_prenose.h"
#include "presentation/normalizacia_textu.h"
#include "presentation/suhrn_stlpca.h"
#include "presentation/texty_hladania.h"
#include "store/viewer_data.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#include <random>
#include <stdexcept>

namespace {

struct THladanie {
    TViewerData Data;
    TTextyHladania Texty; // kept between searches, as the window keeps them
    QString Zriedkavy, Casty;
    QString Subor;   // the display texts, one per line, for grep
    TMemTable Cisla; // 200,000 amounts, some empty
    std::vector<double> Hodnoty;
};

THladanie* h = nullptr;

// Every searched cell's display text, normalised, a line each; returns how many.
qint64 zapisTexty(const TViewerData& iData, const QString& iCesta)
{
    QFile f(iCesta);
    if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write " + iCesta.toStdString());
    std::string blok;
    qint64 pocet = 0;
    std::vector<int> tabulky;
    for (int t = 0; t < PocetPrenosTabuliek; ++t) tabulky.push_back(t);
    tabulky.push_back(TabulkaUkonov);
    for (const int t : tabulky) {
        const TMemTable& tab = t == TabulkaUkonov ? iData.Ukony() : iData.Tabulka(t);
        for (int i = 0; i < tab.FieldCount(); ++i) {
            const TField& pole = tab.Field(i);
            if (pole.FieldName() == QLatin1String("JEDIN") || pole.MemoryUsage() == 0) continue;
            const TGetTextHandler zobrazenie = ZobrazenieVoVsetkom(iData, t, pole);
            for (int p = 0; p < tab.RecordCount(); ++p) {
                const int r = tab.RowAt(p);
                if (pole.IsNullAt(r)) continue;
                QString text = zobrazenie ? zobrazenie(pole, r, true) : pole.DisplayTextAt(r);
                for (QChar& c : text)
                    if (c == u'\n' || c == u'\r') c = u' ';
                PripisNormalizovany(QStringView(text), blok);
                blok.push_back('\n');
                ++pocet;
                if (blok.size() > (1u << 20)) {
                    f.write(blok.data(), qint64(blok.size()));
                    blok.clear();
                }
            }
        }
    }
    f.write(blok.data(), qint64(blok.size()));
    return pocet;
}

// The text as the search compares it: trimmed, lower case, without diacritics.
QString normalizovany(const QString& iText)
{
    std::string n;
    PripisNormalizovany(QStringView(OrezText(iText)), n);
    return QString::fromUtf8(n.data(), qsizetype(n.size()));
}

int grepFic(const QString& iText, const QString& iSubor)
{
    QProcess g;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    g.setProcessEnvironment(e);
    g.start(QStringLiteral("grep"),
            {QStringLiteral("-F"), QStringLiteral("-i"), QStringLiteral("-c"), normalizovany(iText), iSubor});
    g.waitForFinished(-1);
    return g.readAllStandardOutput().trimmed().toInt();
}

void priprav(THladanie& n, const QString& iCesta, const QString& iCasty, const QTemporaryDir& iDocasny)
{
    QElapsedTimer t;
    t.start();
    n.Data.Nacitaj(iCesta);
    // The last case's number: a text that stands in a few places only.
    const TMemTable& spisy = n.Data.Tabulka(TViewerData::IndexTabulky(QStringLiteral("SPISY")));
    n.Zriedkavy = spisy.FieldByName(u"CISLO_TEXT").AsStringAt(spisy.RowAt(spisy.RecordCount() - 1));
    n.Casty = iCasty;
    n.Subor = iDocasny.filePath(QStringLiteral("texty.txt"));
    const qint64 hodnot = zapisTexty(n.Data, n.Subor);
    VypisRiadok(QStringLiteral("transfer loaded and its display texts written in %1 s: %2 values searched")
                    .arg(double(t.elapsed()) / 1000.0, 0, 'f', 1)
                    .arg(hodnot));
    for (const QString& text : {n.Zriedkavy, n.Casty}) {
        THladanieVPrenose s(n.Data, text, std::numeric_limits<int>::max(), &n.Texty);
        s.Dokonci();
        VypisRiadok(QStringLiteral("\"%1\": %2 records, %3 cells; grep -c counts %4 lines")
                        .arg(text)
                        .arg(s.PocetZaznamov())
                        .arg(s.PocetZhod())
                        .arg(grepFic(text, n.Subor)));
    }
    VypisRiadok(QStringLiteral("texts kept between searches: %1 MB (file for grep: %2 MB)")
                    .arg(double(n.Texty.Bajty()) / 1e6, 0, 'f', 1)
                    .arg(double(QFileInfo(n.Subor).size()) / 1e6, 0, 'f', 1));

    n.Cisla.AddField(QStringLiteral("SUMA"), TFieldType::ftFloat).DisplayFormat = QStringLiteral(",0.00");
    n.Cisla.Open();
    std::mt19937 g(7);
    std::uniform_real_distribution<double> suma(0, 100000);
    TField& pole = n.Cisla.Field(0);
    for (int i = 0; i < 200000; ++i) {
        const int r = n.Cisla.AppendRaw();
        if (i % 10 == 9) continue; // every tenth empty
        const double v = std::round(suma(g) * 100) / 100;
        pole.SetFloatAt(r, v);
        n.Hodnoty.push_back(v);
    }
}

// Which texts a search scans: those kept since the first search (as the window's later searches),
// new ones it keeps (the first search after a load), or none (the headless command).
enum class TTexty { Zapamatane, Nove, Ziadne };

TTextyHladania* texty(TTexty iTexty, TTextyHladania& ioNove)
{
    switch (iTexty) {
    case TTexty::Zapamatane: return &h->Texty;
    case TTexty::Nove: return &ioNove;
    case TTexty::Ziadne: break;
    }
    return nullptr;
}

void hladaj(benchmark::State& s, const QString& iText, TTexty iTexty)
{
    for (auto _ : s) {
        TTextyHladania nove;
        THladanieVPrenose hladanie(h->Data, iText, THladanieVPrenose::MaxZobrazenych, texty(iTexty, nove));
        hladanie.Dokonci();
        benchmark::DoNotOptimize(hladanie.PocetZhod());
    }
}

void grep(benchmark::State& s, const QString& iText)
{
    for (auto _ : s) benchmark::DoNotOptimize(grepFic(iText, h->Subor));
}

// The window's first search after a load: the worker starts preparing the texts when the load
// completes, and the user types 2 s later. Only the search is timed.
void poNacitani(benchmark::State& s, const QString& iText)
{
    for (auto _ : s) {
        s.PauseTiming();
        {
            TTextyHladania nove;
            PripravVPozadi(h->Data, nove);
            QThread::sleep(2);
            s.ResumeTiming();
            THladanieVPrenose hladanie(h->Data, iText, THladanieVPrenose::MaxZobrazenych, &nove);
            hladanie.Dokonci();
            benchmark::DoNotOptimize(hladanie.PocetZhod());
            s.PauseTiming();
        }
        s.ResumeTiming();
    }
}

// As the window runs it: steps of 15 ms until the first result is there.
void prvyVysledok(benchmark::State& s, TTexty iTexty)
{
    for (auto _ : s) {
        TTextyHladania nove;
        THladanieVPrenose hladanie(h->Data, h->Casty, THladanieVPrenose::MaxZobrazenych, texty(iTexty, nove));
        while (hladanie.Vysledky().empty() && hladanie.Pokracuj(std::chrono::milliseconds(15))) {}
        benchmark::DoNotOptimize(hladanie.Vysledky().size());
    }
}

void sucty(benchmark::State& s)
{
    for (auto _ : s) benchmark::DoNotOptimize(SuhrnStlpca(h->Cisla.Field(0)).Sucet);
}

void suctovaSlucka(benchmark::State& s)
{
    for (auto _ : s) {
        double sucet = 0;
        for (const double v : h->Hodnoty) sucet += v;
        benchmark::DoNotOptimize(sucet);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    TNastaveniaBenchmarku n = CitajNastaveniaBenchmarku(argc, argv);
    if (n.Prenos.isEmpty()) {
        VypisRiadok(QStringLiteral("--prenos FILE is needed (bench/hladanie.sh writes the record-heavy transfer)"));
        return 2;
    }
    const QString casty = n.Text == QLatin1String("kov") ? QStringLiteral("ova") : n.Text;
    QTemporaryDir docasny;
    THladanie data;
    h = &data;
    priprav(data, n.Prenos, casty, docasny);
    const QString zriedkavy = data.Zriedkavy;
    benchmark::RegisterBenchmark("search/rare", hladaj, zriedkavy, TTexty::Zapamatane)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("grep/rare", grep, zriedkavy)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("search/frequent", hladaj, casty, TTexty::Zapamatane)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("grep/frequent", grep, casty)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("search/first_result", prvyVysledok, TTexty::Zapamatane)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("first_search/rare", hladaj, zriedkavy, TTexty::Nove)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("first_search/frequent", hladaj, casty, TTexty::Nove)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    // One first search per load, as in the window; each costs the 2 s before it besides.
    benchmark::RegisterBenchmark("first_search_2s_after_load/rare", poNacitani, zriedkavy)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
    benchmark::RegisterBenchmark("first_search_2s_after_load/frequent", poNacitani, casty)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
    benchmark::RegisterBenchmark("search_alone/rare", hladaj, zriedkavy, TTexty::Ziadne)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("first_search/first_result", prvyVysledok, TTexty::Nove)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("totals/200000", sucty)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("totals/sum_loop", suctovaSlucka)->Unit(benchmark::kMillisecond)->UseRealTime();
    const TMediany m = SpustiBenchmarky(n);
    VypisPomery(m, {{"search, rare text vs grep -F -i -c", "search/rare", "grep/rare", 2},
                    {"search, frequent text vs grep -F -i -c", "search/frequent", "grep/frequent", 2},
                    {"first result vs whole search", "search/first_result", "search/frequent", 0.1},
                    {"first search after load, rare vs grep", "first_search/rare", "grep/rare", 2},
                    {"first search after load, frequent vs grep", "first_search/frequent", "grep/frequent", 2},
                    {"first search 2 s after load, rare vs grep", "first_search_2s_after_load/rare", "grep/rare", 2},
                    {"first search 2 s after load, frequent vs grep", "first_search_2s_after_load/frequent",
                     "grep/frequent", 2},
                    {"search without kept texts, rare vs grep", "search_alone/rare", "grep/rare", 2},
                    {"first search: first result vs whole", "first_search/first_result", "first_search/frequent", 0.1},
                    {"totals vs plain sum loop", "totals/200000", "totals/sum_loop", 2}});
    return 0;
}
