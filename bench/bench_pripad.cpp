// How fast one large case is shown, each figure against a floor measured in the same run:
//  - the 21 area views of the case against copying as many cells into view tables plainly;
//  - the all-data copy of the largest table (NaplnTabulku) against a plain column copy;
//  - one row-filter pass with a three-letter text over that copy's visible columns against
//    `grep -F -c` of the same normalised text over a file of the same displayed cells;
//  - the sort of the 200,000-row address book by a text column (the locale's collation), by MENO,
//    whose names repeat, and by RODNE_CISLO, nearly every value its own, against std::stable_sort of
//    the same values as raw bytes.
// Prints the medians and their ratios. Options of its own: --prenos FILE (use this transfer, writing it
// first when it is missing), --text TEXT (the filter's text); the rest go to Google Benchmark.
#include "bench/bench_spolocne.h"
#include "bench/podlahy.h"
#include "bench/prenos_pripadu.h"
#include "presentation/filter_riadkov.h"
#include "presentation/normalizacia_textu.h"
#include "presentation/pohlady.h"
#include "presentation/vazba_tabulky.h"
#include "store/viewer_data.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int PrvyPohladOblasti = 2; // views 2 to 22 are the 21 area tabs

// Everything the benchmarks work on, prepared once.
struct TPripad {
    TViewerData Data;
    qint64 Spis = 0;
    std::vector<TPodlahaPohladov::TPohlad> Pohlady;
    std::vector<std::unique_ptr<TMemTable>> TabulkyPohladov, TabulkyPodlahy;
    std::unique_ptr<TPodlahaPohladov> Podlaha;
    int NajvacsiaTabulka = -1;
    TMemTable Kopia, KopiaPodlahy, KopiaFiltra;
    std::vector<int> ViditelnePolia;
    QString SuborPreGrep;
    TViewerFilter DalsiFilter; // has the row texts already: the next text typed
    TMemTable Adresar;         // the address book as the all-data tab binds it, for the sorts
    struct TTriedenie {
        const char* Nazov;
        int Pole = -1;
        std::vector<std::string_view> Hodnoty; // the non-null values, for the floor
    };
    std::vector<TTriedenie> Triedenia{{"MENO"}, {"RODNE_CISLO"}};
};

std::unique_ptr<QTemporaryDir> Docasny;

QString nacitajAleboZapis(TNastaveniaBenchmarku& n, TPripad& p)
{
    QString cesta = n.Prenos;
    if (cesta.isEmpty()) cesta = Docasny->filePath(QStringLiteral("pripad.xml"));
    QElapsedTimer t;
    if (!QFileInfo::exists(cesta)) {
        t.start();
        ZapisPrenosPripadu(cesta, TTvarPrenosu{});
        VypisRiadok(QStringLiteral("transfer written: %1 (%2 MB) in %3 s")
                        .arg(cesta)
                        .arg(QFileInfo(cesta).size() / 1048576)
                        .arg(double(t.elapsed()) / 1000.0, 0, 'f', 1));
    }
    t.start();
    p.Data.Nacitaj(cesta);
    VypisRiadok(QStringLiteral("transfer loaded: %1 (%2 MB) in %3 s, %4 warnings")
                    .arg(cesta)
                    .arg(QFileInfo(cesta).size() / 1048576)
                    .arg(double(t.elapsed()) / 1000.0, 0, 'f', 1)
                    .arg(p.Data.Upozornenia().size()));
    return cesta;
}

void pripravPohlady(TPripad& p)
{
    p.Spis = JedinVelkehoSpisu();
    std::int64_t bunky = 0;
    QStringList riadky;
    for (int v = PrvyPohladOblasti; v < PocetPohladov; ++v) {
        p.TabulkyPohladov.push_back(std::make_unique<TMemTable>());
        p.TabulkyPodlahy.push_back(std::make_unique<TMemTable>());
        TMemTable& t = *p.TabulkyPohladov.back();
        NaplnPohlad(v, p.Data, p.Spis, t);
        p.Pohlady.push_back({v, t.RecordCount()});
        bunky += std::int64_t(t.RecordCount()) * t.FieldCount();
        riadky << QStringLiteral("%1:%2").arg(v).arg(t.RecordCount());
    }
    p.Podlaha = std::make_unique<TPodlahaPohladov>(p.Data, p.Pohlady);
    const std::int64_t bunkyPodlahy = p.Podlaha->Napln(p.TabulkyPodlahy);
    VypisRiadok(QStringLiteral("case %1: view rows %2").arg(p.Spis).arg(riadky.join(u' ')));
    VypisRiadok(QStringLiteral("view cells %1, floor cells %2%3")
                    .arg(bunky)
                    .arg(bunkyPodlahy)
                    .arg(p.Podlaha->Nekryte().isEmpty()
                             ? QString()
                             : QStringLiteral(" (not fed: ") + p.Podlaha->Nekryte().join(u' ') + u')'));
}

