// The grid tools on the largest table of the case benchmark's transfer (the 200,000-row address book),
// bound as the all-data tab binds it, each figure against a floor measured in the same run:
//  - one keystroke in the find window until the grid shows the found row, against `grep -F -m1` of the
//    same text over the searched column's texts written one per line;
//  - copying the whole grid to the clipboard against writing the same cells as TSV into memory.
// The searched text is the whole value whose first row lies furthest into the table (names repeat, so
// that is where the last new one appears); the keystroke is its last character. A second keystroke adds
// a character no row has, so the search walks every row and finds nothing, against grep of that text.
// Options: --prenos FILE (this transfer, written first when missing); the rest go to Google Benchmark.
#include "bench/bench_spolocne.h"
#include "grid/db_grid_vlm.h"
#include "grid/db_grid_vlm_find.h"
#include "grid/oznam.h"
#include "presentation/hladanie_v_stlpci.h"
#include "presentation/vazba_tabulky.h"
#include "store/viewer_data.h"
#include "ui/stlpce_gridu.h"
#include "vzhlad/zvuk.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

struct TNastroje {
    TViewerData Data;
    TMemTable Tabulka;
    std::unique_ptr<TDbGridVLM> Grid;
    std::unique_ptr<TfrmDBGridVLMFind> Okno;
    int Stlpec = -1;                  // the searched data column
    QString Hladany;                  // the whole text; the keystroke adds its last character
    int Pozicia = -1;                 // where it is found
    QString SuborStlpca;              // the column's texts, one per line
    std::vector<const TField*> Polia; // the visible columns' fields, for the TSV floor
    std::size_t DlzkaTsv = 0;
};

int grepM1(const QString& iText, const QString& iSubor)
{
    QProcess g;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    g.setProcessEnvironment(e);
    g.start(QStringLiteral("grep"), {QStringLiteral("-F"), QStringLiteral("-m1"), QStringLiteral("-n"), iText, iSubor});
    g.waitForFinished(-1);
    return g.readAllStandardOutput().split(':').value(0).toInt();
}

void priprav(TNastroje& n, const QString& iCesta, const QTemporaryDir& iDocasny)
{
    QElapsedTimer t;
    t.start();
    n.Data.Nacitaj(iCesta);
    int najvacsia = 0;
    for (int i = 1; i < PocetPrenosTabuliek; ++i)
        if (n.Data.Pocet(i) > n.Data.Pocet(najvacsia)) najvacsia = i;
    NaplnTabulku(n.Data, najvacsia, n.Tabulka);
    n.Grid = std::make_unique<TDbGridVLM>();
    n.Grid->OnDisplayGrid = [] {};
    n.Grid->SetDataSource(&n.Tabulka);
    NastavStlpce(n.Data, *n.Grid, najvacsia);
    n.Grid->resize(1280, 720);
    n.Grid->show();
    QApplication::processEvents();
    VypisRiadok(QStringLiteral("transfer loaded and %1 bound in %2 s: %3 rows, %4 columns")
                    .arg(QLatin1String(PrenosTabulky[najvacsia].Tabulka))
                    .arg(double(t.elapsed()) / 1000.0, 0, 'f', 1)
                    .arg(n.Tabulka.RecordCount())
                    .arg(n.Grid->Columns().Count()));

    // The searched column: the visible text column with the most text.
    std::size_t najviac = 0;
    for (int c = 0; c < n.Grid->Columns().Count(); ++c) {
        const TField* f = n.Grid->ColumnField(c);
        if (!f || !n.Grid->Columns()[c].Visible()) continue;
        n.Polia.push_back(f);
        if (!f->IsTextType()) continue;
        std::size_t bajty = 0;
        for (int r = 0; r < n.Tabulka.PhysicalCount(); ++r) bajty += f->AsUtf8At(r).size();
        if (bajty > najviac) najviac = bajty, n.Stlpec = c;
    }
    if (n.Stlpec < 0) throw std::runtime_error("the largest table has no text column");
    const TField& pole = *n.Grid->ColumnField(n.Stlpec);
    // From the end, the first value that no earlier row begins with.
    for (int p = n.Tabulka.RecordCount() - 1; p >= 0 && n.Pozicia < 0; --p) {
        const QString v = pole.AsStringAt(n.Tabulka.RowAt(p));
        if (v.size() < 2) continue;
        if (NajdiZaciatok(n.Tabulka, pole, v) == n.Tabulka.RowAt(p)) n.Hladany = v, n.Pozicia = p;
    }
    if (n.Pozicia < 0) throw std::runtime_error("no value to search for");

    n.SuborStlpca = iDocasny.filePath(QStringLiteral("stlpec.txt"));
    QFile f(n.SuborStlpca);
    if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write the column's texts");
    std::string blok;
    for (int p = 0; p < n.Tabulka.RecordCount(); ++p) {
        blok.append(pole.AsUtf8At(n.Tabulka.RowAt(p)));
        blok.push_back('\n');
    }
    f.write(blok.data(), qint64(blok.size()));
    f.close();
    VypisRiadok(QStringLiteral("find in %1: \"%2\" found at row %3 of %4; grep -F -m1 finds it on line %5")
                    .arg(pole.FieldName(), n.Hladany)
                    .arg(n.Pozicia + 1)
                    .arg(n.Tabulka.RecordCount())
                    .arg(grepM1(n.Hladany, n.SuborStlpca)));

    n.Grid->SetActiveTitleIndex(n.Stlpec + 1);
    n.Okno = std::make_unique<TfrmDBGridVLMFind>(n.Grid.get());
    n.Okno->show();
    QApplication::processEvents();
}

