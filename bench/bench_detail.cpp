// Opening the detail window of the most-referenced address-book record, off screen: the window made,
// filled (items and related records) and painted once, against its floor measured in the same run,
// one plain pass that counts the record's id in every column that refers to the address book (and in
// every child table's link), cell by cell through the table's accessors.
//  - first open: no index of the counts yet, as the first detail of an address-book record after a load;
//  - later open: the index the first open leaves behind (built once, when the window has painted);
//  - the related-records list alone, first and later, and the index build, for where the time goes.
// Each transfer given with --prenos FILE (repeatable; a FILE that does not exist gets the case
// benchmark's transfer written there; without any, that transfer in a temporary folder) is measured on
// its own, its figures named after the file. The rest of the arguments go to Google Benchmark.
#include "bench/aplikacia_benchmarku.h"
#include "bench/bench_spolocne.h"
#include "presentation/detail_zaznamu.h"
#include "store/pocty_vazieb.h"
#include "store/viewer_data.h"
#include "ui/okno_zaznamu.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

struct TPrenos {
    QString Meno;
    std::unique_ptr<TViewerData> Data;
    int Adresar = -1;
    qint64 Jedin = 0;                  // the most-referenced address-book record
    std::vector<const TField*> Stlpce; // every column that holds an address-book id
};

void nacitaj(TPrenos& p, const QString& iCesta)
{
    p.Meno = QFileInfo(iCesta).completeBaseName();
    p.Data = std::make_unique<TViewerData>();
    QElapsedTimer t;
    t.start();
    p.Data->Nacitaj(iCesta);
    p.Adresar = TViewerData::IndexTabulky(QStringLiteral("ADRESAR"));
    // The record with the most related rows, found through the index, which is then dropped again.
    TPoctyVazieb& pocty = p.Data->PoctyVazieb();
    pocty.PripravIndex(p.Adresar);
    const TMemTable& adresar = p.Data->Tabulka(p.Adresar);
    const TField& jedin = adresar.FieldByName(u"JEDIN");
    long long najviac = -1;
    for (int r = 0; r < adresar.PhysicalCount(); ++r) {
        long long sucet = 0;
        for (int n : pocty.Pocty(p.Adresar, jedin.AsLargeIntAt(r))) sucet += n;
        if (sucet > najviac) najviac = sucet, p.Jedin = jedin.AsLargeIntAt(r);
    }
    pocty.ZahodIndexy();
    long long riadkov = 0;
    for (const TVazbaZaznamu& v : TPoctyVazieb::Vazby(p.Adresar))
        if (const TField* f = p.Data->Tabulka(v.Tab).FindField(v.Stlpec)) {
            p.Stlpce.push_back(f);
            riadkov += p.Data->Tabulka(v.Tab).PhysicalCount();
        }
    VypisRiadok(QStringLiteral("%1: loaded in %2 s; address book %3 rows; record %4 has %5 related rows; "
                               "%6 referring columns over %7 rows")
                    .arg(p.Meno)
                    .arg(double(t.elapsed()) / 1000.0, 0, 'f', 2)
                    .arg(adresar.PhysicalCount())
                    .arg(p.Jedin)
                    .arg(najviac)
                    .arg(p.Stlpce.size())
                    .arg(riadkov));
}

// The window made, filled and painted once; it is freed outside the measured time.
void otvor(TPrenos& p, benchmark::State& s)
{
    auto okno = std::make_unique<TfrmViewerZaznam>();
    okno->Zobraz(*p.Data, p.Adresar, p.Jedin);
    okno->show();
    okno->repaint();
    s.PauseTiming();
    okno.reset();
    s.ResumeTiming();
}

void zaregistruj(TPrenos& p)
{
    auto pridaj = [&p](const char* iNazov, auto iPraca) {
        const std::string nazov = (p.Meno + u'/' + QLatin1String(iNazov)).toStdString();
        benchmark::RegisterBenchmark(nazov.c_str(),
                                     [iPraca](benchmark::State& s) {
                                         for (auto _ : s) iPraca(s);
                                     })
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    };
    pridaj("detail/first_open", [&p](benchmark::State& s) {
        s.PauseTiming();
        p.Data->PoctyVazieb().ZahodIndexy();
        s.ResumeTiming();
        otvor(p, s);
    });
    pridaj("detail/later_open", [&p](benchmark::State& s) {
        s.PauseTiming();
        p.Data->PoctyVazieb().PripravIndex(p.Adresar);
        s.ResumeTiming();
        otvor(p, s);
    });
    pridaj("related/first", [&p](benchmark::State& s) {
        s.PauseTiming();
        p.Data->PoctyVazieb().ZahodIndexy();
        TDetailZaznamu detail;
        detail.Zobraz(*p.Data, p.Adresar, p.Jedin);
        s.ResumeTiming();
        detail.NaplnSuvisiace();
    });
    pridaj("related/later", [&p](benchmark::State& s) {
        s.PauseTiming();
        p.Data->PoctyVazieb().PripravIndex(p.Adresar);
        TDetailZaznamu detail;
        detail.Zobraz(*p.Data, p.Adresar, p.Jedin);
        s.ResumeTiming();
        detail.NaplnSuvisiace();
    });
    pridaj("related/index_build", [&p](benchmark::State& s) {
        s.PauseTiming();
        p.Data->PoctyVazieb().ZahodIndexy();
        s.ResumeTiming();
        p.Data->PoctyVazieb().PripravIndex(p.Adresar);
    });
    pridaj("floor/plain_pass_counting_the_id", [&p](benchmark::State&) {
        long long n = 0;
        for (const TField* f : p.Stlpce)
            for (int r = 0, k = f->DataSet().PhysicalCount(); r < k; ++r)
                if (!f->IsNullAt(r) && f->AsLargeIntAt(r) == p.Jedin) ++n;
        benchmark::DoNotOptimize(n);
    });
}

} // namespace

int main(int argc, char** argv)
{
    const TAplikaciaBenchmarku aplikacia(argc, argv);
    TNastaveniaBenchmarku n = CitajNastaveniaBenchmarku(argc, argv);
    QTemporaryDir docasny;
    std::vector<std::unique_ptr<TPrenos>> prenosy;
    try {
        const QStringList dane = n.Prenosy.isEmpty() ? QStringList{QString()} : n.Prenosy;
        for (const QString& d : dane) {
            auto p = std::make_unique<TPrenos>();
            nacitaj(*p, PrenosPripadu(d, docasny));
            zaregistruj(*p);
            prenosy.push_back(std::move(p));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_detail: %s\n", e.what());
        return 1;
    }
    const TMediany mediany = SpustiBenchmarky(n);
    for (const auto& p : prenosy) {
        const std::string m = p->Meno.toStdString();
        std::printf("\n%s", m.c_str());
        const std::string podlaha = m + "/floor/plain_pass_counting_the_id";
        const std::string prve = m + "/detail/first_open", dalsie = m + "/detail/later_open";
        const std::string sp = m + "/related/first", sd = m + "/related/later", si = m + "/related/index_build";
        VypisPomery(mediany, {
                                 {"first open (fill + paint) vs pass", prve.c_str(), podlaha.c_str(), 1.0},
                                 {"later open (fill + paint) vs pass", dalsie.c_str(), podlaha.c_str(), 0.05},
                                 {"related list, first vs pass", sp.c_str(), podlaha.c_str(), 1.0},
                                 {"related list, later vs pass", sd.c_str(), podlaha.c_str(), 0.05},
                                 {"index build vs pass", si.c_str(), podlaha.c_str(), 10},
                             });
    }
    prenosy.clear();
    return 0;
}