void pripravTabulku(TPripad& p, const TNastaveniaBenchmarku& n)
{
    for (int t = 0; t < PocetPrenosTabuliek; ++t)
        if (p.NajvacsiaTabulka < 0 || p.Data.Pocet(t) > p.Data.Pocet(p.NajvacsiaTabulka)) p.NajvacsiaTabulka = t;
    NaplnTabulku(p.Data, p.NajvacsiaTabulka, p.KopiaFiltra);
    for (const TStlpecTabulky& s : StlpceTabulky(p.Data, p.KopiaFiltra, p.NajvacsiaTabulka))
        if (s.Viditelny) p.ViditelnePolia.push_back(s.Pole);
    VypisRiadok(QStringLiteral("largest table %1: %2 rows, %3 fields, %4 visible")
                    .arg(QLatin1String(PrenosTabulky[p.NajvacsiaTabulka].Tabulka))
                    .arg(p.Data.Pocet(p.NajvacsiaTabulka))
                    .arg(p.KopiaFiltra.FieldCount())
                    .arg(p.ViditelnePolia.size()));

    p.SuborPreGrep = Docasny->filePath(QStringLiteral("bunky.txt"));
    ZapisBunkyPreGrep(p.KopiaFiltra, p.ViditelnePolia, p.SuborPreGrep);
    const QString hladany = NormalizujText(OrezText(n.Text));
    TViewerFilter f;
    const QString pocet = f.Nastav(n.Text, &p.KopiaFiltra, p.ViditelnePolia);
    VypisRiadok(QStringLiteral("filter \"%1\": %2; grep -F -c \"%3\" over %4 MB of displayed cells: %5 lines")
                    .arg(n.Text, pocet, hladany)
                    .arg(QFileInfo(p.SuborPreGrep).size() / 1048576)
                    .arg(GrepFc(hladany, p.SuborPreGrep)));
    // The remembering filter has seen another text on the same table.
    p.DalsiFilter.Nastav(QStringLiteral("zzq"), &p.KopiaFiltra, p.ViditelnePolia);
}

void pripravTriedenie(TPripad& p)
{
    NaplnTabulku(p.Data, TViewerData::IndexTabulky(QStringLiteral("ADRESAR")), p.Adresar);
    for (TPripad::TTriedenie& t : p.Triedenia) {
        const TField& pole = p.Adresar.FieldByName(QString::fromLatin1(t.Nazov));
        t.Pole = pole.Index();
        for (int r = 0; r < p.Adresar.PhysicalCount(); ++r)
            if (!pole.IsNullAt(r)) t.Hodnoty.push_back(pole.AsUtf8At(r));
        std::vector<std::string_view> rozne = t.Hodnoty;
        std::sort(rozne.begin(), rozne.end());
        VypisRiadok(QStringLiteral("address book by %1: %2 values, %3 distinct")
                        .arg(QLatin1String(t.Nazov))
                        .arg(t.Hodnoty.size())
                        .arg(std::unique(rozne.begin(), rozne.end()) - rozne.begin()));
    }
}

