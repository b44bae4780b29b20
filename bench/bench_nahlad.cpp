// The document preview against the tools a user would otherwise run, each as a process:
//  - the first page of a 20-page PDF at 96 dpi through the program's one-request worker process
//    (kalden-viewer --nahlad-worker, as the headless commands ask for it) against `pdftoppm -r 96 -f 1 -l 1`;
//  - the text of every PDF of a transfer (the --text reader, all in this one process) against
//    `pdftotext` run on each file extracted beforehand;
//  - a 50-page TIFF scan: its page count and first page through the worker, and how many pages'
//    worth of memory reading them takes (measured in this process, which runs the worker's code);
//  - the preview window's runner as the window uses it (one long-lived worker process): the TIFF's
//    count and first page and a PDF's first page as the first file (a new runner, so the worker's
//    start counts as far as the window cannot hide it) and as the next file (a warm runner).
// The engine is Poppler (the one both tools are built on) through its Qt 6 binding: the same text as
// pdftotext, and no second PDF engine in the package.
// --pdf FILE measures another PDF; --prenos FILE names the transfer whose PDFs are read (without it a
// small payload-heavy transfer is generated); the rest of the arguments go to Google Benchmark.
#include "bench/bench_spolocne.h"
#include "bench/spicka_pamate.h"
#include "dokumenty/citanie_dokumentu.h"
#include "dokumenty/obrazok_dokumentu.h"
#include "dokumenty/pdf_dokument.h"
#include "dokumenty/proces_nahladu.h"
#include "dokumenty/worker_nahladu.h"
#include "store/viewer_data.h"
#include "tests/dokumenty/dokumenty_pomocky.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

// Twenty pages of a case file's decision: a heading and forty lines of text each.
QByteArray dvadsatStran()
{
    QList<QByteArray> strany;
    for (int s = 1; s <= 20; ++s) {
        QByteArray t = "Uznesenie c. " + QByteArray::number(s) + ") Tj";
        for (int r = 0; r < 40; ++r)
            t += " 0 -16 Td (Riadok " + QByteArray::number(r + 1)
                 + " textu rozhodnutia o vykonani exekucie a o trovach konania, strana " + QByteArray::number(s)
                 + ") Tj";
        // The helper closes the last text operand itself.
        t.chop(4);
        strany.append(t);
    }
    return Pdf(strany);
}

// Fifty scanned A4 pages at 200 dpi, 8-bit grey: white paper with dark bars for the lines of text.
QByteArray padesiatStranSkenu(QSize& oStrana)
{
    QList<QImage> strany;
    for (int s = 0; s < 50; ++s) {
        QImage i(1654, 2339, QImage::Format_Grayscale8);
        i.fill(Qt::white);
        for (int r = 0; r < 60; ++r)
            for (int y = 200 + r * 32; y < 200 + r * 32 + 14; ++y) {
                uchar* riadok = i.scanLine(y);
                for (int x = 150; x < 1500 - ((r * 37 + s * 11) % 400); ++x) riadok[x] = (x / 40) % 5 ? 40 : 255;
            }
        strany.append(i);
    }
    oStrana = strany[0].size();
    return Tiff(strany);
}

bool zapis(const QString& iCesta, const QByteArray& iData)
{
    QFile f(iCesta);
    return f.open(QIODevice::WriteOnly) && f.write(iData) == iData.size();
}

int spusti(const QString& iProgram, const QStringList& iArgumenty)
{
    QProcess p;
    p.start(iProgram, iArgumenty);
    p.waitForFinished(-1);
    return p.exitCode();
}

struct TPdfPrenosu {
    QString Nazov;
    QByteArray Data;
    QString Cesta; // extracted for pdftotext
};

