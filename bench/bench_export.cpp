// Export of the benchmark transfer's address book (200,000 rows) in each format against the floor:
// the same cells, read the same way, written as tab-separated text to a file (plainly, and through the
// exports' own block writer). Prints the medians, their ratios, and the peak memory of the process
// during each export above its memory before it.
// Options of its own: --prenos FILE (use this transfer, writing it first when it is missing); the rest
// go to Google Benchmark.
#include "bench/bench_spolocne.h"
#include "bench/prenos_pripadu.h"
#include "bench/spicka_pamate.h"
#include "export/export_bunky.h"
#include "export/export_pisar.h"
#include "export/export_subor.h"
#include "export/exportuj.h"
#include "presentation/vazba_tabulky.h"
#include "store/viewer_data.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

struct TExport {
    TViewerData Data;
    TMemTable Tabulka;
    TExportZdroj Zdroj;
};

// The floor: every cell's display text, tab-separated, a row a line, appended to a string that goes
// to the file a megabyte at a time.
void zapisTsv(const TExportZdroj& z, const QString& iCesta)
{
    TBunkyExportu bunky(z);
    TVystupnySubor f(iCesta);
    const TMemTable& t = *z.Tabulka;
    for (int p = 0; p < t.RecordCount(); ++p) {
        const int r = t.RowAt(p);
        std::string& b = f.Buffer();
        for (int i = 0; i < bunky.Pocet(); ++i) {
            if (i) b.push_back('\t');
            b.append(bunky.Text(i, r));
        }
        b.push_back('\n');
        f.Posli();
    }
    f.Zavri();
}

// A stricter floor: the same TSV through the exports' own block writer, the file written on its
// thread, so that its ratios show what a format's markup adds and nothing else.
void zapisTsvBlokmi(const TExportZdroj& z, const QString& iCesta)
{
    TBunkyExportu bunky(z);
    TVystupnySubor f(iCesta);
    TPisar w(f);
    const TKus tabulator("\t"), koniecRiadku("\n");
    const TMemTable& t = *z.Tabulka;
    for (int p = 0; p < t.RecordCount(); ++p) {
        const int r = t.RowAt(p);
        for (int i = 0; i < bunky.Pocet(); ++i) {
            if (i) w.Kus(tabulator);
            w.Text(bunky.Text(i, r));
        }
        w.Kus(koniecRiadku);
        w.Posli();
    }
    w.Dopis();
    f.Zavri();
}