void zaregistruj(TPripad& p, const TNastaveniaBenchmarku& n)
{
    const QString hladany = NormalizujText(OrezText(n.Text));
    auto pridaj = [](const char* iNazov, auto iPraca) {
        benchmark::RegisterBenchmark(iNazov,
                                     [iPraca](benchmark::State& s) {
                                         for (auto _ : s) iPraca();
                                     })
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    };
    pridaj("views/21_area_views", [&p] {
        for (std::size_t i = 0; i < p.Pohlady.size(); ++i)
            NaplnPohlad(p.Pohlady[i].Cislo, p.Data, p.Spis, *p.TabulkyPohladov[i]);
    });
    pridaj("views/floor_plain_cell_copy", [&p] { benchmark::DoNotOptimize(p.Podlaha->Napln(p.TabulkyPodlahy)); });
    pridaj("table/NaplnTabulku", [&p] { NaplnTabulku(p.Data, p.NajvacsiaTabulka, p.Kopia); });
    pridaj("table/floor_plain_column_copy",
           [&p] { KopirujStlpce(p.Data.Tabulka(p.NajvacsiaTabulka), p.KopiaPodlahy); });
    const QString text = n.Text;
    pridaj("filter/first_text", [&p, text] {
        TViewerFilter f;
        benchmark::DoNotOptimize(f.Nastav(text, &p.KopiaFiltra, p.ViditelnePolia));
    });
    pridaj("filter/next_text",
           [&p, text] { benchmark::DoNotOptimize(p.DalsiFilter.Nastav(text, &p.KopiaFiltra, p.ViditelnePolia)); });
    pridaj("filter/floor_grep_F_c", [&p, hladany] { benchmark::DoNotOptimize(GrepFc(hladany, p.SuborPreGrep)); });
    for (const TPripad::TTriedenie& t : p.Triedenia) {
        const std::string nazov = std::string("sort/address_book_by_") + t.Nazov;
        benchmark::RegisterBenchmark(nazov.c_str(),
                                     [&p, &t](benchmark::State& s) {
                                         for (auto _ : s) {
                                             s.PauseTiming();
                                             p.Adresar.SetSort(-1, false);
                                             benchmark::DoNotOptimize(p.Adresar.RowAt(0));
                                             s.ResumeTiming();
                                             // The order is made when it is first read.
                                             p.Adresar.SetSort(t.Pole, false);
                                             benchmark::DoNotOptimize(p.Adresar.RowAt(0));
                                         }
                                     })
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        pridaj((nazov + "_floor_std_stable_sort").c_str(), [&t] {
            std::vector<std::string_view> v = t.Hodnoty;
            std::stable_sort(v.begin(), v.end());
            benchmark::DoNotOptimize(v.data());
        });
    }
}

// Where the views' time goes: each view against its own share of the floor, alternately, median of 7.
void vypisRozpisPohladov(TPripad& p)
{
    constexpr int Opakovania = 7;
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("\nper view, median of %d alternate fills (ms): view rows fill floor ratio\n", Opakovania);
    QElapsedTimer t;
    for (std::size_t k = 0; k < p.Pohlady.size(); ++k) {
        std::vector<double> pohlad, podlaha;
        for (int i = 0; i < Opakovania; ++i) {
            t.start();
            NaplnPohlad(p.Pohlady[k].Cislo, p.Data, p.Spis, *p.TabulkyPohladov[k]);
            pohlad.push_back(double(t.nsecsElapsed()) / 1e6);
            t.start();
            p.Podlaha->Napln(k, *p.TabulkyPodlahy[k]);
            podlaha.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        const double a = median(pohlad), b = median(podlaha);
        std::printf("  %2d %6d %8.2f %8.2f %6.1f\n", p.Pohlady[k].Cislo, p.Pohlady[k].Riadky, a, b,
                    b > 0 ? a / b : 0.0);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    TNastaveniaBenchmarku n = CitajNastaveniaBenchmarku(argc, argv);
    Docasny = std::make_unique<QTemporaryDir>();
    auto p = std::make_unique<TPripad>();
    try {
        nacitajAleboZapis(n, *p);
        pripravPohlady(*p);
        pripravTabulku(*p, n);
        pripravTriedenie(*p);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_pripad: %s\n", e.what());
        return 1;
    }
    zaregistruj(*p, n);
    const TMediany mediany = SpustiBenchmarky(n);
    VypisPomery(mediany,
                {
                    {"21 area views vs plain cell copy", "views/21_area_views", "views/floor_plain_cell_copy", 3},
                    {"NaplnTabulku vs plain column copy", "table/NaplnTabulku", "table/floor_plain_column_copy", 2},
                    {"filter, first text vs grep -F -c", "filter/first_text", "filter/floor_grep_F_c", 2},
                    {"filter, next text vs grep -F -c", "filter/next_text", "filter/floor_grep_F_c", 2},
                    {"address book sort by MENO vs std::stable_sort of its bytes", "sort/address_book_by_MENO",
                     "sort/address_book_by_MENO_floor_std_stable_sort", 4},
                    {"address book sort by RODNE_CISLO vs std::stable_sort of its bytes",
                     "sort/address_book_by_RODNE_CISLO", "sort/address_book_by_RODNE_CISLO_floor_std_stable_sort", 4},
                });
    vypisRozpisPohladov(*p);
    p.reset();
    Docasny.reset();
    return 0;
}
