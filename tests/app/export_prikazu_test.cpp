// --export: the file written for --view and --table, read back by an independent reader, holds the
// header and the cells the same command prints; an extension no writer takes is a usage error.
#include "pomocky/beh_programu.h"
#include "tests/nastroje/citaj_export.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Result of one run of the viewer: its exit status and its standard output and error as text. The
// status starts at -1, which matches none of the statuses 0, 1 and 2 that the tests expect.
struct Vysledok {
    int stav = -1;
    QString out, err;
};

// Runs the viewer with "--locale sk_SK" placed ahead of the test's own arguments. This way the
// printed listing and every export come from the same locale, and the compared texts are made
// under the same setting.
Vysledok spusti(const QStringList& iArgumenty)
{
    const beh_programu::TBeh b = beh_programu::spusti(
        QStringLiteral(KALDEN_VIEWER), QStringList{QStringLiteral("--locale"), QStringLiteral("sk_SK")} + iArgumenty);
    return {b.Stav, b.VystupText(), b.ChybyText()};
}

// Splits printed output into rows at newlines, dropping empty lines, and each row into cells at
// tabs. For example, "A\tB\n1\t2\n" gives {{A, B}, {1, 2}}. The header is the first row.
std::vector<QStringList> riadky(const QString& iVystup)
{
    std::vector<QStringList> r;
    for (const QString& l : iVystup.split(u'\n', Qt::SkipEmptyParts)) r.push_back(l.split(u'\t'));
    return r;
}

class ExportPrikazu : public ::testing::Test {
protected:
    // Generates one full transfer with seed 11, once for the whole suite. Every test reads that
    // same plny.xml from the shared temporary directory.
    static void SetUpTestSuite()
    {
        dir = std::make_unique<QTemporaryDir>();
        beh_programu::spusti(QStringLiteral(KALDEN_GENERATOR),
                             {QStringLiteral("--full"), QStringLiteral("--seed"), QStringLiteral("11"),
                              QStringLiteral("--output"), prenos()});
    }
    // Resetting the pointer destroys the QTemporaryDir, which removes the directory and everything
    // written into it.
    static void TearDownTestSuite() { dir.reset(); }
    static QString prenos() { return dir->filePath(QStringLiteral("plny.xml")); }
    static std::unique_ptr<QTemporaryDir> dir;
};

std::unique_ptr<QTemporaryDir> ExportPrikazu::dir;

} // namespace

TEST_F(ExportPrikazu, SuborMaHlavickuABunkyAkoVypis)
{
    // Two views and three tables, one of them narrowed by --where. Each must print at least one
    // row.
    const QStringList prikazy[] = {
        {QStringLiteral("--view"), QStringLiteral("2")},
        {QStringLiteral("--view"), QStringLiteral("0")},
        {QStringLiteral("--table"), QStringLiteral("ADRESAR")},
        {QStringLiteral("--table"), QStringLiteral("ukony")},
        {QStringLiteral("--table"), QStringLiteral("NA_VEDOMIE"), QStringLiteral("--where"),
         QStringLiteral("DOKUMENT=-1")},
    };
    for (const QStringList& prikaz : prikazy) {
        // The plain command's printed rows are the reference that every export of the same command
        // is compared with.
        const Vysledok vypis = spusti(prikaz + QStringList{prenos()});
        ASSERT_EQ(vypis.stav, 0) << vypis.err.toStdString();
        const std::vector<QStringList> ocakavane = riadky(vypis.out);
        ASSERT_FALSE(ocakavane.empty());
        QStringList subory;
        // --export comes before the command. A successful export prints nothing to standard
        // output.
        for (const char* pripona : {"xlsx", "docx", "htm", "html", "csv", "xml"}) {
            subory << dir->filePath(QStringLiteral("export.") + QLatin1String(pripona));
            const Vysledok v =
                spusti(QStringList{QStringLiteral("--export"), subory.back()} + prikaz + QStringList{prenos()});
            ASSERT_EQ(v.stav, 0) << v.err.toStdString();
            EXPECT_TRUE(v.out.isEmpty());
        }
        // Each read-back result is paired with the file it came from. Any read error fails the
        // check for that file.
        for (const auto& [subor, c] : citanie_exportu::CitajVsetky(subory)) {
            SCOPED_TRACE((prikaz.join(u' ') + u' ' + subor).toStdString());
            ASSERT_TRUE(c.Chyba.isEmpty()) << c.Chyba.toStdString();
            std::vector<QStringList> precitane = c.Riadky();
            // Every read cell is passed through Riadkom before it is compared with the printed
            // row.
            for (QStringList& r : precitane)
                for (QString& b : r) b = citanie_exportu::Riadkom(b);
            // The row counts must match first, so the row-by-row loop never indexes past either
            // list. Row 0 is the header.
            ASSERT_EQ(precitane.size(), ocakavane.size());
            for (std::size_t i = 0; i < ocakavane.size(); ++i) ASSERT_EQ(precitane[i], ocakavane[i]) << "row " << i;
            // The same export.* names are reused by the next command, so each file is removed once
            // it has been checked.
            QFile::remove(subor);
        }
    }
}

