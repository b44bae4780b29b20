// How the main window keeps up with a user on a large transfer, each figure against a floor measured in
// the same run:
//  - one keystroke in the all-data filter over the 200,000-row address book, until the grid has
//    repainted, against `grep -F -c` of the same normalised text over a file of the displayed cells;
//  - one title-click sort of that grid on a text column against std::stable_sort of the column's values;
//  - switching the window to the largest case against filling that case's 21 area views alone;
//  - the same keystroke while the documents are indexed (worker threads and processes) against it
//    without;
//  - a whole load through the window: how many progress positions were painted.
// Each transfer given with --prenos FILE (repeatable; a FILE that does not exist gets the case
// benchmark's transfer written there; without any, that transfer in a temporary folder) is measured on its own, its figures named after the file; the largest table and the
// case with the most documents stand in for the address book and the largest case of any transfer.
// The rest of the arguments go to Google Benchmark.
#include "bench/aplikacia_benchmarku.h"
#include "bench/bench_spolocne.h"
#include "dokumenty/davkovy_proces.h"
#include "dokumenty/index_dokumentov.h"
#include "grid/db_grid_vlm.h"
#include "grid/oznam.h"
#include "pomocky/pocitadlo_priebehu.h"
#include "presentation/normalizacia_textu.h"
#include "presentation/pohlady.h"
#include "store/viewer_data.h"
#include "ui/hlavne_okno.h"
#include "ui/viacriadkove_zalozky.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>
#include <string_view>

