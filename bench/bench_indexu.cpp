// The document index on the generator's payload-heavy transfer, each figure against a floor measured in
// the same run:
//  - indexing every embedded document (worker threads, worker processes) against the standard readers
//    run on the same documents, written out as files, one after another: pdftotext for a PDF, unzip -p
//    for the ZIP family (Office files, archives), zcat for gzip, cat for plain text, mail and markup;
//  - a search in the finished index against `grep -F -i -c` of the same text over the same extracted
//    texts in one file;
//  - the time until the first hit, the search run in the window's 15 ms steps, against the whole search.
// Options: --prenos FILE (default: $KALDEN_BENCH_DIR/payload-heavy.xml written by bench/indexu.sh),
// --text TEXT (default "exekú"); the rest go to Google Benchmark. The program is also its own worker.
#include "bench/bench_spolocne.h"
#include "dokumenty/davkovy_proces.h"
#include "dokumenty/hladanie_v_dokumentoch.h"
#include "dokumenty/index_dokumentov.h"
#include "store/prilohy.h"
#include "store/viewer_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace {

// The standard reader of a file by its extension, or none where it has no text to read.
QStringList citac(const QString& iSubor)
{
    const QString pripona = QFileInfo(iSubor).suffix().toLower();
    if (pripona == QLatin1String("pdf")) return {QStringLiteral("pdftotext"), iSubor, QStringLiteral("-")};
    static const QStringList zipy = {QStringLiteral("zip"),  QStringLiteral("docx"), QStringLiteral("xlsx"),
                                     QStringLiteral("odt"),  QStringLiteral("ods"),  QStringLiteral("asice"),
                                     QStringLiteral("asics")};
    if (zipy.contains(pripona)) return {QStringLiteral("unzip"), QStringLiteral("-p"), iSubor};
    if (pripona == QLatin1String("gz")) return {QStringLiteral("zcat"), iSubor};
    static const QStringList texty = {QStringLiteral("txt"),  QStringLiteral("xml"), QStringLiteral("htm"),
                                      QStringLiteral("html"), QStringLiteral("eml"), QStringLiteral("csv")};
    if (texty.contains(pripona)) return {QStringLiteral("cat"), iSubor};
    return {};
}

void spusti(const QStringList& iPrikaz)
{
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(iPrikaz.first(), iPrikaz.mid(1));
    p.waitForFinished(-1);
}

int grepFic(const QString& iText, const QString& iSubor)
{
    QProcess g;
    g.start(QStringLiteral("grep"), {QStringLiteral("-F"), QStringLiteral("-i"), QStringLiteral("-c"), iText, iSubor});
    g.waitForFinished(-1);
    return g.readAllStandardOutput().trimmed().toInt();
}

} // namespace

int main(int argc, char** argv)
{
    if (const int stav = SpustiWorkeraPodlaArgumentov(argc, argv); stav >= 0) return stav;
    QCoreApplication app(argc, argv);
    TNastaveniaBenchmarku n = CitajNastaveniaBenchmarku(argc, argv);
    if (n.Text == QLatin1String("kov")) n.Text = QStringLiteral("exekú");
    QTemporaryDir docasny;
    TViewerData data;
    TIndexDokumentov hotovy;
    std::vector<QStringList> citania;
    const QString texty = docasny.filePath(QStringLiteral("texty.txt"));
    try {
        if (n.Prenos.isEmpty()) throw std::runtime_error("--prenos FILE is needed (bench/indexu.sh writes one)");
        data.Nacitaj(n.Prenos);
        if (!data.ChybaNacitania().isEmpty()) throw std::runtime_error(data.ChybaNacitania().toStdString());
        hotovy.Spusti(data);
        hotovy.Cakaj();
        // The documents as files, named as the program names them, for the standard readers.
        const QDir dir(docasny.path());
        qint64 bajty = 0;
        for (int d = 0; d < hotovy.PocetDokumentov(); ++d) {
            const TDokumentIndexu& dok = hotovy.Dokument(d);
            const QString cesta = dir.filePath(QString::number(d) + u'_' + SanitizujNazov(dok.Nazov));
            QFile f(cesta);
            const QByteArray obsah = dok.Subor->Data();
            if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size())
                throw std::runtime_error("cannot write " + cesta.toStdString());
            bajty += obsah.size();
            if (const QStringList c = citac(cesta); !c.isEmpty()) citania.push_back(c);
        }
        // The texts the index holds, one part a line, for grep.
        QFile t(texty);
        if (!t.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write the texts");
        std::vector<std::shared_ptr<const TCastIndexu>> casti;
        hotovy.Casti(0, hotovy.PocetCasti(), casti);
        for (const auto& c : casti) {
            QByteArray r = QByteArray::fromStdString(c->Text);
            r.replace('\n', ' ');
            t.write(r + '\n');
        }
        VypisRiadok(QStringLiteral("%1 documents (%2 MB), %3 with a standard reader; %4 parts kept, %5 MB; "
                                   "grep -F -i -c \"%6\": %7 lines")
                        .arg(hotovy.PocetDokumentov())
                        .arg(bajty / 1048576)
                        .arg(citania.size())
                        .arg(casti.size())
                        .arg(hotovy.Bajty() / 1048576)
                        .arg(n.Text)
                        .arg(grepFic(n.Text, texty)));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_indexu: %s\n", e.what());
        return 1;
    }
    auto pridaj = [](const char* iNazov, auto iPraca) {
        benchmark::RegisterBenchmark(iNazov,
                                     [iPraca](benchmark::State& s) {
                                         for (auto _ : s) iPraca();
                                     })
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    };
    pridaj("index/all_documents", [&] {
        TIndexDokumentov index;
        index.Spusti(data);
        index.Cakaj();
        benchmark::DoNotOptimize(index.PocetCasti());
    });
    pridaj("index/floor_readers_one_after_another", [&] {
        for (const QStringList& c : citania) spusti(c);
    });
    pridaj("search/finished_index", [&] {
        THladanieVDokumentoch h(hotovy, n.Text, std::numeric_limits<int>::max());
        h.Dokonci();
        benchmark::DoNotOptimize(h.PocetZhod());
    });
    pridaj("search/floor_grep_F_i_c", [&] { benchmark::DoNotOptimize(grepFic(n.Text, texty)); });
    pridaj("search/first_hit_in_15ms_steps", [&] {
        THladanieVDokumentoch h(hotovy, n.Text);
        while (h.Vysledky().empty() && h.Pokracuj(std::chrono::milliseconds(15))) {}
        benchmark::DoNotOptimize(h.Vysledky().size());
    });
    const TMediany mediany = SpustiBenchmarky(n);
    VypisPomery(mediany,
                {
                    {"indexing vs standard readers one after another", "index/all_documents",
                     "index/floor_readers_one_after_another", 0.5},
                    {"search in the index vs grep -F -i -c", "search/finished_index", "search/floor_grep_F_i_c", 2},
                    {"first hit vs the whole search", "search/first_hit_in_15ms_steps", "search/finished_index", 0.1},
                });
    return 0;
}
