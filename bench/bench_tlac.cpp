// The table report of the largest case's documents (the case benchmark's transfer: 20,000 documents)
// written as PDF, against the floor: one pass that draws the same cell texts at the same positions on
// QPdfWriter pages, without bands or measuring. Prints the medians, their ratio, report pages per
// second, and the page model's memory per 1,000 pages with the peak memory of a report over the whole
// case and over a tenth of it (the peak must not grow with the pages beyond the model).
// Options of its own: --prenos FILE (use this transfer, writing it first when it is missing); the rest
// go to Google Benchmark.
#include "bench/aplikacia_benchmarku.h"
#include "bench/bench_spolocne.h"
#include "bench/prenos_pripadu.h"
#include "bench/spicka_pamate.h"
#include "dokumenty/davkovy_proces.h"
#include "dokumenty/index_dokumentov.h"
#include "grid/db_grid_vlm.h"
#include "print/kreslenie.h"
#include "print/rozlozenie.h"
#include "print/tlac_tabulky.h"
#include "print/zostava_tlace.h"
#include "ui/hlavne_okno.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <numeric>
#include <string>

namespace {

struct TTlac {
    std::unique_ptr<TfrmViewerSpisy> Okno;
    TDbGridVLM* Grid = nullptr;
    QString Pdf, PdfPodlahy;
    int Strany = 0;
};

// The report as the print command makes it, written as PDF instead of shown.
TDokumentTlace zostava(TTlac& t, int iRiadkov)
{
    TMemTable* zdroj = t.Grid->DataSource();
    const std::vector<TTlacStlpec> stlpce = TlacoveStlpce(*t.Grid);
    TMemTable kopia(QStringLiteral("Data"));
    KopirujRiadky(*zdroj, stlpce, kopia);
    if (iRiadkov < kopia.RecordCount()) {
        const int pocet = iRiadkov;
        kopia.SetFilter([pocet](int r) { return r < pocet; });
    }
    TVstupZostavy v;
    v.Data = {{QStringLiteral("Data"), &kopia}};
    return Rozloz(ZostavaTabulky(stlpce, QStringLiteral("Dokumenty"), QPageSize(QPageSize::A4), v.Teraz), v);
}

// The same cells at the same places on as many A4 rows as fit, drawn in one pass.
void podlaha(TTlac& t)
{
    const TMemTable& zdroj = *t.Grid->DataSource();
    const std::vector<TTlacStlpec> stlpce = TlacoveStlpce(*t.Grid);
    const TZostava z = ZostavaTabulky(stlpce, QStringLiteral("Dokumenty"), QPageSize(QPageSize::A4), QDateTime());
    QPdfWriter pdf(t.PdfPodlahy);
    pdf.setResolution(1200);
    QPageLayout l = z.Rozlozenie();
    l.setMinimumMargins({});
    l.setMargins({});
    pdf.setPageLayout(l);
    QPainter p(&pdf);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8);
    p.setFont(f);
    const double bod = 1200 / 25.4;
    const double sucet =
        std::accumulate(stlpce.begin(), stlpce.end(), 0.0, [](double s, const TTlacStlpec& c) { return s + c.Sirka; });
    const double mierka = sucet > z.SirkaTlace() ? z.SirkaTlace() / sucet : 1;
    std::vector<double> x{10};
    for (const TTlacStlpec& c : stlpce) x.push_back(x.back() + c.Sirka * mierka);
    double y = 10;
    const double spodok = l.fullRect(QPageLayout::Millimeter).height() - 15;
    for (int i = 0; i < zdroj.RecordCount(); ++i) {
        const int r = zdroj.RowAt(i);
        if (y + 4.5 > spodok) {
            pdf.newPage();
            y = 10;
        }
        for (std::size_t c = 0; c < stlpce.size(); ++c) {
            const TField& fld = zdroj.Field(stlpce[c].Pole);
            p.drawText(QRectF(x[c] * bod, y * bod, (x[c + 1] - x[c]) * bod, 4.5 * bod), Qt::AlignLeft | Qt::AlignTop,
                       fld.DisplayTextAt(r));
        }
        y += 4.5;
    }
}

