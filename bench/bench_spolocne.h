#pragma once
// What the benchmarks share: their options, the benchmark transfer, medians and ratios, and the grep
// floor over a file of displayed cells.
#include "dataset/mem_table.h"

#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

class QTemporaryDir;

struct TNastaveniaBenchmarku {
    QString Prenos;                       // --prenos FILE (the first one given)
    QStringList Prenosy;                  // every --prenos FILE, in order
    QString Text = QStringLiteral("kov"); // --text TEXT
    std::vector<char*> ArgumentyBenchmarku;
};
// Our options out, Google Benchmark's through; repetitions, interleaving and aggregates by default.
TNastaveniaBenchmarku CitajNastaveniaBenchmarku(int argc, char** argv);

void VypisRiadok(const QString& iText);

// The benchmark transfer at iCesta (written there when missing), or in iDocasny when iCesta is empty.
QString PrenosPripadu(const QString& iCesta, const QTemporaryDir& iDocasny);

// The medians of the runs, by benchmark name.
class TMediany : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& iBehy) override;
    double median(const std::string& iNazov) const;

private:
    std::map<std::string, double> FMediany;
};
TMediany SpustiBenchmarky(TNastaveniaBenchmarku& n);

struct TPomer {
    const char* Co;
    const char* Meranie;
    const char* Podlaha;
    double Ciel;
};
void VypisPomery(const TMediany& iMediany, const std::vector<TPomer>& iPomery);

// The normalised display texts of iPolia over the rows of iTabulka's current order, tab-separated, a
// row a line, for grep; line breaks and tabs inside a cell become blanks.
void ZapisBunkyPreGrep(const TMemTable& iTabulka, const std::vector<int>& iPolia, const QString& iCesta);
int GrepFc(const QString& iText, const QString& iSubor);