const struct {
    const char* Nazov;
    const char* Pripona;
    TFormatExportu Format;
    double Ciel;
} Formaty[] = {
    {"export/csv", "csv", TFormatExportu::Csv, 1.5},  {"export/html", "htm", TFormatExportu::Html, 1.5},
    {"export/xml", "xml", TFormatExportu::Xml, 1.5},  {"export/xlsx", "xlsx", TFormatExportu::Excel, 4},
    {"export/docx", "docx", TFormatExportu::Word, 4},
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    TNastaveniaBenchmarku n = CitajNastaveniaBenchmarku(argc, argv);
    auto docasny = std::make_unique<QTemporaryDir>();
    auto e = std::make_unique<TExport>();
    try {
        const QString prenos = PrenosPripadu(n.Prenos, *docasny);
        QElapsedTimer t;
        t.start();
        e->Data.Nacitaj(prenos);
        const int adresar = TViewerData::IndexTabulky(QStringLiteral("ADRESAR"));
        NaplnTabulku(e->Data, adresar, e->Tabulka);
        // The columns as the all-data tab shows them (JEDIN, which it hides, left out).
        for (const TStlpecTabulky& s : StlpceTabulky(e->Data, e->Tabulka, adresar))
            if (s.Viditelny) e->Zdroj.Stlpce.push_back({s.Pole, s.Titulok, s.Sirka});
        e->Zdroj.Tabulka = &e->Tabulka;
        e->Zdroj.Titulok = QStringLiteral("Adresár");
        VypisRiadok(QStringLiteral("address book: %1 rows, %2 columns exported (loaded in %3 s)")
                        .arg(e->Tabulka.RecordCount())
                        .arg(e->Zdroj.Stlpce.size())
                        .arg(double(t.elapsed()) / 1000.0, 0, 'f', 1));
    } catch (const std::exception& x) {
        std::fprintf(stderr, "bench_export: %s\n", x.what());
        return 1;
    }

    const QString tsv = docasny->filePath(QStringLiteral("floor.tsv"));
    // Every repetition writes a new file: the one of the repetition before is removed untimed, since
    // what the file system takes to drop it is no part of writing.
    const auto novy = [](benchmark::State& s, const QString& iCesta) {
        s.PauseTiming();
        QFile::remove(iCesta);
        s.ResumeTiming();
    };
    benchmark::RegisterBenchmark("export/floor_tsv",
                                 [&](benchmark::State& s) {
                                     for (auto _ : s) {
                                         novy(s, tsv);
                                         zapisTsv(e->Zdroj, tsv);
                                     }
                                 })
        ->MeasureProcessCPUTime()
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("export/floor_tsv_blocks",
                                 [&](benchmark::State& s) {
                                     for (auto _ : s) {
                                         novy(s, tsv);
                                         zapisTsvBlokmi(e->Zdroj, tsv);
                                     }
                                 })
        ->MeasureProcessCPUTime()
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    for (const auto& f : Formaty) {
        const QString cesta = docasny->filePath(QStringLiteral("adresar.") + QLatin1String(f.Pripona));
        const TFormatExportu format = f.Format;
        benchmark::RegisterBenchmark(f.Nazov,
                                     [&e, &novy, cesta, format](benchmark::State& s) {
                                         for (auto _ : s) {
                                             novy(s, cesta);
                                             Exportuj(e->Zdroj, format, cesta);
                                         }
                                     })
            ->MeasureProcessCPUTime()
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    const TMediany mediany = SpustiBenchmarky(n);
    std::vector<TPomer> pomery;
    for (const auto& f : Formaty) pomery.push_back({f.Nazov, f.Nazov, "export/floor_tsv", f.Ciel});
    VypisPomery(mediany, pomery);
    std::printf("\nagainst the stricter floor (the same TSV through the exports' block writer):\n");
    pomery.clear();
    for (const auto& f : Formaty) pomery.push_back({f.Nazov, f.Nazov, "export/floor_tsv_blocks", f.Ciel});
    VypisPomery(mediany, pomery);

    // Memory: one more export of each kind, its peak above what the process held before it.
    std::printf("\n%-14s %12s %12s %12s %12s\n", "peak memory", "before MB", "peak MB", "above MB", "file MB");
    auto pamat = [&](const char* iNazov, const QString& iCesta, const std::function<void()>& iPraca) {
        long pred = 0, spicka = 0;
        {
            const TSpickaPamate meranie;
            iPraca();
            pred = meranie.Pred();
            spicka = meranie.Spicka();
        }
        std::printf("%-14s %12.1f %12.1f %12.1f %12.1f\n", iNazov, pred / 1024.0, spicka / 1024.0,
                    (spicka - pred) / 1024.0, double(QFileInfo(iCesta).size()) / 1048576.0);
    };
    pamat("floor_tsv", tsv, [&] { zapisTsv(e->Zdroj, tsv); });
    pamat("floor_blocks", tsv, [&] { zapisTsvBlokmi(e->Zdroj, tsv); });
    for (const auto& f : Formaty) {
        const QString cesta = docasny->filePath(QStringLiteral("adresar.") + QLatin1String(f.Pripona));
        pamat(f.Nazov, cesta, [&] { Exportuj(e->Zdroj, f.Format, cesta); });
    }
    e.reset();
    docasny.reset();
    return 0;
}
