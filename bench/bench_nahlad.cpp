// The document preview's PDF engine: the first page of a 20-page PDF rendered at 96 dpi against
// `pdftoppm -r 96 -f 1 -l 1` run on the same file as a process, and the text of all its pages against
// `pdftotext` as a process. The engine is Poppler (the one both tools are built on) through its Qt 6
// binding: the same text as pdftotext, and no second PDF engine in the package.
// --pdf FILE measures another PDF; the rest of the arguments go to Google Benchmark.
#include "bench/bench_spolocne.h"
#include "dokumenty/pdf_dokument.h"
#include "tests/dokumenty/dokumenty_pomocky.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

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

int spusti(const QString& iProgram, const QStringList& iArgumenty)
{
    QProcess p;
    p.start(iProgram, iArgumenty);
    p.waitForFinished(-1);
    return p.exitCode();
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
        QFile f(cesta);
        if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size()) return 1;
    } else {
        QFile f(cesta);
        if (!f.open(QIODevice::ReadOnly)) return 1;
        pdf = f.readAll();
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
    pridaj("pdf/first_page_96dpi", [&] { benchmark::DoNotOptimize(StranaPdf(pdf, 0, 96, rozpocet).bits()); });
    pridaj("pdf/floor_pdftoppm_r96_first_page", [&] {
        spusti(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-f"), QStringLiteral("1"),
                QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"), cesta, vystup});
    });
    pridaj("pdf/text_all_pages", [&] { benchmark::DoNotOptimize(CitajPdf(pdf, rozpocet).Text.size()); });
    pridaj("pdf/floor_pdftotext", [&] {
        spusti(QStringLiteral("pdftotext"), {cesta, docasny.filePath(QStringLiteral("text.txt"))});
    });
    const TMediany mediany = SpustiBenchmarky(nastavenia);
    VypisPomery(mediany, {
                             {"first PDF page vs pdftoppm -r 96", "pdf/first_page_96dpi",
                              "pdf/floor_pdftoppm_r96_first_page", 1},
                             {"PDF text vs pdftotext", "pdf/text_all_pages", "pdf/floor_pdftotext", 0.5},
                         });
    return 0;
}