// A diary note of 51,600 characters is written whole (a spreadsheet cell up to its 32,767), not as the
// grid's cut line; the spreadsheet's columns are wide enough for their numbers and dates.
TEST_F(ExportPrikazu, DlhaPoznamkaCelaAStlpceSoSirkami)
{
    // Numbered lines are appended until there are at least 51,600 characters, then cut to exactly
    // 51,600.
    QString poznamka;
    for (int i = 0; poznamka.size() < 51600; ++i)
        poznamka += QStringLiteral("Poznámka č. %1 k úlohe, ktorá pokračuje ďalej.\n").arg(i);
    poznamka.truncate(51600);
    const QString cesta = dir->filePath(QStringLiteral("dennik-prenos.xml"));
    {
        QFile f(cesta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A hand-written transfer holding one case with one diary record, whose note is the long
        // text.
        f.write(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<PrenosSpisov xmlns=\"urn:velmora:kalden:prenos-spisu:1.0\" verzia=\"1.0\"><Hlavicka></Hlavicka><Spisy>"
            "<Spis id=\"117000000100\"><CisloText>EX 1/2024</CisloText>"
            "<DennikZaznam id=\"117000000400\"><Datum>2025-01-10</Datum><Predmet>Zavolať banke</Predmet><Poznamka>"
            + poznamka.toUtf8() + "</Poznamka></DennikZaznam></Spis></Spisy></PrenosSpisov>");
    }
    QStringList subory;
    for (const char* pripona : {"xlsx", "docx", "htm", "csv", "xml"}) {
        subory << dir->filePath(QStringLiteral("dennik.") + QLatin1String(pripona));
        const Vysledok v = spusti(
            {QStringLiteral("--export"), subory.back(), QStringLiteral("--table"), QStringLiteral("DENNIK"), cesta});
        ASSERT_EQ(v.stav, 0) << v.err.toStdString();
    }
    for (const auto& [subor, c] : citanie_exportu::CitajVsetky(subory)) {
        SCOPED_TRACE(subor.toStdString());
        ASSERT_TRUE(c.Chyba.isEmpty()) << c.Chyba.toStdString();
        const std::vector<QStringList> precitane = c.Riadky();
        // Two rows are expected: the header and the single diary record.
        ASSERT_EQ(precitane.size(), 2u);
        const QString cela = subor.endsWith(QLatin1String(".xlsx")) ? poznamka.left(32767) : poznamka;
        QStringList bunky = precitane[1];
        for (QString& b : bunky) b = citanie_exportu::Riadkom(b);
        // The note is looked up among the row's cells, not at a fixed column. Both sides go
        // through Riadkom.
        EXPECT_TRUE(bunky.contains(citanie_exportu::Riadkom(cela)));
    }
    // Each typed cell fits its column: no "###" in place of an id or a date.
    const citanie_exportu::TPrecitane xlsx = citanie_exportu::Citaj(subory[0]);
    const QJsonArray sirky = xlsx.Json.value(QStringLiteral("widths")).toArray();
    // Index 1 selects the data row's kinds, so the header row's kinds are skipped.
    const QJsonArray druhy = xlsx.Json.value(QStringLiteral("kinds")).toArray().at(1).toArray();
    const std::vector<QStringList> riadky = xlsx.Riadky();
    int typovych = 0;
    for (int i = 0; i < druhy.size(); ++i) {
        // Only cells whose kind starts with "n:" are checked. For each one, the column width must
        // be at least the cell's character count.
        if (!druhy.at(i).toString().startsWith(QLatin1String("n:"))) continue;
        ++typovych;
        EXPECT_GE(sirky.at(i).toDouble(), double(riadky[1].value(i).size())) << riadky[0].value(i).toStdString();
    }
    // At least two such cells must be checked, so the width check cannot pass with nothing
    // checked.
    EXPECT_GE(typovych, 2);
}

TEST_F(ExportPrikazu, NeznamaPriponaAVolbaBezPrikazuSuChybouPouzitia)
{
    const QString nic = dir->filePath(QStringLiteral("nic"));
    QDir().mkpath(nic);
    // The cases are an .xls name, a .doc name, a name with no extension, --info instead of --view
    // or --table, and no command at all.
    const QStringList pripady[] = {
        {QStringLiteral("--export"), nic + QStringLiteral("/a.xls"), QStringLiteral("--view"), QStringLiteral("2"),
         prenos()},
        {QStringLiteral("--export"), nic + QStringLiteral("/a.doc"), QStringLiteral("--table"), QStringLiteral("SPISY"),
         prenos()},
        {QStringLiteral("--export"), nic + QStringLiteral("/bez"), QStringLiteral("--table"), QStringLiteral("SPISY"),
         prenos()},
        {QStringLiteral("--export"), nic + QStringLiteral("/a.csv"), QStringLiteral("--info"), prenos()},
        {QStringLiteral("--export"), nic + QStringLiteral("/a.csv"), prenos()},
    };
    for (const QStringList& a : pripady) {
        const Vysledok v = spusti(a);
        EXPECT_EQ(v.stav, 2) << a.join(u' ').toStdString();
        EXPECT_FALSE(v.err.isEmpty());
    }
    // No file may appear in the directory, so each rejection happens before anything is written.
    EXPECT_TRUE(QDir(nic).isEmpty(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST_F(ExportPrikazu, NezapisatelnyCielKonci1BezSuboru)
{
    // The target lies under plny.xml, which is a file, so its directory cannot exist. The run must
    // end with status 1 and name x.csv in its message.
    const QString subor = dir->filePath(QStringLiteral("plny.xml/x.csv"));
    const Vysledok v =
        spusti({QStringLiteral("--export"), subor, QStringLiteral("--table"), QStringLiteral("SPISY"), prenos()});
    EXPECT_EQ(v.stav, 1);
    EXPECT_TRUE(v.err.contains(QStringLiteral("x.csv"))) << v.err.toStdString();
}
