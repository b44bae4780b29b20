// Pictures of the record windows from the command line: the detail, list, information and print
// preview windows at their sizes, and the refusals of a record, table, window or report that is not there.
#include "pomocky/beh_programu.h"
#include "tests/ui/dlhe_texty.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Transfer file written to disk by the tests. It has address entry 10, file 100 with document 200,
// and file 101 with no documents, both files pointing at entry 10. The cases rely on these ids: 10
// and 100 exist, 11 does not, and entry 10 has no stored file.
const char* const Prenos = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<PrenosSpisov xmlns=\"urn:velmora:kalden:prenos-spisu:1.0\" verzia=\"1.0\">"
                           "<Adresar><Subjekt id=\"10\"><NazovUplny>Banka a.s.</NazovUplny></Subjekt></Adresar>"
                           "<Spisy><Spis id=\"100\"><CisloText>EX 1/2024</CisloText><Opravneny>10</Opravneny>"
                           "<Dokument id=\"200\"><Predmet>Výzva</Predmet></Dokument></Spis>"
                           "<Spis id=\"101\"><CisloText>EX 2/2024</CisloText><Opravneny>10</Opravneny></Spis></Spisy>"
                           "</PrenosSpisov>";

// Result of one run: the exit status, -1 until a run sets it, and the text the process wrote to
// standard error.
struct Vysledok {
    int stav = -1;
    QString err;
};

// Runs the viewer binary that the build names, with the given arguments and environment, allows it
// up to 120 seconds and keeps only the exit status and the error text. Without an environment
// argument the child gets the current process environment.
Vysledok spusti(const QStringList& iArgumenty,
                const QProcessEnvironment& iProstredie = QProcessEnvironment::systemEnvironment())
{
    beh_programu::TVolbyBehu volby;
    volby.Prostredie = iProstredie;
    volby.LimitMs = 120000;
    const beh_programu::TBeh b = beh_programu::spusti(QStringLiteral(KALDEN_VIEWER), iArgumenty, volby);
    return {b.Stav, b.ChybyText()};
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
    // Each case holds the window arguments, the expected exit status, the picture size expected
    // when the status is 0, and a fragment the error text must contain. An empty fragment matches
    // any error text, because every string contains the empty string.
    struct Pripad {
        QStringList Okno;
        int Stav;
        QSize Velkost;
        const char* Chyba;
    };
    const Pripad pripady[] = {
        {{QStringLiteral("--detail"), QStringLiteral("ADRESAR"), QStringLiteral("10")}, 0, {1000, 640}, ""},
        {{QStringLiteral("--detail"), QStringLiteral("SPISY"), QStringLiteral("100"), QStringLiteral("--empty")},
         0,
         {1000, 640},
         ""},
        {{QStringLiteral("--list"), QStringLiteral("SPISY"), QStringLiteral("OPRAVNENY"), QStringLiteral("10")},
         0,
         {1100, 560},
         ""},
        {{QStringLiteral("--window"), QStringLiteral("info")}, 0, {760, 520}, ""},
        {{QStringLiteral("--search"), QStringLiteral("ex")}, 0, {1000, 520}, ""},
        {{QStringLiteral("--report"), QStringLiteral("SpisPrehlad")}, 0, {1000, 760}, ""},
        {{QStringLiteral("--report"), QStringLiteral("Ukony")}, 2, {}, "Nie je čo tlačiť - zoznam je prázdny."},
        {{QStringLiteral("--report"), QStringLiteral("Iná")}, 2, {}, "Neznáma zostava Iná"},
        {{QStringLiteral("--report"), QStringLiteral("Ukony"), QStringLiteral("--view"), QStringLiteral("3")},
         2,
         {},
         "len voľbu --report"},
        {{QStringLiteral("--detail"), QStringLiteral("ADRESAR"), QStringLiteral("11")},
         2,
         {},
         "Záznam sa v súbore nenachádza (export ho neprenáša)."},
        {{QStringLiteral("--detail"), QStringLiteral("NIE"), QStringLiteral("1")},
         2,
         {},
         "Tabuľka NIE nie je v modeli prenosu."},
        {{QStringLiteral("--list"), QStringLiteral("SPISY"), QStringLiteral("NIE"), QStringLiteral("10")},
         2,
         {},
         "NIE"},
        {{QStringLiteral("--window"), QStringLiteral("iné")}, 2, {}, "Neznáme okno iné"},
        {{QStringLiteral("--list"), QStringLiteral("SPISY"), QStringLiteral("OPRAVNENY"), QStringLiteral("x")},
         2,
         {},
         "nie je celé číslo"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.Okno.join(u' ').toStdString());
        // The picture is deleted first, so a refused case cannot pass on a file left by the case
        // before it.
        QFile::remove(png);
        const Vysledok v = spusti(QStringList{QStringLiteral("--snapshot"), png} + p.Okno + QStringList{subor});
        EXPECT_EQ(v.stav, p.Stav) << v.err.toStdString();
        EXPECT_TRUE(v.err.contains(QString::fromUtf8(p.Chyba))) << v.err.toStdString();
        // Success must produce a picture of exactly the expected size. A refusal must leave no
        // picture behind at all.
        if (p.Stav == 0) EXPECT_EQ(QImage(png).size(), p.Velkost);
        else EXPECT_FALSE(QFile::exists(png));
    }
    // Without --snapshot the window commands are refused; the detail stays a headless command.
    EXPECT_EQ(spusti({QStringLiteral("--list"), QStringLiteral("SPISY"), QStringLiteral("OPRAVNENY"),
                      QStringLiteral("10"), subor})
                  .stav,
              2);
    // Uses the same record 10 as the first case, so the missing --snapshot is the only difference;
    // the detail still exits 0 where --list above exits 2.
    EXPECT_EQ(spusti({QStringLiteral("--detail"), QStringLiteral("ADRESAR"), QStringLiteral("10"), subor}).stav, 0);
}

