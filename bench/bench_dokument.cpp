// Opening a document after the load: the largest files the transfer carried compressed are inflated on
// demand and written as read-only temporary copies (what a double click on a document does, the desktop
// opener left out), against their floor, writing the same bytes to a file. The files are opened in
// turn, one more than the cache of inflated contents holds, so that every open inflates.
// --prenos FILE measures that transfer (the generator's payload-heavy shape by default, see
// bench/dokument.sh); the rest of the arguments go to Google Benchmark.
#include "bench/bench_spolocne.h"
#include "store/prilohy.h"
#include "store/viewer_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <stdexcept>

namespace {

// One more than the contents the store keeps inflated.
constexpr int PocetSuborov = 5;

class TBezOtvarania : public TOtvaracPriloh {
public:
    bool Otvor(const QString&) override { return true; }
    void VyberAplikaciu(const QString&) override {}
    bool PotvrdSpustitelny(const QString&) override { return true; }
};

// The largest files kept compressed (stored bytes below their size), largest first.
std::vector<const TViewerSubor*> najvacsieSubory(const TViewerData& iData)
{
    std::vector<const TViewerSubor*> s;
    for (int i = 1; i <= iData.PocetSuborov(); ++i)
        if (const TViewerSubor* f = iData.Subor(i); f && f->UlozenychBajtov() < f->Velkost()) s.push_back(f);
    std::sort(s.begin(), s.end(), [](auto* a, auto* b) { return a->Velkost() > b->Velkost(); });
    if (s.size() > std::size_t(PocetSuborov)) s.resize(PocetSuborov);
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TNastaveniaBenchmarku n = CitajNastaveniaBenchmarku(argc, argv);
    if (n.Prenos.isEmpty()) {
        std::fprintf(stderr, "bench_dokument: --prenos FILE is needed (bench/dokument.sh makes one)\n");
        return 2;
    }
    TViewerData data;
    std::vector<const TViewerSubor*> subory;
    std::vector<QByteArray> obsahy; // the floor's bytes, held apart from the store
    try {
        QElapsedTimer t;
        t.start();
        data.Nacitaj(n.Prenos);
        subory = najvacsieSubory(data);
        if (subory.size() < std::size_t(PocetSuborov))
            throw std::runtime_error("too few compressed files in the transfer");
        qint64 spolu = 0;
        for (const TViewerSubor* s : subory) {
            obsahy.push_back(s->Data());
            spolu += s->Velkost();
        }
        VypisRiadok(QStringLiteral("loaded in %1 s; %2 files, the %3 largest compressed ones hold %4 MB (%5 MB stored)")
                        .arg(double(t.elapsed()) / 1000.0, 0, 'f', 1)
                        .arg(data.PocetSuborov())
                        .arg(PocetSuborov)
                        .arg(double(spolu) / 1048576.0, 0, 'f', 1)
                        .arg(double(std::accumulate(subory.begin(), subory.end(), qint64(0),
                                                    [](qint64 a, auto* s) { return a + s->UlozenychBajtov(); }))
                                 / 1048576.0,
                             0, 'f', 1));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_dokument: %s\n", e.what());
        return 1;
    }
    QTemporaryDir docasny;
    TBezOtvarania otvarac;
    int dalsi = 0;
    benchmark::RegisterBenchmark("document/open_inflate_and_copy",
                                 [&](benchmark::State& s) {
                                     for (auto _ : s) {
                                         const QString kopia = OtvorPrilohu(*subory[std::size_t(dalsi)],
                                                                            QStringLiteral("dokument"), otvarac);
                                         dalsi = (dalsi + 1) % PocetSuborov;
                                         s.PauseTiming();
                                         QFile::setPermissions(kopia, QFile::ReadOwner | QFile::WriteOwner);
                                         QFile::remove(kopia);
                                         s.ResumeTiming();
                                     }
                                 })
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(PocetSuborov);
    int dalsiaPodlaha = 0;
    benchmark::RegisterBenchmark("floor/write_the_same_bytes",
                                 [&](benchmark::State& s) {
                                     for (auto _ : s) {
                                         const QString cesta = docasny.filePath(QStringLiteral("podlaha"));
                                         QFile f(cesta);
                                         if (!f.open(QIODevice::WriteOnly)
                                             || f.write(obsahy[std::size_t(dalsiaPodlaha)])
                                                    != obsahy[std::size_t(dalsiaPodlaha)].size())
                                             s.SkipWithError("the floor's file could not be written");
                                         f.close();
                                         dalsiaPodlaha = (dalsiaPodlaha + 1) % PocetSuborov;
                                         s.PauseTiming();
                                         QFile::remove(cesta);
                                         s.ResumeTiming();
                                     }
                                 })
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(PocetSuborov);
    const TMediany mediany = SpustiBenchmarky(n);
    VypisPomery(mediany, {{"open a document (inflate + copy) vs writing it", "document/open_inflate_and_copy",
                           "floor/write_the_same_bytes", 1.5}});
    ZmazDocasneSubory();
    return 0;
}
