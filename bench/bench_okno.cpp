// How the main window keeps up with a user on a large transfer, each figure against a floor measured in
// the same run:
//  - one keystroke in the all-data filter over the 200,000-row address book, until the grid has
//    repainted, against `grep -F -c` of the same normalised text over a file of the displayed cells;
//  - one title-click sort of that grid on a text column against std::stable_sort of the column's values;
//  - switching the window to the largest case against filling that case's 21 area views alone;
//  - a whole load through the window: how many progress positions were painted.
// Options of its own: --prenos FILE (as bench_pripad); the rest go to Google Benchmark.
#include "app/platforma.h"
#include "bench/bench_spolocne.h"
#include "bench/prenos_pripadu.h"
#include "grid/db_grid_vlm.h"
#include "presentation/normalizacia_textu.h"
#include "presentation/pohlady.h"
#include "store/viewer_data.h"
#include "ui/hlavne_okno.h"
#include "grid/oznam.h"
#include "ui/viacriadkove_zalozky.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string_view>

namespace {

struct TOkno {
    std::unique_ptr<TfrmViewerSpisy> Okno;
    TDbGridVLM* Vsetko = nullptr;
    QLineEdit* Filter = nullptr;
    int StlpecTriedenia = -1;               // the sorted column of grVsetko
    std::vector<std::string_view> Hodnoty;  // its values, for the floor
    std::vector<std::unique_ptr<TMemTable>> Pohlady;
    qint64 VelkySpis = 0, MalySpis = 0;
    QString SuborPreGrep, Hladany;
    std::set<int> NamalovanePozicie;        // progress positions painted during the load
};

// Counts the positions at which the progress bar was painted.
class TPocitadloPriebehu : public QObject {
public:
    explicit TPocitadloPriebehu(std::set<int>& iPozicie) : FPozicie(iPozicie) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            if (auto* bar = qobject_cast<QProgressBar*>(o)) FPozicie.insert(bar->value());
        return false;
    }
private:
    std::set<int>& FPozicie;
};

void nacitaj(TOkno& w, const QString& iCesta)
{
    w.Okno = std::make_unique<TfrmViewerSpisy>();
    w.Okno->resize(1280, 720);
    w.Okno->show();
    TPocitadloPriebehu pocitadlo(w.NamalovanePozicie);
    qApp->installEventFilter(&pocitadlo);
    QElapsedTimer t;
    t.start();
    w.Okno->OtvorSubor(iCesta, true);
    qApp->removeEventFilter(&pocitadlo);
    VypisRiadok(QStringLiteral("loaded through the window in %1 s; progress painted at %2 distinct positions")
                    .arg(double(t.elapsed()) / 1000.0, 0, 'f', 2).arg(w.NamalovanePozicie.size()));
}

// The all-data tab on the address book, as a user would pick it in the tree.
void ukazAdresar(TOkno& w)
{
    w.Okno->VyberZalozku(QStringLiteral("Všetky údaje"));
    auto* strom = w.Okno->findChild<QTreeWidget*>(QStringLiteral("tvTabulky"));
    const int adresar = TViewerData::IndexTabulky(QStringLiteral("ADRESAR"));
    for (QTreeWidgetItemIterator it(strom); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == adresar) strom->setCurrentItem(*it);
    w.Vsetko = w.Okno->findChild<TDbGridVLM*>(QStringLiteral("grVsetko"));
    w.Filter = w.Okno->findChild<QLineEdit*>(QStringLiteral("eFilterVsetko"));
    QApplication::processEvents();
    TMemTable& t = *w.Vsetko->DataSource();
    VypisRiadok(QStringLiteral("all-data grid: %1 rows, %2 columns").arg(t.RecordCount()).arg(w.Vsetko->Columns().Count()));
    w.StlpecTriedenia = w.Vsetko->GetColumnIndex(QStringLiteral("NAZOV_UPLNY"));
    const TField& pole = *w.Vsetko->ColumnField(w.StlpecTriedenia);
    for (int r = 0; r < t.PhysicalCount(); ++r) w.Hodnoty.push_back(pole.AsUtf8At(r));
}

