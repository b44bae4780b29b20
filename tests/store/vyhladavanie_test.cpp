// Lookups on a loaded store move no cursor and may run on several threads at once: two threads that read
// a freshly loaded store (its key indexes and display settings not yet used) get what one thread gets
// from the same transfer: rows, values, descriptions and every cell's display text.
#include "store/overovanie_suborov.h"
#include "store/viewer_data.h"
#include "store/zobrazenie_poli.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <thread>

namespace {

// Rows of each table read: enough for every kind of cell, few enough for a run under ThreadSanitizer.
constexpr int RiadkovTabulky = 40;

const QString& plnyPrenos()
{
    static QTemporaryDir dir;
    static const QString cesta = [] {
        const QString c = dir.filePath(QStringLiteral("plny.xml"));
        const int stav =
            QProcess::execute(QStringLiteral(KALDEN_GENERATOR), {QStringLiteral("--full"), QStringLiteral("--seed"),
                                                                 QStringLiteral("5"), QStringLiteral("--output"), c});
        return stav == 0 ? c : QString();
    }();
    return cesta;
}

// Everything read from the table iTab, a line per lookup; iOdKonca reads its rows from the last, so
// that two threads meet on the same lookups in different orders.
QStringList citaj(const TViewerData& iData, int iTab, bool iOdKonca)
{
    QStringList riadky;
    const TMemTable& t = iData.Tabulka(iTab);
    const QString nazov = QLatin1String(PrenosTabulky[iTab].Tabulka);
    const int n = std::min(t.PhysicalCount(), RiadkovTabulky);
    for (int i = 0; i < n; ++i) {
        const int r = iOdKonca ? n - 1 - i : i;
        const qint64 jedin = t.FieldByName(u"JEDIN").AsLargeIntAt(r);
        riadky << QStringLiteral("%1 %2: riadok %3, popis %4 / %5")
                      .arg(nazov)
                      .arg(jedin)
                      .arg(iData.Riadok(iTab, jedin))
                      .arg(iData.Popis(iTab, jedin), iData.PopisRiadku(iTab, r));
        for (int p = 0; p < t.FieldCount(); ++p) {
            const TField& f = t.Field(p);
            const TZobrazeniePola z = ZobrazeniePola(iTab, f);
            QString text;
            switch (z.Druh) {
            case TDruhZobrazenia::Subor: text = TextSuboru(iData, f, r, true); break;
            case TDruhZobrazenia::Memo: text = TextMemo(f, r, true); break;
            case TDruhZobrazenia::Odkaz: text = TextOdkazu(iData, z.Odkaz, f, r, true); break;
            case TDruhZobrazenia::Bezne: text = f.DisplayTextAt(r); break;
            }
            const QVariant hodnota = iData.Hodnota(nazov, QVariant(jedin), f.FieldName());
            riadky << f.FieldName() + u'=' + hodnota.toString() + u'|' + text;
        }
    }
    return riadky;
}

QStringList citajVsetko(const TViewerData& iData, bool iOdKonca)
{
    QStringList riadky;
    for (int i = 0; i < PocetPrenosTabuliek; ++i)
        riadky << citaj(iData, iOdKonca ? PocetPrenosTabuliek - 1 - i : i, iOdKonca);
    return riadky;
}

QStringList zoradene(QStringList iRiadky)
{
    iRiadky.sort();
    return iRiadky;
}

} // namespace

TEST(CitanieDvomaVlaknami, DvaVlaknaCitajuToIsteAkoJedno)
{
    ASSERT_FALSE(plnyPrenos().isEmpty()) << "kalden-gen did not write the full transfer: " KALDEN_GENERATOR;
    // Loaded on one thread: the readers are under test here (the loader's threads are in the Vlakna tests),
    // and after the generator's start through QProcess ThreadSanitizer loses track of the loader's locks.
    qputenv(PremennaVlakien, "1");
    const auto obnov = qScopeGuard([] { qunsetenv(PremennaVlakien); });
    TViewerData jedno;
    jedno.Nacitaj(plnyPrenos());
    ASSERT_EQ(jedno.ChybaNacitania(), QString());
    const QStringList ocakavane = zoradene(citajVsetko(jedno, false));
    ASSERT_GT(ocakavane.size(), PocetPrenosTabuliek * 2);

    // A store of its own, read first by the two threads at once.
    TViewerData data;
    data.Nacitaj(plnyPrenos());
    std::vector<int> kurzory;
    for (int t = 0; t < PocetPrenosTabuliek; ++t) kurzory.push_back(data.Tabulka(t).RecNo());
    QStringList prve, druhe;
    std::thread a([&] { prve = citajVsetko(data, false); });
    std::thread b([&] { druhe = citajVsetko(data, true); });
    a.join();
    b.join();
    EXPECT_EQ(zoradene(prve), ocakavane);
    EXPECT_EQ(zoradene(druhe), ocakavane);

    // Reading moved no cursor.
    for (int t = 0; t < PocetPrenosTabuliek; ++t) EXPECT_EQ(data.Tabulka(t).RecNo(), kurzory[size_t(t)]) << t;
}