// A description of 190 characters and a chooser of 61 files, one named with 200 characters: the detail
// keeps its designed size and the chooser is a column narrower than half the screen, both within the
// 1280 × 800 screen the pictures are drawn on.
TEST(SnimkyOkien, DlheTextyNaObrazovke)
{
    QTemporaryDir dir;
    TViewerData data;
    // Zapis writes the long-text data into dir and returns the path of the file that each run
    // below opens.
    const QString subor = dlhe_texty::Zapis(dir, data);
    const QString png = dir.filePath(QStringLiteral("o.png"));
    Vysledok v = spusti({QStringLiteral("--snapshot"), png, QStringLiteral("--detail"), QStringLiteral("DOKUMENTY"),
                         QStringLiteral("201"), subor});
    EXPECT_EQ(v.stav, 0) << v.err.toStdString();
    // The detail must come out exactly 1000 × 640, the same as the short-text detail in the first
    // test, so long texts must not enlarge the window.
    EXPECT_EQ(QImage(png).size(), QSize(1000, 640));
    QFile::remove(png);
    v = spusti({QStringLiteral("--snapshot"), png, QStringLiteral("--files"), QStringLiteral("DOKUMENTY"),
                QStringLiteral("200"), subor});
    EXPECT_EQ(v.stav, 0) << v.err.toStdString();
    // The chooser has no fixed size. Its width must lie between 200 and 640, which is half the
    // 1280 width, and its height between 300 and the full 800.
    const QSize ponuka = QImage(png).size();
    EXPECT_GE(ponuka.width(), 200);
    EXPECT_LE(ponuka.width(), 640);
    EXPECT_GE(ponuka.height(), 300);
    EXPECT_LE(ponuka.height(), 800);
    // A record without files has no chooser to draw.
    v = spusti({QStringLiteral("--snapshot"), png + QStringLiteral("2"), QStringLiteral("--files"),
                QStringLiteral("ADRESAR"), QStringLiteral("10"), subor});
    // The run writes to png + "2", so it cannot collide with the picture above, and it is refused
    // with status 2 like the other refusals.
    EXPECT_EQ(v.stav, 2);
    EXPECT_TRUE(v.err.contains(QStringLiteral("Záznam nemá uložený žiadny súbor."))) << v.err.toStdString();
}

// Commands without a window print only their own messages on standard error: nothing of the platform's
// when there is no runtime folder and no display.
TEST(SnimkyOkien, BezSumuPlatformy)
{
    QTemporaryDir dir;
    const QString subor = dir.filePath(QStringLiteral("p.xml"));
    QFile f(subor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Prenos);
    f.close();
    // With these variables removed there is no runtime folder and no display, which is the setting
    // in which platform messages could otherwise reach standard error.
    QProcessEnvironment prostredie = QProcessEnvironment::systemEnvironment();
    prostredie.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    prostredie.remove(QStringLiteral("DISPLAY"));
    prostredie.remove(QStringLiteral("WAYLAND_DISPLAY"));
    const QString png = dir.filePath(QStringLiteral("o.png"));
    // Every command here succeeds on the file. The first one gives --snapshot with no window
    // argument at all.
    const QStringList prikazy[] = {
        {QStringLiteral("--snapshot"), png},
        {QStringLiteral("--snapshot"), png, QStringLiteral("--detail"), QStringLiteral("ADRESAR"),
         QStringLiteral("10")},
        {QStringLiteral("--snapshot"), png, QStringLiteral("--report"), QStringLiteral("SpisPrehlad")},
        {QStringLiteral("--pdf"), dir.filePath(QStringLiteral("o.pdf")), QStringLiteral("--report"),
         QStringLiteral("SpisPrehlad")},
        {QStringLiteral("--info")},
        {QStringLiteral("--detail"), QStringLiteral("ADRESAR"), QStringLiteral("10")},
    };
    // Each command runs twice: once with no platform variable, so the viewer chooses its own, and
    // once with the offscreen platform forced.
    for (const char* platforma : {"", "offscreen"}) {
        // prostredie is shared by both passes, so in the empty pass the variable is removed
        // explicitly; otherwise "offscreen" would remain from a previous pass.
        if (*platforma) prostredie.insert(QStringLiteral("QT_QPA_PLATFORM"), QLatin1String(platforma));
        else prostredie.remove(QStringLiteral("QT_QPA_PLATFORM"));
        for (const QStringList& p : prikazy) {
            SCOPED_TRACE(platforma + (u' ' + p.join(u' ')).toStdString());
            const Vysledok v = spusti(p + QStringList{subor}, prostredie);
            EXPECT_EQ(v.stav, 0);
            // Standard error must be completely empty, not merely free of error messages.
            EXPECT_EQ(v.err, QString());
        }
    }
    // A real error still reaches standard error.
    const Vysledok v = spusti({QStringLiteral("--snapshot"), png, QStringLiteral("--detail"), QStringLiteral("ADRESAR"),
                               QStringLiteral("11"), subor},
                              prostredie);
    EXPECT_EQ(v.stav, 2);
    // The expected text is exactly the message followed by one newline, with nothing from the
    // platform before or after it.
    EXPECT_EQ(v.err, QStringLiteral("Záznam sa v súbore nenachádza (export ho neprenáša).\n"));
}

} // namespace