namespace {

struct TOkno {
    QString Meno; // the transfer's file name: the prefix of its figures
    std::unique_ptr<TfrmViewerSpisy> Okno;
    TDbGridVLM* Vsetko = nullptr;
    QLineEdit* Filter = nullptr;
    int StlpecTriedenia = -1;              // the sorted column of grVsetko
    std::vector<std::string_view> Hodnoty; // its values, for the floor
    std::vector<std::unique_ptr<TMemTable>> Pohlady;
    qint64 VelkySpis = 0, MalySpis = 0;
    QString SuborPreGrep, Hladany;
    std::set<int> NamalovanePozicie; // progress positions painted during the load
};

void nacitaj(TOkno& w, const QString& iCesta)
{
    w.Meno = QFileInfo(iCesta).completeBaseName();
    w.Okno = std::make_unique<TfrmViewerSpisy>();
    w.Okno->resize(1280, 720);
    w.Okno->show();
    QElapsedTimer t;
    {
        TPocitadloPriebehu pocitadlo(w.NamalovanePozicie);
        t.start();
        w.Okno->OtvorSubor(iCesta, true);
    }
    // The figures are taken without the documents' index running, but for the one case that runs beside it.
    w.Okno->IndexDokumentov().Zastav();
    VypisRiadok(QStringLiteral("%1: loaded through the window in %2 s; progress painted at %3 distinct positions")
                    .arg(w.Meno)
                    .arg(double(t.elapsed()) / 1000.0, 0, 'f', 2)
                    .arg(w.NamalovanePozicie.size()));
}

// The all-data tab on the largest table, as a user would pick it in the tree.
void ukazNajvacsiuTabulku(TOkno& w)
{
    const TViewerData& data = w.Okno->Data();
    int najvacsia = 0;
    for (int t = 1; t < PocetPrenosTabuliek; ++t)
        if (data.Pocet(t) > data.Pocet(najvacsia)) najvacsia = t;
    w.Okno->VyberZalozku(QStringLiteral("Všetky údaje"));
    auto* strom = w.Okno->findChild<QTreeWidget*>(QStringLiteral("tvTabulky"));
    for (QTreeWidgetItemIterator it(strom); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == najvacsia) strom->setCurrentItem(*it);
    w.Vsetko = w.Okno->findChild<TDbGridVLM*>(QStringLiteral("grVsetko"));
    w.Filter = w.Okno->findChild<QLineEdit*>(QStringLiteral("eFilterVsetko"));
    QApplication::processEvents();
    TMemTable& t = *w.Vsetko->DataSource();
    // The sorted column: the visible text column with the most text.
    std::size_t najviac = 0;
    for (int c = 0; c < w.Vsetko->Columns().Count(); ++c) {
        const TField* f = w.Vsetko->ColumnField(c);
        if (!f || !f->IsTextType() || !w.Vsetko->Columns()[c].Visible()) continue;
        std::size_t bajty = 0;
        for (int r = 0; r < t.PhysicalCount(); ++r) bajty += f->AsUtf8At(r).size();
        if (bajty > najviac) najviac = bajty, w.StlpecTriedenia = c;
    }
    if (w.StlpecTriedenia < 0) throw std::runtime_error("the largest table has no text column");
    const TField& pole = *w.Vsetko->ColumnField(w.StlpecTriedenia);
    VypisRiadok(QStringLiteral("%1: all-data grid %2: %3 rows, %4 columns, sorted on %5")
                    .arg(w.Meno, QString::fromLatin1(PrenosTabulky[najvacsia].Tabulka))
                    .arg(t.RecordCount())
                    .arg(w.Vsetko->Columns().Count())
                    .arg(pole.FieldName()));
    for (int r = 0; r < t.PhysicalCount(); ++r) w.Hodnoty.push_back(pole.AsUtf8At(r));
}

void pripravGrep(TOkno& w, const QTemporaryDir& iDocasny)
{
    TMemTable& t = *w.Vsetko->DataSource();
    std::vector<int> viditelne;
    for (int c = 0; c < w.Vsetko->Columns().Count(); ++c)
        if (w.Vsetko->Columns()[c].Visible() && w.Vsetko->ColumnField(c))
            viditelne.push_back(w.Vsetko->ColumnField(c)->Index());
    w.SuborPreGrep = iDocasny.filePath(w.Meno + QStringLiteral(".bunky.txt"));
    ZapisBunkyPreGrep(t, viditelne, w.SuborPreGrep);
    w.Hladany = NormalizujText(QStringLiteral("kov"));
    // The first text builds the row texts; a keystroke is every text after it.
    w.Filter->setText(QStringLiteral("ko"));
    VypisRiadok(QStringLiteral("grep -F -c \"%1\": %2 lines").arg(w.Hladany).arg(GrepFc(w.Hladany, w.SuborPreGrep)));
}

// The largest case is the one with the most documents; any other case is where a switch starts from.
void pripravSpisy(TOkno& w)
{
    const TViewerData& data = w.Okno->Data();
    std::map<qint64, int> dokumenty;
    const TMemTable& d = data.Tabulka(QStringLiteral("DOKUMENTY"));
    const TField& spis = d.FieldByName(u"SPIS");
    for (int r = 0; r < d.PhysicalCount(); ++r) ++dokumenty[spis.AsLargeIntAt(r)];
    const TMemTable& spisy = data.Tabulka(QStringLiteral("SPISY"));
    const TField& jedin = spisy.FieldByName(u"JEDIN");
    for (int r = 0; r < spisy.PhysicalCount(); ++r)
        if (const qint64 j = jedin.AsLargeIntAt(r); !w.VelkySpis || dokumenty[j] > dokumenty[w.VelkySpis])
            w.VelkySpis = j;
    for (int r = 0; r < spisy.PhysicalCount() && !w.MalySpis; ++r)
        if (const qint64 j = jedin.AsLargeIntAt(r); j != w.VelkySpis) w.MalySpis = j;
    for (int v = 2; v < PocetPohladov; ++v) w.Pohlady.push_back(std::make_unique<TMemTable>());
    VypisRiadok(QStringLiteral("%1: largest case %2 (%3 documents), %4 cases")
                    .arg(w.Meno)
                    .arg(w.VelkySpis)
                    .arg(dokumenty[w.VelkySpis])
                    .arg(spisy.PhysicalCount()));
}

void zaregistruj(TOkno& w)
{
    auto pridaj = [&w](const char* iNazov, auto iPraca) {
        const std::string nazov = (w.Meno + u'/' + QLatin1String(iNazov)).toStdString();
        benchmark::RegisterBenchmark(nazov.c_str(),
                                     [iPraca](benchmark::State& s) {
                                         for (auto _ : s) iPraca(s);
                                     })
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    };
    pridaj("filter/keystroke_and_repaint", [&w](benchmark::State& s) {
        s.PauseTiming();
        w.Okno->IndexDokumentov().Zastav();
        w.Filter->setText(QStringLiteral("ko"));
        w.Vsetko->viewport()->repaint();
        s.ResumeTiming();
        w.Filter->setText(QStringLiteral("kov"));
        w.Vsetko->viewport()->repaint();
    });
    // The same keystroke while the worker threads and processes index the documents, as after a load.
    pridaj("filter/keystroke_while_indexing", [&w](benchmark::State& s) {
        s.PauseTiming();
        TIndexDokumentov& index = w.Okno->IndexDokumentov();
        if (!index.Bezi()) index.Spusti(w.Okno->Data());
        w.Filter->setText(QStringLiteral("ko"));
        w.Vsetko->viewport()->repaint();
        s.ResumeTiming();
        w.Filter->setText(QStringLiteral("kov"));
        w.Vsetko->viewport()->repaint();
    });
    pridaj("filter/floor_grep_F_c",
           [&w](benchmark::State&) { benchmark::DoNotOptimize(GrepFc(w.Hladany, w.SuborPreGrep)); });
    pridaj("sort/title_click_and_repaint", [&w](benchmark::State& s) {
        s.PauseTiming();
        w.Filter->setText(QString());
        w.Vsetko->SetActiveTitleIndex(w.StlpecTriedenia + 1);
        TVLMColumn& c = w.Vsetko->Columns()[w.StlpecTriedenia];
        c.Order = c.Order == TOrderOption::Ascending ? TOrderOption::Descending : TOrderOption::Ascending;
        s.ResumeTiming();
        w.Vsetko->DisplayGrid();
        w.Vsetko->viewport()->repaint();
    });
    pridaj("sort/floor_std_stable_sort", [&w](benchmark::State&) {
        std::vector<std::string_view> v = w.Hodnoty;
        std::stable_sort(v.begin(), v.end());
        benchmark::DoNotOptimize(v.data());
    });
    pridaj("case/switch_to_largest", [&w](benchmark::State& s) {
        s.PauseTiming();
        w.Okno->ZobrazSpis(w.MalySpis);
        w.Okno->VyberZalozku(QStringLiteral("Dokumenty"));
        s.ResumeTiming();
        w.Okno->ZobrazSpis(w.VelkySpis);
        w.Okno->repaint();
    });
    pridaj("case/floor_fill_its_views", [&w](benchmark::State&) {
        for (std::size_t i = 0; i < w.Pohlady.size(); ++i)
            NaplnPohlad(int(i) + 2, const_cast<TViewerData&>(w.Okno->Data()), w.VelkySpis, *w.Pohlady[i]);
    });
}

} // namespace