// The same cells the whole-grid copy writes, as UTF-8 TSV into memory, the plainest way.
std::size_t tsv(const TNastroje& n, std::string& ioBuffer)
{
    ioBuffer.clear();
    const int pocet = n.Tabulka.RecordCount();
    char cislo[24];
    for (int p = 0; p < pocet; ++p) {
        const int r = n.Tabulka.RowAt(p);
        for (std::size_t i = 0; i < n.Polia.size(); ++i) {
            const TField& f = *n.Polia[i];
            if (i) ioBuffer.push_back('\t');
            if (f.IsNullAt(r)) continue;
            if (f.IsTextType()) {
                ioBuffer.append(f.AsUtf8At(r));
            } else if (f.DataType() == TFieldType::ftLargeint || f.DataType() == TFieldType::ftInteger) {
                const auto v = std::to_chars(cislo, cislo + sizeof cislo, f.AsLargeIntAt(r));
                ioBuffer.append(cislo, std::size_t(v.ptr - cislo));
            } else {
                ioBuffer.append(f.AsStringAt(r).toStdString());
            }
        }
        ioBuffer.append("\r\n");
    }
    return ioBuffer.size();
}

void zaregistruj(TNastroje& n)
{
    auto pridaj = [](const char* iNazov, auto iPraca) {
        benchmark::RegisterBenchmark(iNazov,
                                     [iPraca](benchmark::State& s) {
                                         for (auto _ : s) iPraca(s);
                                     })
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    };
    pridaj("find/keystroke_until_shown", [&n](benchmark::State& s) {
        s.PauseTiming();
        n.Okno->e1()->setText(n.Hladany.left(n.Hladany.size() - 1));
        n.Tabulka.First();
        n.Grid->viewport()->repaint();
        QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, n.Hladany.right(1));
        s.ResumeTiming();
        QApplication::sendEvent(n.Okno->e1(), &k);
        n.Grid->viewport()->repaint();
        s.PauseTiming();
        if (n.Tabulka.RecNo() != n.Pozicia + 1) s.SkipWithError("the find window stopped elsewhere");
        s.ResumeTiming();
    });
    pridaj("find/keystroke_not_found", [&n](benchmark::State& s) {
        s.PauseTiming();
        n.Okno->e1()->setText(n.Hladany);
        QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("#"));
        s.ResumeTiming();
        QApplication::sendEvent(n.Okno->e1(), &k);
        n.Grid->viewport()->repaint();
    });
    pridaj("find/floor_not_found_grep_F_m1",
           [&n](benchmark::State&) { benchmark::DoNotOptimize(grepM1(n.Hladany + u'#', n.SuborStlpca)); });
    pridaj("find/floor_grep_F_m1",
           [&n](benchmark::State&) { benchmark::DoNotOptimize(grepM1(n.Hladany, n.SuborStlpca)); });
    pridaj("copy/whole_grid_to_clipboard", [&n](benchmark::State&) { n.Grid->CopyGridToClipboard(); });
    pridaj("copy/floor_tsv_in_memory", [&n](benchmark::State&) {
        std::string b;
        n.DlzkaTsv = tsv(n, b);
        benchmark::DoNotOptimize(b.data());
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    NastavZobrazenieSpravy(
        [](QWidget*, TDruhSpravy, const QString& t) { VypisRiadok(QStringLiteral("message: ") + t); });
    NastavPrehravanieZvuku([] {});
    TNastaveniaBenchmarku nastavenia = CitajNastaveniaBenchmarku(argc, argv);
    QTemporaryDir docasny;
    auto n = std::make_unique<TNastroje>();
    try {
        priprav(*n, PrenosPripadu(nastavenia.Prenos, docasny), docasny);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_nastroje: %s\n", e.what());
        return 1;
    }
    zaregistruj(*n);
    const TMediany mediany = SpustiBenchmarky(nastavenia);
    VypisRiadok(QStringLiteral("clipboard text %1 characters, TSV %2 bytes")
                    .arg(QGuiApplication::clipboard()->text().size())
                    .arg(n->DlzkaTsv));
    VypisPomery(mediany, {
                             {"find keystroke vs grep -F -m1", "find/keystroke_until_shown", "find/floor_grep_F_m1", 3},
                             {"find keystroke, no match vs grep -F -m1", "find/keystroke_not_found",
                              "find/floor_not_found_grep_F_m1", 3},
                             {"whole-grid copy vs TSV in memory", "copy/whole_grid_to_clipboard",
                              "copy/floor_tsv_in_memory", 1.5},
                         });
    n->Okno.reset();
    n->Grid.reset();
    n.reset();
    return 0;
}
