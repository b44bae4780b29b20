// Pictures of the record windows from the command line: the detail, list, information and print
// preview windows at their sizes, and the refusals of a record, table, window or report that is not there.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char* const Prenos =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<PrenosSpisov xmlns=\"urn:velmora:kalden:prenos-spisu:1.0\" verzia=\"1.0\">"
    "<Adresar><Subjekt id=\"10\"><NazovUplny>Banka a.s.</NazovUplny></Subjekt></Adresar>"
    "<Spisy><Spis id=\"100\"><CisloText>EX 1/2024</CisloText><Opravneny>10</Opravneny>"
    "<Dokument id=\"200\"><Predmet>Výzva</Predmet></Dokument></Spis>"
    "<Spis id=\"101\"><CisloText>EX 2/2024</CisloText><Opravneny>10</Opravneny></Spis></Spisy>"
    "</PrenosSpisov>";

struct Vysledok {
    int stav = -1;
    QString err;
};

Vysledok spusti(const QStringList& iArgumenty)
{
    QProcess p;
    p.start(QStringLiteral(KALDEN_VIEWER), iArgumenty);
    Vysledok v;
    if (!p.waitForStarted() || !p.waitForFinished(120000)) return v;
    v.stav = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    v.err = QString::fromUtf8(p.readAllStandardError());
    return v;
}

TEST(SnimkyOkien, DetailZoznamAInformacie)
{
    QTemporaryDir dir;
    const QString subor = dir.filePath(QStringLiteral("p.xml"));
    QFile f(subor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Prenos);
    f.close();
    const QString png = dir.filePath(QStringLiteral("o.png"));
    struct Pripad { QStringList Okno; int Stav; QSize Velkost; const char* Chyba; };
    const Pripad pripady[] = {
        {{QStringLiteral("--detail"), QStringLiteral("ADRESAR"), QStringLiteral("10")}, 0, {1000, 640}, ""},
        {{QStringLiteral("--detail"), QStringLiteral("SPISY"), QStringLiteral("100"), QStringLiteral("--empty")}, 0, {1000, 640}, ""},
        {{QStringLiteral("--list"), QStringLiteral("SPISY"), QStringLiteral("OPRAVNENY"), QStringLiteral("10")}, 0, {1100, 560}, ""},
        {{QStringLiteral("--window"), QStringLiteral("info")}, 0, {760, 520}, ""},
        {{QStringLiteral("--search"), QStringLiteral("ex")}, 0, {1000, 520}, ""},
        {{QStringLiteral("--report"), QStringLiteral("SpisPrehlad")}, 0, {1000, 760}, ""},
        {{QStringLiteral("--report"), QStringLiteral("Ukony")}, 2, {}, "Nie je čo tlačiť - zoznam je prázdny."},
        {{QStringLiteral("--report"), QStringLiteral("Iná")}, 2, {}, "Neznáma zostava Iná"},
        {{QStringLiteral("--report"), QStringLiteral("Ukony"), QStringLiteral("--view"), QStringLiteral("3")}, 2, {}, "len voľbu --report"},
        {{QStringLiteral("--detail"), QStringLiteral("ADRESAR"), QStringLiteral("11")}, 2, {}, "Záznam sa v súbore nenachádza (export ho neprenáša)."},
        {{QStringLiteral("--detail"), QStringLiteral("NIE"), QStringLiteral("1")}, 2, {}, "Tabuľka NIE nie je v modeli prenosu."},
        {{QStringLiteral("--list"), QStringLiteral("SPISY"), QStringLiteral("NIE"), QStringLiteral("10")}, 2, {}, "NIE"},
        {{QStringLiteral("--window"), QStringLiteral("iné")}, 2, {}, "Neznáme okno iné"},
        {{QStringLiteral("--list"), QStringLiteral("SPISY"), QStringLiteral("OPRAVNENY"), QStringLiteral("x")}, 2, {}, "nie je celé číslo"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.Okno.join(u' ').toStdString());
        QFile::remove(png);
        const Vysledok v = spusti(QStringList{QStringLiteral("--snapshot"), png} + p.Okno + QStringList{subor});
        EXPECT_EQ(v.stav, p.Stav) << v.err.toStdString();
        EXPECT_TRUE(v.err.contains(QString::fromUtf8(p.Chyba))) << v.err.toStdString();
        if (p.Stav == 0) EXPECT_EQ(QImage(png).size(), p.Velkost);
        else EXPECT_FALSE(QFile::exists(png));
    }
    // Without --snapshot the window commands are refused; the detail stays a headless command.
    EXPECT_EQ(spusti({QStringLiteral("--list"), QStringLiteral("SPISY"), QStringLiteral("OPRAVNENY"), QStringLiteral("10"), subor}).stav, 2);
    EXPECT_EQ(spusti({QStringLiteral("--detail"), QStringLiteral("ADRESAR"), QStringLiteral("10"), subor}).stav, 0);
}

} // namespace
