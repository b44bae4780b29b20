/*
 * Splits the command line into this program's own options and Google Benchmark's, and adds default
 * repetition, interleaving and aggregate flags that the user did not give. It writes the benchmark
 * transfer when it is missing and runs the registered benchmarks through a reporter that keeps
 * each median by run name, so the ratios of two medians can be printed afterwards. For the grep
 * floor, it writes a table's displayed cells to a file and counts the lines grep finds in it.
 */
#include "bench/bench_spolocne.h"

#include "bench/prenos_pripadu.h"
#include "presentation/normalizacia_textu.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

TNastaveniaBenchmarku CitajNastaveniaBenchmarku(int argc, char** argv)
{
    // Static because the char pointers taken from these strings at the end of the function must
    // stay valid after it returns.
    static std::vector<std::string> predvolene = {"--benchmark_repetitions=11",
                                                  "--benchmark_enable_random_interleaving=true",
                                                  "--benchmark_report_aggregates_only=true"};
    TNastaveniaBenchmarku n;
    n.ArgumentyBenchmarku.push_back(argv[0]);
    std::vector<std::string> dane;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option missing its value, as a last "--prenos", is not taken here and goes to Google
        // Benchmark unchanged.
        if (a == "--prenos" && i + 1 < argc) n.Prenosy << QString::fromLocal8Bit(argv[++i]);
        else if (a == "--text" && i + 1 < argc) n.Text = QString::fromLocal8Bit(argv[++i]);
        else {
            n.ArgumentyBenchmarku.push_back(argv[i]);
            // Only the part before '=' is kept, so "--benchmark_repetitions=5" stops the default
            // "=11" from being added; without '=', the whole argument is kept.
            dane.push_back(a.substr(0, a.find('=')));
        }
    }
    // This is empty when no --prenos was given, which makes PrenosPripadu use the temporary
    // directory.
    n.Prenos = n.Prenosy.value(0);
    for (std::string& p : predvolene)
        if (std::find(dane.begin(), dane.end(), p.substr(0, p.find('='))) == dane.end())
            n.ArgumentyBenchmarku.push_back(p.data());
    return n;
}

void VypisRiadok(const QString& iText)
{
    std::printf("%s\n", iText.toUtf8().constData());
    // Flushed so the line is not held in a buffer behind the benchmark's console output when
    // stdout is piped.
    std::fflush(stdout);
}

QString PrenosPripadu(const QString& iCesta, const QTemporaryDir& iDocasny)
{
    const QString cesta = iCesta.isEmpty() ? iDocasny.filePath(QStringLiteral("pripad.xml")) : iCesta;
    // An existing file is reused as it is; only a missing one is written and timed.
    if (!QFileInfo::exists(cesta)) {
        QElapsedTimer t;
        t.start();
        ZapisPrenosPripadu(cesta, TTvarPrenosu{});
        VypisRiadok(QStringLiteral("transfer written: %1 (%2 MB) in %3 s")
                        .arg(cesta)
                        .arg(QFileInfo(cesta).size() / 1048576)
                        .arg(double(t.elapsed()) / 1000.0, 0, 'f', 1));
    }
    return cesta;
}

void TMediany::ReportRuns(const std::vector<Run>& iBehy)
{
    // The console table is printed as usual, and the median aggregates are also kept, in the run's
    // own time unit.
    ConsoleReporter::ReportRuns(iBehy);
    for (const Run& b : iBehy)
        if (b.run_type == Run::RT_Aggregate && b.aggregate_name == "median")
            FMediany[b.run_name.str()] = b.GetAdjustedRealTime();
}

double TMediany::median(const std::string& iNazov) const
{
    for (const auto& [nazov, cas] : FMediany)
        if (nazov.rfind(iNazov, 0) == 0) return cas;
    return 0;
}

TMediany SpustiBenchmarky(TNastaveniaBenchmarku& n)
{
    int pocet = int(n.ArgumentyBenchmarku.size());
    // Benchmarks must be registered before this; Initialize consumes the flags it recognises and
    // updates pocet.
    benchmark::Initialize(&pocet, n.ArgumentyBenchmarku.data());
    TMediany mediany;
    benchmark::RunSpecifiedBenchmarks(&mediany);
    benchmark::Shutdown();
    return mediany;
}

void VypisPomery(const TMediany& iMediany, const std::vector<TPomer>& iPomery)
{
    std::printf("\n%-40s %12s %12s %8s %8s\n", "median real time", "measured ms", "floor ms", "ratio", "target");
    for (const TPomer& p : iPomery) {
        const double a = iMediany.median(p.Meranie), b = iMediany.median(p.Podlaha);
        // A pair with a missing median, for example one excluded by a filter, prints no row; 120
        // ms against 60 ms prints a ratio of 2.00.
        if (a <= 0 || b <= 0) continue;
        std::printf("%-40s %12.2f %12.2f %8.2f %8s\n", p.Co, a, b, a / b,
                    QStringLiteral("<= %1").arg(p.Ciel).toUtf8().constData());
    }
}

void ZapisBunkyPreGrep(const TMemTable& iTabulka, const std::vector<int>& iPolia, const QString& iCesta)
{
    QFile f(iCesta);
    if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write " + iCesta.toStdString());
    std::string blok;
    for (int i = 0; i < iTabulka.RecordCount(); ++i) {
        const int r = iTabulka.RowAt(i);
        bool prvy = true;
        for (int pole : iPolia) {
            // The tab is written before the null check, so every row has one tab fewer than it has
            // fields, and a null cell stays empty between them.
            if (!prvy) blok.push_back('\t');
            prvy = false;
            const TField& fld = iTabulka.Field(pole);
            if (fld.IsNullAt(r)) continue;
            QString text = fld.DisplayTextAt(r);
            for (QChar& c : text)
                if (c == u'\n' || c == u'\r' || c == u'\t') c = u' ';
            PripisNormalizovany(QStringView(text), blok);
        }
        blok.push_back('\n');
        // The buffer is written out once it exceeds 1,048,576 bytes, and the final write flushes
        // the rest.
        if (blok.size() > (1u << 20)) {
            f.write(blok.data(), qint64(blok.size()));
            blok.clear();
        }
    }
    f.write(blok.data(), qint64(blok.size()));
}

int GrepFc(const QString& iText, const QString& iSubor)
{
    QProcess g;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    // The C locale makes grep compare plain bytes; -F takes iText literally, and -c counts
    // matching lines, not occurrences.
    e.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    g.setProcessEnvironment(e);
    g.start(QStringLiteral("grep"), {QStringLiteral("-F"), QStringLiteral("-c"), iText, iSubor});
    g.waitForFinished(-1);
    // When there is no output or it is not a number, toInt gives 0.
    return g.readAllStandardOutput().trimmed().toInt();
}