void pripravGrep(TOkno& w, const QTemporaryDir& iDocasny)
{
    TMemTable& t = *w.Vsetko->DataSource();
    std::vector<int> viditelne;
    for (int c = 0; c < w.Vsetko->Columns().Count(); ++c)
        if (w.Vsetko->Columns()[c].Visible() && w.Vsetko->ColumnField(c)) viditelne.push_back(w.Vsetko->ColumnField(c)->Index());
    w.SuborPreGrep = iDocasny.filePath(QStringLiteral("bunky.txt"));
    ZapisBunkyPreGrep(t, viditelne, w.SuborPreGrep);
    w.Hladany = NormalizujText(QStringLiteral("kov"));
    // The first text builds the row texts; a keystroke is every text after it.
    w.Filter->setText(QStringLiteral("ko"));
    VypisRiadok(QStringLiteral("grep -F -c \"%1\": %2 lines").arg(w.Hladany).arg(GrepFc(w.Hladany, w.SuborPreGrep)));
}

void pripravSpisy(TOkno& w, TViewerData& iData)
{
    w.VelkySpis = JedinVelkehoSpisu();
    TMemTable& spisy = iData.Tabulka(QStringLiteral("SPISY"));
    for (int r = 0; r < spisy.PhysicalCount() && !w.MalySpis; ++r)
        if (const qint64 j = spisy.FieldByName(u"JEDIN").AsLargeIntAt(r); j != w.VelkySpis) w.MalySpis = j;
    for (int v = 2; v < PocetPohladov; ++v) w.Pohlady.push_back(std::make_unique<TMemTable>());
}

void zaregistruj(TOkno& w)
{
    auto pridaj = [](const char* iNazov, auto iPraca) {
        benchmark::RegisterBenchmark(iNazov, [iPraca](benchmark::State& s) {
            for (auto _ : s) iPraca(s);
        })->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);
    };
    pridaj("filter/keystroke_and_repaint", [&w](benchmark::State& s) {
        s.PauseTiming();
        w.Filter->setText(QStringLiteral("ko"));
        w.Vsetko->viewport()->repaint();
        s.ResumeTiming();
        w.Filter->setText(QStringLiteral("kov"));
        w.Vsetko->viewport()->repaint();
    });
    pridaj("filter/floor_grep_F_c", [&w](benchmark::State&) { benchmark::DoNotOptimize(GrepFc(w.Hladany, w.SuborPreGrep)); });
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
    PripravPamat(argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    NastavZobrazenieSpravy([](QWidget*, TDruhSpravy, const QString& t) { VypisRiadok(QStringLiteral("message: ") + t); });
    TNastaveniaBenchmarku n = CitajNastaveniaBenchmarku(argc, argv);
    QTemporaryDir docasny;
    TOkno w;
    try {
        const QString cesta = PrenosPripadu(n.Prenos, docasny);
        nacitaj(w, cesta);
        ukazAdresar(w);
        pripravGrep(w, docasny);
        pripravSpisy(w, const_cast<TViewerData&>(w.Okno->Data()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_okno: %s\n", e.what());
        return 1;
    }
    zaregistruj(w);
    const TMediany mediany = SpustiBenchmarky(n);
    VypisPomery(mediany, {
        {"keystroke + repaint vs grep -F -c", "filter/keystroke_and_repaint", "filter/floor_grep_F_c", 3},
        {"title-click sort vs std::stable_sort", "sort/title_click_and_repaint", "sort/floor_std_stable_sort", 2},
        {"case switch vs filling its views", "case/switch_to_largest", "case/floor_fill_its_views", 1.5},
    });
    w.Okno.reset();
    return 0;
}
