// kalden-check FILE: loads a transfer and fills, without a display, everything the window fills from
// it: every view of every case with its header strip, the all-data binding of every table with the
// display text of every cell, and the detail items, related records and offered files of every record.
// Each failure is printed with where it happened; the exit status is 1 when there was one.
#include "presentation/detail_zaznamu.h"
#include "presentation/hlavicka_spisu.h"
#include "presentation/informacie.h"
#include "presentation/pohlady.h"
#include "presentation/subory_zaznamu.h"
#include "presentation/vazba_tabulky.h"
#include "store/viewer_data.h"
#include "transfer/chyby.h"

#include <QCoreApplication>
#include <QLocale>
#include <cstdio>
#include <exception>

namespace {

// Writes the text as UTF-8 with a line feed and does not check whether the write succeeded.
void vypis(FILE* iKam, const QString& iText)
{
    const QByteArray b = iText.toUtf8() + '\n';
    std::fwrite(b.constData(), 1, std::size_t(b.size()), iKam);
}

// Runs each part of the check in isolation and counts failures. A failed part does not stop the
// parts after it.
class TKontrola {
public:
    explicit TKontrola(TViewerData& iData) : FData(iData) {}
    int Chyb() const { return FChyb; }

    // Runs iPraca; a failure is printed after iKde.
    template <class F> void skus(const QString& iKde, F&& iPraca)
    {
        // The early return after success means the failure count rises only when an exception was
        // caught.
        try {
            iPraca();
            return;
        } catch (const std::exception& e) {
            vypis(stdout, iKde + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        } catch (...) {
            vypis(stdout, iKde + QStringLiteral(": neznáma výnimka"));
        }
        ++FChyb;
    }

    void VsetkyPohlady()
    {
        TMemTable spisy, tabulka;
        // View 0 gives the list of cases, with each case's number in field 0. View 1 is filled
        // once, with case 0.
        skus(QStringLiteral("zoznam spisov (pohľad 0)"), [&] { naplnPohlad(0, 0, spisy); });
        skus(QStringLiteral("súvisiace spisy (pohľad 1)"), [&] { naplnPohlad(1, 0, tabulka); });
        // The Active check skips the per-case loop when view 0 failed and left the table unopened.
        for (int i = 0; spisy.Active() && i < spisy.PhysicalCount(); ++i) {
            const qint64 spis = spisy.Field(0).AsLargeIntAt(i);
            const QString kde = QStringLiteral("spis %1").arg(spis);
            skus(kde + QStringLiteral(", hlavička"), [&] { HlavickaSpisu(FData, spis); });
            // Views from 2 upward are filled for each case, each one reported with its number and
            // tab name.
            for (int v = 2; v < PocetPohladov; ++v)
                skus(kde + QStringLiteral(", pohľad %1 (%2)").arg(v).arg(QLatin1String(Pohlady[v]->Zalozka)),
                     [&] { naplnPohlad(v, spis, tabulka); });
        }
    }

    void VsetkyTabulky()
    {
        skus(QStringLiteral("strom tabuliek"), [&] { UzlyStromuTabuliek(FData); });
        // t = -1 stands for the acts table, which has no entry in PrenosTabulky. This makes the
        // loop cover the acts table and then every transfer table.
        for (int t = -1; t < PocetPrenosTabuliek; ++t) {
            const int tab = t < 0 ? TabulkaUkonov : t;
            const QString nazov = t < 0 ? QStringLiteral("ukony") : QLatin1String(PrenosTabulky[t].Tabulka);
            skus(QStringLiteral("tabuľka %1 (všetky údaje)").arg(nazov), [&] {
                TMemTable kopia;
                NaplnTabulku(FData, tab, kopia);
                const auto stlpce = StlpceTabulky(FData, kopia, tab);
                // Asking for every cell's display text runs each column's formatting, so a failing
                // conversion shows up here.
                for (int r = 0; r < kopia.PhysicalCount(); ++r)
                    for (const TStlpecTabulky& s : stlpce) kopia.Field(s.Pole).DisplayTextAt(r);
            });
        }
    }

    void VsetkyZaznamy()
    {
        TDetailZaznamu detail;
        detail.Prazdne = true;
        for (int t = 0; t < PocetPrenosTabuliek; ++t) {
            const TMemTable& tabulka = FData.Tabulka(t);
            const TField& jedin = tabulka.FieldByName(u"JEDIN");
            // Each record is addressed by its JEDIN value. The detail and the offered files of
            // each record are checked together under one label.
            for (int r = 0; r < tabulka.PhysicalCount(); ++r) {
                const qint64 j = jedin.AsLargeIntAt(r);
                skus(QStringLiteral("záznam %1 %2").arg(QLatin1String(PrenosTabulky[t].Tabulka)).arg(j), [&] {
                    detail.Zobraz(FData, t, j);
                    SuboryZaznamu(FData, t, j);
                });
            }
        }
    }

private:
    // The view as the grid shows it, and the detail of each row that stands for no record.
    void naplnPohlad(int iPohlad, qint64 iSpis, TMemTable& iTabulka)
    {
        NaplnPohlad(iPohlad, FData, iSpis, iTabulka);
        const TField& detailTabulka = iTabulka.FieldByName(u"DETAIL_TABULKA");
        for (int r = 0; r < iTabulka.PhysicalCount(); ++r) {
            for (int p = 0; p < iTabulka.FieldCount(); ++p) iTabulka.Field(p).DisplayTextAt(r);
            // Rows that name a detail table stand for records, which VsetkyZaznamy checks. Only
            // the other rows are moved to and shown as row details.
            if (!detailTabulka.AsStringAt(r).isEmpty()) continue;
            iTabulka.GotoBookmark(r);
            FDetailRiadku.ZobrazRiadok(FData, iTabulka);
        }
    }

    TViewerData& FData;
    TDetailZaznamu FDetailRiadku;
    int FChyb = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList argumenty = QCoreApplication::arguments().mid(1);
    // Exactly one argument that does not start with '-' is accepted. For "--help", the usage goes
    // to stdout and the exit status is 0; any other misuse sends it to stderr with status 2.
    if (argumenty.size() != 1 || argumenty[0].startsWith(u'-')) {
        std::fputs("usage: kalden-check FILE\n"
                   "Loads the transfer and fills every view of every case, the all-data binding of every\n"
                   "table and the detail of every record; prints each failure, exit status 1 when any.\n",
                   argumenty.value(0) == QLatin1String("--help") ? stdout : stderr);
        return argumenty.value(0) == QLatin1String("--help") ? 0 : 2;
    }
    // The Slovak locale is set before loading, so display texts are formatted as the window
    // formats them.
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    TViewerData data;
    try {
        // A transfer that fails to load is reported as a single error and ends with status 1
        // before any check runs.
        data.Nacitaj(argumenty[0]);
    } catch (const std::exception& e) {
        vypis(stdout, TextChybyNacitania(QString::fromUtf8(e.what())));
        return 1;
    }
    TKontrola kontrola(data);
    kontrola.VsetkyPohlady();
    kontrola.VsetkyTabulky();
    kontrola.VsetkyZaznamy();
    // Failures go to stdout, while the total count goes to stderr.
    vypis(stderr, QStringLiteral("kalden-check: počet chýb %1").arg(kontrola.Chyb()));
    return kontrola.Chyb() > 0 ? 1 : 0;
}