std::size_t pamatModelu(const TDokumentTlace& d)
{
    std::size_t b = sizeof(d);
    for (const TStranaTlace& s : d.Strany) {
        b += sizeof(s) + s.Prvky.capacity() * sizeof(TPrvokStrany);
        for (const TPrvokStrany& p : s.Prvky) b += std::size_t(p.Text.capacity()) * sizeof(QChar);
    }
    return b;
}

// Peak memory above the resident memory before it, in kB, while a report of iRiadkov rows is made.
long spickaZostavy(TTlac& t, int iRiadkov, std::size_t& oModel, int& oStrany)
{
    const TSpickaPamate spicka;
    const TDokumentTlace d = zostava(t, iRiadkov);
    UlozPdf(d, t.Pdf);
    oModel = pamatModelu(d);
    oStrany = int(d.Strany.size());
    return spicka.NadZaciatkom();
}

} // namespace

int main(int argc, char** argv)
{
    // The window indexes documents through workers started as this program's own file.
    if (const int stav = SpustiWorkeraPodlaArgumentov(argc, argv); stav >= 0) return stav;
    const TAplikaciaBenchmarku aplikacia(argc, argv);
    TNastaveniaBenchmarku n = CitajNastaveniaBenchmarku(argc, argv);
    QTemporaryDir docasny;
    TTlac t;
    try {
        const QString cesta = PrenosPripadu(n.Prenos, docasny);
        t.Okno = std::make_unique<TfrmViewerSpisy>();
        t.Okno->OtvorSubor(cesta, true);
        // Printing is measured without the documents' index running beside it.
        t.Okno->IndexDokumentov().Zastav();
        t.Okno->ZobrazSpis(JedinVelkehoSpisu());
        t.Grid = t.Okno->GridPohladu(2);
        t.Pdf = docasny.filePath(QStringLiteral("zostava.pdf"));
        t.PdfPodlahy = docasny.filePath(QStringLiteral("podlaha.pdf"));
        VypisRiadok(QStringLiteral("documents of the largest case: %1 rows, %2 printed columns")
                        .arg(t.Grid->DataSource()->RecordCount())
                        .arg(TlacoveStlpce(*t.Grid).size()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_tlac: %s\n", e.what());
        return 1;
    }
    const int vsetky = t.Grid->DataSource()->RecordCount();
    benchmark::RegisterBenchmark("print/table_report_pdf",
                                 [&t, vsetky](benchmark::State& s) {
                                     for (auto _ : s) {
                                         const TDokumentTlace d = zostava(t, vsetky);
                                         UlozPdf(d, t.Pdf);
                                         t.Strany = int(d.Strany.size());
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("print/floor_draw_cells_on_qpdfwriter",
                                 [&t](benchmark::State& s) {
                                     for (auto _ : s) podlaha(t);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    const TMediany mediany = SpustiBenchmarky(n);
    VypisPomery(mediany, {{"table report PDF vs drawing its cells", "print/table_report_pdf",
                           "print/floor_draw_cells_on_qpdfwriter", 2}});
    const double ms = mediany.median("print/table_report_pdf");
    if (ms > 0) std::printf("\nreport: %d pages, %.0f pages/s\n", t.Strany, t.Strany / (ms / 1000));
    std::size_t modelVsetko = 0, modelDesatina = 0;
    int stranVsetko = 0, stranDesatina = 0;
    const long desatina = spickaZostavy(t, vsetky / 10, modelDesatina, stranDesatina);
    const long vsetko = spickaZostavy(t, vsetky, modelVsetko, stranVsetko);
    std::printf("page model: %.0f kB per 1,000 pages\n", double(modelVsetko) / 1024 / stranVsetko * 1000);
    std::printf("peak memory above the start: %ld kB for %d pages (model %zu kB), %ld kB for %d pages (model %zu kB)\n",
                desatina, stranDesatina, modelDesatina / 1024, vsetko, stranVsetko, modelVsetko / 1024);
    std::printf("peak beyond the model: %ld kB and %ld kB\n", desatina - long(modelDesatina / 1024),
                vsetko - long(modelVsetko / 1024));
    return 0;
}