int main(int argc, char** argv)
{
    // The window indexes documents through workers started as this program's own file.
    if (const int stav = SpustiWorkeraPodlaArgumentov(argc, argv); stav >= 0) return stav;
    const TAplikaciaBenchmarku aplikacia(argc, argv);
    TNastaveniaBenchmarku n = CitajNastaveniaBenchmarku(argc, argv);
    QTemporaryDir docasny;
    std::vector<std::unique_ptr<TOkno>> okna;
    try {
        const QStringList prenosy = n.Prenosy.isEmpty() ? QStringList{QString()} : n.Prenosy;
        for (const QString& dany : prenosy) {
            const QString cesta = PrenosPripadu(dany, docasny);
            auto w = std::make_unique<TOkno>();
            nacitaj(*w, cesta);
            ukazNajvacsiuTabulku(*w);
            pripravGrep(*w, docasny);
            pripravSpisy(*w);
            zaregistruj(*w);
            okna.push_back(std::move(w));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_okno: %s\n", e.what());
        return 1;
    }
    const TMediany mediany = SpustiBenchmarky(n);
    for (const auto& w : okna) {
        const std::string m = w->Meno.toStdString();
        std::printf("\n%s", m.c_str());
        const std::string k = m + "/filter/keystroke_and_repaint", kp = m + "/filter/floor_grep_F_c";
        const std::string ki = m + "/filter/keystroke_while_indexing";
        const std::string t = m + "/sort/title_click_and_repaint", tp = m + "/sort/floor_std_stable_sort";
        const std::string c = m + "/case/switch_to_largest", cp = m + "/case/floor_fill_its_views";
        VypisPomery(mediany, {
                                 {"keystroke + repaint vs grep -F -c", k.c_str(), kp.c_str(), 3},
                                 {"keystroke while indexing vs without", ki.c_str(), k.c_str(), 1.5},
                                 {"title-click sort vs std::stable_sort", t.c_str(), tp.c_str(), 2},
                                 {"case switch vs filling its views", c.c_str(), cp.c_str(), 1.5},
                             });
    }
    okna.clear();
    return 0;
}