// The PDFs the transfer carries, each also written into iPriecinok.
QList<TPdfPrenosu> pdfPrenosu(const QString& iPrenos, const QTemporaryDir& iPriecinok)
{
    TViewerData data;
    data.Nacitaj(iPrenos);
    QList<TPdfPrenosu> pdf;
    for (int i = 1; i <= data.PocetSuborov(); ++i) {
        const TViewerSubor* s = data.Subor(i);
        if (!s->NazovSuboru.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) continue;
        TPdfPrenosu p{s->NazovSuboru, s->Data(), iPriecinok.filePath(QStringLiteral("%1.pdf").arg(i))};
        if (!zapis(p.Cesta, p.Data)) throw std::runtime_error("cannot write " + p.Cesta.toStdString());
        pdf.append(std::move(p));
    }
    return pdf;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString cesta;
    std::vector<char*> zvysok{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--pdf") == 0 && i + 1 < argc) cesta = QString::fromLocal8Bit(argv[++i]);
        else zvysok.push_back(argv[i]);
    }
    int n = int(zvysok.size());
    TNastaveniaBenchmarku nastavenia = CitajNastaveniaBenchmarku(n, zvysok.data());
    QTemporaryDir docasny;
    QByteArray pdf;
    if (cesta.isEmpty()) {
        pdf = dvadsatStran();
        cesta = docasny.filePath(QStringLiteral("dvadsat.pdf"));
        if (!zapis(cesta, pdf)) return 1;
    } else {
        QFile f(cesta);
        if (!f.open(QIODevice::ReadOnly)) return 1;
        pdf = f.readAll();
    }
    // The worker is the program's own: the bench has no worker mode of its own.
    NastavSpustacNahladu(std::make_unique<TProcesNahladu>(QStringLiteral(KALDEN_VIEWER),
                                                          QStringList{QString::fromLatin1(VolbaWorkera)}));

    QString prenos = nastavenia.Prenos;
    if (prenos.isEmpty()) {
        prenos = docasny.filePath(QStringLiteral("payload-heavy.xml"));
        if (spusti(QStringLiteral(KALDEN_GENERATOR),
                   {QStringLiteral("--shape"), QStringLiteral("payload-heavy"), QStringLiteral("--size-mb"),
                    QStringLiteral("50"), QStringLiteral("--output"), prenos})
            != 0)
            return 1;
    }
    QTemporaryDir vybalene;
    const QList<TPdfPrenosu> pdfy = pdfPrenosu(prenos, vybalene);
    qint64 bajtovPdf = 0;
    for (const TPdfPrenosu& p : pdfy) bajtovPdf += p.Data.size();
    VypisRiadok(QStringLiteral("transfer %1: %2 PDFs, %3 MB").arg(prenos).arg(pdfy.size()).arg(bajtovPdf >> 20));

    QSize velkostStrany;
    const QByteArray tiff = padesiatStranSkenu(velkostStrany);
    const QString cestaTiff = docasny.filePath(QStringLiteral("sken.tif"));
    if (!zapis(cestaTiff, tiff)) return 1;
    {
        // Pages decoded: what reading the count and the first page adds to this process's memory, in
        // pages of the size it decodes to (the worker runs this same code).
        const TRozpocetDokumentu rozpocet;
        // The TIFF reader's plugin loaded before, not counted as pages.
        CitajObrazok(Tiff({QImage(8, 8, QImage::Format_Grayscale8)}), rozpocet);
        TSpickaPamate spicka;
        const int stran = CitajObrazok(tiff, rozpocet).Stran;
        const QImage prva = StranaObrazka(tiff, 0, rozpocet);
        const double strana = double(prva.sizeInBytes()) / 1024.0;
        VypisRiadok(QStringLiteral("TIFF scan: %1 pages of %2×%3, %4 kB; reading the count and page 1 took %5 kB "
                                   "above the start = %6 decoded pages of %7 kB (target <= 3)")
                        .arg(stran)
                        .arg(velkostStrany.width())
                        .arg(velkostStrany.height())
                        .arg(tiff.size() >> 10)
                        .arg(spicka.NadZaciatkom())
                        .arg(double(spicka.NadZaciatkom()) / strana, 0, 'f', 1)
                        .arg(qint64(strana)));
    }

    const TRozpocetDokumentu rozpocet;
    const QString vystup = docasny.filePath(QStringLiteral("strana"));
    auto pridaj = [](const char* iNazov, auto iPraca) {
        benchmark::RegisterBenchmark(iNazov,
                                     [iPraca](benchmark::State& s) {
                                         for (auto _ : s) iPraca();
                                     })
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    };
    pridaj("pdf/first_page_96dpi_worker", [&] {
        TPoziadavkaNahladu p;
        p.Operacia = TPoziadavkaNahladu::opStrana;
        p.Nazov = QStringLiteral("dvadsat.pdf");
        p.Data = pdf;
        p.Dpi = 96;
        benchmark::DoNotOptimize(VykonajNahlad(p).Obraz.bits());
    });
    pridaj("pdf/floor_pdftoppm_r96_first_page", [&] {
        spusti(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-f"), QStringLiteral("1"),
                QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"), cesta, vystup});
    });
    pridaj("pdf/text_of_transfer_pdfs", [&] {
        for (const TPdfPrenosu& p : pdfy) {
            TRozpocetDokumentu r;
            benchmark::DoNotOptimize(TextDokumentu(p.Nazov, p.Data, r).size());
        }
    });
    pridaj("pdf/floor_pdftotext_each", [&] {
        for (const TPdfPrenosu& p : pdfy)
            spusti(QStringLiteral("pdftotext"), {p.Cesta, vybalene.filePath(QStringLiteral("text.txt"))});
    });
    pridaj("tiff/first_page_50_pages_worker", [&] {
        // What the window asks when it opens the scan: the page count, then the first page.
        TPoziadavkaNahladu p;
        p.Nazov = QStringLiteral("sken.tif");
        p.Data = tiff;
        benchmark::DoNotOptimize(VykonajNahlad(p).Obsah.Stran);
        p.Operacia = TPoziadavkaNahladu::opStrana;
        benchmark::DoNotOptimize(VykonajNahlad(p).Obraz.bits());
    });
    // The window's runner: the program's own file in its many-request mode, as the window starts it.
    const TVyrobcaSpustacovDavky workerProgramu = [] {
        return std::make_unique<TDavkovyProces>(QStringLiteral(KALDEN_VIEWER),
                                                QStringList{QString::fromLatin1(VolbaDavkovehoWorkera)},
                                                TLimityProcesu{}, true);
    };
    // One request through iWorker, its answer taken from this thread's event loop as the window takes it.
    auto ziadaj = [](TWorkerNahladu& ioWorker, const TPoziadavkaNahladu& iPoziadavka) {
        QByteArray odpoved;
        QString chyba;
        bool hotovo = false;
        ioWorker.Spusti(ZapisPoziadavku(iPoziadavka), [&](const QByteArray& iOdpoved, const QString& iChyba) {
            odpoved = iOdpoved;
            chyba = iChyba;
            hotovo = true;
        });
        while (!hotovo) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!chyba.isEmpty()) throw std::runtime_error(chyba.toStdString());
        return CitajOdpoved(odpoved);
    };
    TPoziadavkaNahladu obsahTiff;
    obsahTiff.Nazov = QStringLiteral("sken.tif");
    obsahTiff.Data = tiff;
    TPoziadavkaNahladu stranaTiff = obsahTiff;
    stranaTiff.Operacia = TPoziadavkaNahladu::opStrana;
    TPoziadavkaNahladu obsahPdf;
    obsahPdf.Nazov = QStringLiteral("dvadsat.pdf");
    obsahPdf.Data = pdf;
    TPoziadavkaNahladu stranaPdf = obsahPdf;
    stranaPdf.Operacia = TPoziadavkaNahladu::opStrana;
    stranaPdf.Dpi = 96;
    // What the window asks when a file opens: its content (the page count), then the first page.
    auto otvor = [&](TWorkerNahladu& ioWorker, const TPoziadavkaNahladu& iObsah, const TPoziadavkaNahladu& iStrana) {
        benchmark::DoNotOptimize(ziadaj(ioWorker, iObsah).Obsah.Stran);
        benchmark::DoNotOptimize(ziadaj(ioWorker, iStrana).Obraz.bits());
    };
    // The first file: a runner made just before it is asked (the window's worker starts with the window);
    // ending it is the window's closing, not counted.
    auto pridajPrvy = [&](const char* iNazov, const TPoziadavkaNahladu* iObsah, const TPoziadavkaNahladu* iStrana) {
        benchmark::RegisterBenchmark(iNazov,
                                     [&, iObsah, iStrana](benchmark::State& s) {
                                         for (auto _ : s) {
                                             auto worker = std::make_unique<TWorkerNahladu>(workerProgramu);
                                             otvor(*worker, *iObsah, *iStrana);
                                             s.PauseTiming();
                                             worker.reset();
                                             s.ResumeTiming();
                                         }
                                     })
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    };
    pridajPrvy("window/tiff_first_file", &obsahTiff, &stranaTiff);
    pridajPrvy("window/pdf_first_file", &obsahPdf, &stranaPdf);
    // Walking files with the arrow keys: the runner and its worker already up.
    TWorkerNahladu teply(workerProgramu);
    otvor(teply, obsahPdf, stranaPdf);
    pridaj("window/tiff_next_file", [&] { otvor(teply, obsahTiff, stranaTiff); });
    pridaj("window/pdf_next_file", [&] { otvor(teply, obsahPdf, stranaPdf); });
    const TMediany mediany = SpustiBenchmarky(nastavenia);
    VypisPomery(
        mediany,
        {
            {"first PDF page vs pdftoppm -r 96", "pdf/first_page_96dpi_worker", "pdf/floor_pdftoppm_r96_first_page", 1},
            {"transfer's PDF texts vs pdftotext each", "pdf/text_of_transfer_pdfs", "pdf/floor_pdftotext_each", 0.5},
        });
    std::printf("%-40s %12.2f %12s %8s %8s\n", "50-page TIFF, count + first page", mediany.median("tiff/"), "", "",
                "<= 200 ms");
    std::printf("%-40s %12.2f %12s %8s %8s\n", "50-page TIFF in the window, first file",
                mediany.median("window/tiff_first"), "", "", "<= 200 ms");
    std::printf("%-40s %12.2f\n", "50-page TIFF in the window, next file", mediany.median("window/tiff_next"));
    std::printf("%-40s %12.2f\n", "PDF in the window, first file", mediany.median("window/pdf_first"));
    std::printf("%-40s %12.2f\n", "PDF in the window, next file", mediany.median("window/pdf_next"));
    return 0;
}
