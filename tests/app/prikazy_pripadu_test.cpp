// The case commands of the headless command line as a user runs them: --view, --table, --detail,
// --files and --extract as processes, each held against what the libraries give for the same file,
// the form of their output, their refusals, and where --extract writes.
#include "pomocky/straz_lokality.h"
#include "presentation/detail_zaznamu.h"
#include "presentation/normalizacia_textu.h"
#include "presentation/pohlady.h"
#include "presentation/subory_zaznamu.h"
#include "presentation/vazba_tabulky.h"
#include "store/prilohy.h"
#include "store/viewer_data.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <QSet>

#include <map>
#include <memory>
#include <string>

namespace {

// The outcome of one run of the viewer: its exit code, and its standard output and error decoded
// as UTF-8.
struct Vysledok {
    int stav = -1; // -1: did not start, did not end, or crashed
    QString out, err;
};

// Runs the program with the locale the expected texts are made in, unless the arguments name one.
Vysledok spusti(QStringList iArgumenty)
{
    // The check looks for the option among the arguments, so a test that passes its own --locale
    // keeps it and the program never gets two.
    if (!iArgumenty.contains(QStringLiteral("--locale")))
        iArgumenty << QStringLiteral("--locale") << QStringLiteral("sk_SK");
    QProcess p;
    p.start(QStringLiteral(KALDEN_VIEWER), iArgumenty);
    Vysledok v;
    // waitForStarted fails when the program cannot be started, and waitForFinished gives up after
    // 300000 ms, five minutes. In either case stav stays -1 and both texts stay empty, so the
    // caller's ASSERT_EQ on the exit code fails before any output is compared.
    if (!p.waitForStarted() || !p.waitForFinished(300000)) return v;
    // A crash is turned into -1 rather than its exit code, so it can never pass for the 0, 1 or 2
    // the tests expect.
    v.stav = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    v.out = QString::fromUtf8(p.readAllStandardOutput());
    v.err = QString::fromUtf8(p.readAllStandardError());
    return v;
}

// The arguments joined by spaces, so a failure message shows the command that was run.
std::string popis(const QStringList& iArgumenty)
{
    return iArgumenty.join(u' ').toStdString();
}
// Texts compared as std::string read as texts in failure messages.
std::string s(const QString& iText)
{
    return iText.toStdString();
}
// List entries joined by " | ". A list of one entry therefore compares equal to that entry's bare
// text, which the folder listings in the extract test rely on.
std::string s(const QStringList& iTexty)
{
    return iTexty.join(QStringLiteral(" | ")).toStdString();
}

// The index of a transfer table by its name, as TViewerData gives it; the tests pass it to the
// library calls and to Tabulka.
int tab(const char* iNazov)
{
    return TViewerData::IndexTabulky(QLatin1String(iNazov));
}

// One output line: the cells as the program must write them, written here independently of it.
QString riadok(const QStringList& iBunky)
{
    QStringList b;
    for (QString x : iBunky) {
        // CR LF is replaced first as one pair, so a Windows line break becomes one space, not two.
        // Each lone CR, LF or TAB then becomes a space. For example, "a\r\nb\tc\rd\n\ne" becomes
        // "a b c d  e": the two LFs stay two spaces.
        x.replace(QLatin1String("\r\n"), QLatin1String(" "));
        for (QChar& c : x)
            if (c == u'\r' || c == u'\n' || c == u'\t') c = u' ';
        b << x;
    }
    // Cells are joined by TAB and every line, the last included, ends with LF, so a whole expected
    // text is the plain concatenation of its lines.
    return b.join(u'\t') + u'\n';
}

// Equal texts, or the first line where they part.
::testing::AssertionResult rovnake(const QString& iVystup, const QString& iOcakavany)
{
    if (iVystup == iOcakavany) return ::testing::AssertionSuccess();
    // Both texts normally end with LF, so each split ends with an empty piece; the lines are
    // compared piece by piece.
    const QStringList a = iVystup.split(u'\n'), b = iOcakavany.split(u'\n');
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return ::testing::AssertionFailure() << "line " << i + 1 << " of " << a.size() << " / " << b.size()
                                         << ":\n  printed:  " << a.value(i).toStdString()
                                         << "\n  expected: " << b.value(i).toStdString();
}

// Builds the view as the library fills it for that view and case: a header of every field name in
// field order, hidden fields included, then each record's display text field by field. This is why
// the program's output must start with JEDIN, DETAIL_TABULKA and DETAIL_JEDIN.
QString ocakavanyPohlad(TViewerData& iData, int iPohlad, qint64 iSpis)
{
    TMemTable t;
    NaplnPohlad(iPohlad, iData, iSpis, t);
    QStringList hlavicka;
    for (int i = 0; i < t.FieldCount(); ++i) hlavicka << t.Field(i).FieldName();
    QString text = riadok(hlavicka);
    for (int i = 0; i < t.RecordCount(); ++i) {
        QStringList bunky;
        // RowAt(i) gives the row that the *At readers take for the i-th record, so the lines
        // follow the table's record order.
        for (int p = 0; p < t.FieldCount(); ++p) bunky << t.Field(p).DisplayTextAt(t.RowAt(i));
        text += riadok(bunky);
    }
    return text;
}

// Unlike a view, a table's columns come from StlpceTabulky: each is headed by its Titulok and read
// from field Pole, visible or not. An empty column name with id 0 fills the whole table; otherwise
// the pair is handed to NaplnTabulku, as --where COLUMN=ID hands it.
QString ocakavanaTabulka(const TViewerData& iData, int iTab, const QString& iStlpec = {}, qint64 iJedin = 0)
{
    TMemTable t;
    NaplnTabulku(iData, iTab, t, iStlpec, iJedin);
    const std::vector<TStlpecTabulky> stlpce = StlpceTabulky(iData, t, iTab);
    QStringList hlavicka;
    for (const TStlpecTabulky& s : stlpce) hlavicka << s.Titulok;
    QString text = riadok(hlavicka);
    for (int i = 0; i < t.RecordCount(); ++i) {
        QStringList bunky;
        for (const TStlpecTabulky& s : stlpce) bunky << t.Field(s.Pole).DisplayTextAt(t.RowAt(i));
        text += riadok(bunky);
    }
    return text;
}

// Every record of every table (the acts overview last) that shows the text in a visible column of the
// all-data tab's grid, with the first such column and its text: each cell's display text compared as a
// whole, independently of the search's own readers.
QString ocakavaneHladanie(const TViewerData& iData, const QString& iText)
{
    // The term is trimmed and normalised once, and every cell is normalised the same way before
    // the contains test. The comparison is therefore always between normalised forms, so "OVA" and
    // "ová" are checked alike.
    const QString hladany = NormalizujText(iText.trimmed());
    QString text;
    std::vector<int> tabulky;
    for (int t = 0; t < PocetPrenosTabuliek; ++t) tabulky.push_back(t);
    // The acts overview is searched after all transfer tables, so its lines come last, as the
    // program must print them.
    tabulky.push_back(TabulkaUkonov);
    for (const int t : tabulky) {
        TMemTable kopia;
        NaplnTabulku(iData, t, kopia);
        const std::vector<TStlpecTabulky> stlpce = StlpceTabulky(iData, kopia, t);
        // The acts overview is listed under "ukony"; every other table is listed under its
        // transfer table name.
        const QString nazov = t == TabulkaUkonov ? QStringLiteral("ukony") : QLatin1String(PrenosTabulky[t].Tabulka);
        for (int i = 0; i < kopia.RecordCount(); ++i) {
            const int r = kopia.RowAt(i);
            for (const TStlpecTabulky& s : stlpce) {
                const TField& pole = kopia.Field(s.Pole);
                // Hidden columns and null cells are skipped, so a null cell is never matched
                // through whatever display text it might have.
                if (!s.Viditelny || pole.IsNullAt(r)) continue;
                const QString hodnota = pole.DisplayTextAt(r);
                if (!NormalizujText(hodnota).contains(hladany)) continue;
                // A line holds the table, the record's JEDIN, the field that matched and its whole
                // display text. The break keeps a record to one line, under the first matching
                // column in StlpceTabulky order.
                text += riadok({nazov, kopia.FieldByName(u"JEDIN").AsStringAt(r), pole.FieldName(), hodnota});
                break;
            }
        }
    }
    return text;
}

// The detail is built as TDetailZaznamu shows it. Prazdne is set before Zobraz so that --empty and
// the library agree on whether empty items are listed. Items are two cells, POLOZKA and HODNOTA,
// read with AsString; related tables are three cells, TABULKA, VAZBA and POCET, read as display
// text.
QString ocakavanyDetail(const TViewerData& iData, int iTab, qint64 iJedin, bool iPrazdne)
{
    TDetailZaznamu d;
    d.Prazdne = iPrazdne;
    d.Zobraz(iData, iTab, iJedin);
    QString text;
    TMemTable& polia = d.Polia();
    for (int i = 0; i < polia.RecordCount(); ++i) {
        const int r = polia.RowAt(i);
        text += riadok({polia.FieldByName(u"POLOZKA").AsStringAt(r), polia.FieldByName(u"HODNOTA").AsStringAt(r)});
    }
    // The separator is written literally, not through riadok, and the detail test finds it with
    // indexOf.
    text += QStringLiteral("--\n");
    TMemTable& s = d.Suvisiace();
    for (int i = 0; i < s.RecordCount(); ++i) {
        const int r = s.RowAt(i);
        text += riadok({s.FieldByName(u"TABULKA").DisplayTextAt(r), s.FieldByName(u"VAZBA").DisplayTextAt(r),
                        s.FieldByName(u"POCET").DisplayTextAt(r)});
    }
    return text;
}

// One line per file that SuboryZaznamu lists for the record: its description, its base, and the
// name NazovPrilohy makes from the file and the base. The extract test expects the first written
// file to carry that same name.
QString ocakavaneSubory(const TViewerData& iData, int iTab, qint64 iJedin)
{
    QString text;
    for (const TViewerSuborZaznamu& s : SuboryZaznamu(iData, iTab, iJedin))
        text += riadok({s.Popis, s.Zaklad, NazovPrilohy(*s.Subor, s.Zaklad)});
    return text;
}

QByteArray obsah(const QString& iCesta)
{
    QFile f(iCesta);
    // An unreadable file yields a marker text rather than empty bytes, so a comparison with real
    // contents fails and the failure shows why.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nečitateľný>");
}

void zapis(const QString& iCesta, const QByteArray& iObsah)
{
    QFile f(iCesta);
    // ASSERT_TRUE in a void helper returns only from the helper; the calling test goes on, with
    // the failure recorded.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(iObsah);
}

QStringList riadkyVystupu(const QString& iOut)
{
    // Only the empty piece after the final LF is dropped, so a text of n lines gives n entries and
    // an empty output gives none. For example, "a\nb\n" gives ["a", "b"] and "" gives [].
    QStringList r = iOut.split(u'\n');
    if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
    return r;
}

// Binary contents no type is recognised in, told apart by their first byte.
QByteArray binarny(char iZnacka, int iVelkost)
{
    // iZnacka followed by iVelkost - 1 zero bytes, so iVelkost must be at least 1; binarny('1',
    // 300) is 300 bytes. Different marks and sizes give every signed file of the small transfer
    // its own bytes, so content checks can tell which file went where.
    return QByteArray(1, iZnacka) + QByteArray(iVelkost - 1, '\0');
}

QByteArray payload(const char* iElement, const QByteArray& iNazov, const QByteArray& iData)
{
    // The name goes into the attribute as it is, with no escaping, and the data as base64. For
    // example, payload("Content", "..", x) gives <Content nazovSuboru="..">…</Content>.
    return QByteArray("<") + iElement + " nazovSuboru=\"" + iNazov + "\">" + iData.toBase64() + "</" + iElement + ">";
}

// A hand-written transfer: a case whose short note holds CR LF, TAB, CR and LF and whose note is
// longer than a grid shows; a document whose files are named with paths that lead out of any folder,
// two of them alike; a case whose post link has no post; a subject the first case names but the
// export does not carry (999).
const QByteArray PdfBajty = QByteArray("%PDF-1.4\n") + QByteArray(600, '\0');

QByteArray malyPrenos()
{
    // Its LF and its CR LF each become one space in output, giving "začiatok " + 300 × 'x' + "
    // koniec", the text the detail test expects whole.
    const QByteArray dlhaPoznamka = QByteArray("začiatok\n") + QByteArray(300, 'x') + "\r\nkoniec";
    // The short note uses character references because XML line-end handling would turn a literal
    // CR LF or CR into LF. The document 200 carries its own file plus five signed versions, 210 to
    // 214, which makes the six files the extract tests count.
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<PrenosSpisov xmlns=\"urn:velmora:kalden:prenos-spisu:1.0\" verzia=\"1.0\">"
                      "<Ciselniky><Uzivatel id=\"1\"><Uzivatel>Ján Novák</Uzivatel></Uzivatel></Ciselniky>"
                      "<Adresar><Subjekt id=\"10\"><NazovUplny>Firma s.r.o.</NazovUplny></Subjekt></Adresar>"
                      "<Spisy>"
                      "<Spis id=\"100\"><CisloText>EX 1/2024</CisloText><Opravneny>10</Opravneny><Povinny>999</Povinny>"
                      "<ZalohaNaVykonEk>1234.5</ZalohaNaVykonEk>"
                      "<PoznamkaShort>a&#13;&#10;b&#9;c&#13;d&#10;&#10;e</PoznamkaShort>"
                      "<Poznamka>")
           + dlhaPoznamka
           + QByteArray("</Poznamka>"
                        "<Dokument id=\"200\"><Predmet>Upovedomenie</Predmet><Vytvoril>1</Vytvoril><Urad>10</Urad>")
           + payload("Dokument", "..\\..\\x.pdf", PdfBajty) + QByteArray("<DokumentPodpisany id=\"210\">")
           + payload("Content", "/etc/passwd", binarny('1', 300))
           + QByteArray("</DokumentPodpisany><DokumentPodpisany id=\"211\">")
           + payload("Content", "/etc/passwd", binarny('2', 310))
           + QByteArray("</DokumentPodpisany><DokumentPodpisany id=\"212\">")
           + payload("Content", "../../y.bin", binarny('3', 320))
           + QByteArray("</DokumentPodpisany><DokumentPodpisany id=\"213\">")
           + payload("Content", "..", binarny('4', 330))
           + QByteArray("</DokumentPodpisany><DokumentPodpisany id=\"214\">")
           + payload("Content", "C:\\Windows\\z.dll", binarny('5', 340))
           + QByteArray("</DokumentPodpisany></Dokument>"
                        "</Spis>"
                        "<Spis id=\"101\"><CisloText>EX 2/2024</CisloText><SpisDoslaPosta "
                        "id=\"300\"><Cislo>7</Cislo></SpisDoslaPosta></Spis>"
                        "</Spisy></PrenosSpisov>");
}

// Every test shares one set of transfers, generated or written and then loaded once per suite into
// data(). A file that was not written or did not load is left out of the map, and SetUp then fails
// each test with a message instead of the suite crashing on a missing entry.
class PrikazyPripadu : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir = std::make_unique<QTemporaryDir>();
        const struct {
            const char* subor;
            QStringList volby;
        } subory[] = {
            {"ukazka.xml", {QStringLiteral("--sample")}},
            {"plny.xml", {QStringLiteral("--full"), QStringLiteral("--seed"), QStringLiteral("11")}},
        };
        for (const auto& s : subory) {
            QProcess gen;
            gen.start(QStringLiteral(KALDEN_GENERATOR),
                      s.volby + QStringList{QStringLiteral("--output"), cesta(s.subor)});
            // The generator's result is not checked here; a file it did not produce shows up as a
            // load failure below.
            gen.waitForFinished(300000);
        }
        QFile f(cesta("maly.xml"));
        // The small transfer is written by hand from malyPrenos, next to the generated ones.
        if (f.open(QIODevice::WriteOnly)) f.write(malyPrenos());
        f.close();
        for (const char* s : {"ukazka.xml", "plny.xml", "maly.xml"}) {
            auto d = std::make_unique<TViewerData>();
            try {
                // Only EKalden is caught: such a file is skipped and reported by SetUp.
                d->Nacitaj(cesta(s));
            } catch (const EKalden&) {
                continue;
            }
            data()[QLatin1String(s)] = std::move(d);
        }
    }
    static void TearDownTestSuite()
    {
        // Releases the loaded transfers, then removes the temporary folder with the files they
        // were read from.
        data().clear();
        dir.reset();
    }

    void SetUp() override
    {
        for (const char* s : {"ukazka.xml", "plny.xml", "maly.xml"})
            ASSERT_TRUE(data().count(QLatin1String(s))) << s << " was not written or did not load";
    }
    // Made from TStrazLokality::Slovenska() for each test; the locale test switches it with Nastav
    // to build expected texts in another locale.
    TStrazLokality lokalita{TStrazLokality::Slovenska()};

    // A path in the suite's temporary folder; dir exists only between SetUpTestSuite and
    // TearDownTestSuite.
    static QString cesta(const char* iSubor) { return dir->filePath(QLatin1String(iSubor)); }
    // at() throws for a name not in the map; SetUp's checks make tests reach this only for loaded
    // files.
    static TViewerData& prenos(const char* iSubor) { return *data().at(QLatin1String(iSubor)); }
    // A function-local static map, built on first use and keyed by file name, holds the suite's
    // loaded transfers.
    static std::map<QString, std::unique_ptr<TViewerData>>& data()
    {
        static std::map<QString, std::unique_ptr<TViewerData>> d;
        return d;
    }

    // JEDIN at the given row read as a 64-bit id.
    static qint64 jedin(const TMemTable& iTabulka, int iRiadok)
    {
        return iTabulka.FieldByName(u"JEDIN").AsLargeIntAt(iRiadok);
    }
    // The cases in store order: the first is what a view shows without --case.
    static qint64 spis(const char* iSubor, int iRiadok) { return jedin(prenos(iSubor).Tabulka(tab("SPISY")), iRiadok); }

    // Owns the suite's temporary folder; made in SetUpTestSuite and reset in TearDownTestSuite.
    static std::unique_ptr<QTemporaryDir> dir;
};

std::unique_ptr<QTemporaryDir> PrikazyPripadu::dir;

} // namespace

// Runs every view twice on the full transfer: once without --case, against the first case, and
// once with --case, against the last. Each run must exit 0 with nothing on standard error and
// print exactly what the library fills.
TEST_F(PrikazyPripadu, PohladJeAkoVKniznici)
{
    TViewerData& d = prenos("plny.xml");
    const int spisov = d.Pocet(tab("SPISY"));
    // At least two cases are needed so that the first and the last differ and --case is really
    // exercised.
    ASSERT_GE(spisov, 2);
    const qint64 prvy = spis("plny.xml", 0), posledny = spis("plny.xml", spisov - 1);
    int riadkovPrvehoSpisu = 0;
    for (int n = 0; n < PocetPohladov; ++n) {
        // Without --case the first case; with it, the case named.
        const struct {
            QStringList volby;
            qint64 spis;
        } pripady[] = {{{}, prvy}, {{QStringLiteral("--case"), QString::number(posledny)}, posledny}};
        for (const auto& p : pripady) {
            const QStringList args =
                QStringList{QStringLiteral("--view"), QString::number(n)} + p.volby + QStringList{cesta("plny.xml")};
            const Vysledok v = spusti(args);
            ASSERT_EQ(v.stav, 0) << popis(args) << '\n' << v.err.toStdString();
            EXPECT_TRUE(v.err.isEmpty()) << popis(args);
            EXPECT_TRUE(rovnake(v.out, ocakavanyPohlad(d, n, p.spis))) << popis(args);
            // The hidden fields lead every line.
            EXPECT_TRUE(v.out.startsWith(QStringLiteral("JEDIN\tDETAIL_TABULKA\tDETAIL_JEDIN"))) << popis(args);
            // Data rows are counted only for the first case and views from 2 on; the minus one
            // drops the header line.
            if (p.spis == prvy && n >= 2) riadkovPrvehoSpisu += int(riadkyVystupu(v.out).size()) - 1;
        }
    }
    EXPECT_GT(riadkovPrvehoSpisu, 21); // the comparison saw rows, not only headers
}

// View 2 of the small transfer lists its one document, 200. The hidden fields point back to
// DOKUMENTY 200, PC and DATUM are empty, and NAZOV shows Firma s.r.o., the name of subject 10.
TEST_F(PrikazyPripadu, PohladDokumentovMenujeZaznamVSkrytychPoliach)
{
    const QStringList riadky =
        riadkyVystupu(spusti({QStringLiteral("--view"), QStringLiteral("2"), cesta("maly.xml")}).out);
    ASSERT_EQ(riadky.size(), 2);
    EXPECT_TRUE(
        riadky[0].startsWith(QStringLiteral("JEDIN\tDETAIL_TABULKA\tDETAIL_JEDIN\tPC\tDATUM\tNAZOV\tPREDMET\t")));
    EXPECT_TRUE(riadky[1].startsWith(QStringLiteral("200\tDOKUMENTY\t200\t\t\tFirma s.r.o.\tUpovedomenie\t")))
        << riadky[1].toStdString();
}

TEST_F(PrikazyPripadu, ZlomyATabulatoryVBunkachSuMedzery)
{
    TViewerData& d = prenos("maly.xml");
    // The short note after riadok's rules: CR LF, TAB, CR and LF each become one space, and the
    // two LFs become two spaces.
    const QString poznamka = QStringLiteral("a b c d  e");
    const QString dlha = QStringLiteral("začiatok ") + QString(300, u'x') + QStringLiteral(" koniec");
    struct Pripad {
        QStringList args;
        QString ocakavany;
        QString obsahuje;
    };
    const QString m = cesta("maly.xml");
    const Pripad pripady[] = {
        {{QStringLiteral("--view"), QStringLiteral("0"), m}, ocakavanyPohlad(d, 0, 0), u'\t' + poznamka + u'\n'},
        {{QStringLiteral("--table"), QStringLiteral("SPISY"), m},
         ocakavanaTabulka(d, tab("SPISY")),
         u'\t' + poznamka + u'\t'},
        // The detail's value is whole: the note is not cut as the grid cuts it.
        {{QStringLiteral("--detail"), QStringLiteral("SPISY"), QStringLiteral("100"), m},
         ocakavanyDetail(d, tab("SPISY"), 100, false),
         u'\t' + dlha + u'\n'},
        {{QStringLiteral("--detail"), QStringLiteral("SPISY"), QStringLiteral("100"), m}, {}, u'\t' + poznamka + u'\n'},
    };
    for (const Pripad& p : pripady) {
        const Vysledok v = spusti(p.args);
        ASSERT_EQ(v.stav, 0) << popis(p.args) << v.err.toStdString();
        // An empty expected text means the case checks only what the output contains.
        if (!p.ocakavany.isEmpty()) EXPECT_TRUE(rovnake(v.out, p.ocakavany)) << popis(p.args);
        EXPECT_TRUE(v.out.contains(p.obsahuje)) << popis(p.args) << '\n' << v.out.toStdString();
        // No CR may reach the output anywhere, not only inside the compared cells.
        EXPECT_FALSE(v.out.contains(u'\r')) << popis(p.args);
        // Every line of a table has as many cells as its header.
        const QStringList riadky = riadkyVystupu(v.out);
        // The cell count check is skipped for --detail, whose item lines and related lines have
        // two and three cells.
        if (p.args[0] != QLatin1String("--detail"))
            for (const QString& r : riadky)
                EXPECT_EQ(r.count(u'\t'), riadky[0].count(u'\t')) << popis(p.args) << ": " << r.toStdString();
    }
}

// Three whole tables and three filtered with --where COLUMN=ID, each compared with the library.
// The JEDIN values printed are also checked against a scan of the source table done here.
TEST_F(PrikazyPripadu, TabulkaJeAkoVKniznici)
{
    const TViewerData& d = prenos("plny.xml");
    const TMemTable& dokumenty = d.Tabulka(tab("DOKUMENTY"));
    const qint64 prvy = spis("plny.xml", 0), dokument = jedin(dokumenty, 0);
    struct Pripad {
        const char* nazov;
        int tab;
        const char* stlpec;
        qint64 id;
        const TMemTable* zdroj;
    };
    const Pripad pripady[] = {
        {"SPISY", tab("SPISY"), "", 0, &d.Tabulka(tab("SPISY"))},
        {"ADRESAR", tab("ADRESAR"), "", 0, &d.Tabulka(tab("ADRESAR"))},
        {"ukony", TabulkaUkonov, "", 0, &d.Ukony()},
        {"DOKUMENTY", tab("DOKUMENTY"), "SPIS", prvy, &dokumenty},
        {"NA_VEDOMIE", tab("NA_VEDOMIE"), "DOKUMENT", dokument, &d.Tabulka(tab("NA_VEDOMIE"))},
        {"ukony", TabulkaUkonov, "SPIS_VLASTNY", prvy, &d.Ukony()},
    };
    for (const Pripad& p : pripady) {
        QStringList args{QStringLiteral("--table"), QLatin1String(p.nazov)};
        if (*p.stlpec)
            args << QStringLiteral("--where") << QStringLiteral("%1=%2").arg(QLatin1String(p.stlpec)).arg(p.id);
        args << cesta("plny.xml");
        const Vysledok v = spusti(args);
        ASSERT_EQ(v.stav, 0) << popis(args) << v.err.toStdString();
        EXPECT_TRUE(rovnake(v.out, ocakavanaTabulka(d, p.tab, QLatin1String(p.stlpec), p.id))) << popis(args);

        // The JEDIN column is there, and --where keeps exactly the rows whose column holds the id.
        const QStringList riadky = riadkyVystupu(v.out);
        // The output column taken as JEDIN is the field's index in the source table.
        const int jedinStlpec = p.zdroj->FieldByName(u"JEDIN").Index();
        QList<qint64> vypisane, ocakavane;
        for (qsizetype i = 1; i < riadky.size(); ++i)
            vypisane << riadky[i].split(u'\t').value(jedinStlpec).toLongLong();
        const TField* kde = *p.stlpec ? &p.zdroj->FieldByName(QString::fromLatin1(p.stlpec)) : nullptr;
        for (int r = 0; r < p.zdroj->PhysicalCount(); ++r)
            if (!kde || (!kde->IsNullAt(r) && kde->AsLargeIntAt(r) == p.id)) ocakavane << jedin(*p.zdroj, r);
        // The filter must select rows, or the equality would hold between two empty lists.
        EXPECT_FALSE(ocakavane.isEmpty()) << popis(args);
        EXPECT_EQ(vypisane, ocakavane) << popis(args);
    }
}

TEST_F(PrikazyPripadu, LocaleUrcujeCislaVTabulke)
{
    const QString m = cesta("maly.xml");
    QString vystupy[2];
    const char* const jazyky[] = {"sk_SK", "en_US"};
    for (int i = 0; i < 2; ++i) {
        // The in-process locale is set to the one the program gets, so the expected table is
        // formatted the same way.
        lokalita.Nastav(QLocale(QLatin1String(jazyky[i])));
        const QString ocakavany = ocakavanaTabulka(prenos("maly.xml"), tab("SPISY"));
        const Vysledok v = spusti({QStringLiteral("--locale"), QLatin1String(jazyky[i]), QStringLiteral("--table"),
                                   QStringLiteral("SPISY"), m});
        ASSERT_EQ(v.stav, 0) << jazyky[i];
        EXPECT_TRUE(rovnake(v.out, ocakavany)) << jazyky[i];
        vystupy[i] = v.out;
    }
    // ZalohaNaVykonEk is 1234.5 and appears with two decimals. Only the part after the Slovak
    // group separator is checked; the English text is checked with its comma grouping.
    EXPECT_TRUE(vystupy[0].contains(QStringLiteral("234,50"))) << vystupy[0].toStdString();
    EXPECT_TRUE(vystupy[1].contains(QStringLiteral("1,234.50"))) << vystupy[1].toStdString();
}

// The first record of four tables, each shown without and with --empty. The output must match the
// library, with item lines of two cells and related lines of three around the "--" line.
TEST_F(PrikazyPripadu, DetailJeAkoVKniznici)
{
    const TViewerData& d = prenos("plny.xml");
    struct Pripad {
        const char* tabulka;
        qint64 id;
    };
    const Pripad pripady[] = {
        {"SPISY", spis("plny.xml", 0)},
        {"DOKUMENTY", jedin(d.Tabulka(tab("DOKUMENTY")), 0)},
        {"ADRESAR", jedin(d.Tabulka(tab("ADRESAR")), 0)},
        {"UZIVATELIA", jedin(d.Tabulka(tab("UZIVATELIA")), 0)},
    };
    for (const Pripad& p : pripady) {
        QString bezPrazdnych;
        for (const bool prazdne : {false, true}) {
            QStringList args{QStringLiteral("--detail"), QLatin1String(p.tabulka), QString::number(p.id)};
            if (prazdne) args << QStringLiteral("--empty");
            args << cesta("plny.xml");
            const Vysledok v = spusti(args);
            ASSERT_EQ(v.stav, 0) << popis(args) << v.err.toStdString();
            EXPECT_TRUE(rovnake(v.out, ocakavanyDetail(d, tab(p.tabulka), p.id, prazdne))) << popis(args);
            const QStringList riadky = riadkyVystupu(v.out);
            const qsizetype oddelovac = riadky.indexOf(QStringLiteral("--"));
            // The separator must be there and not first, so at least one item was printed.
            ASSERT_GT(oddelovac, 0) << popis(args);
            for (qsizetype i = 0; i < riadky.size(); ++i)
                if (i != oddelovac)
                    EXPECT_EQ(riadky[i].count(u'\t'), i < oddelovac ? 1 : 2)
                        << popis(args) << ": " << riadky[i].toStdString();
            // The run without --empty comes first in the loop, so its output is there for the size
            // comparison of the second run.
            if (!prazdne) bezPrazdnych = v.out;
            // "Zobraziť aj nevyplnené položky" adds the empty items and ends them with the record's id.
            if (prazdne) {
                EXPECT_GT(v.out.size(), bezPrazdnych.size()) << popis(args);
                // The last item before the separator must be the record's own id.
                EXPECT_EQ(s(riadky[oddelovac - 1]), s(QStringLiteral("Identifikátor záznamu v súbore\t%1").arg(p.id)))
                    << popis(args);
            }
        }
    }
}

TEST_F(PrikazyPripadu, SuboryAkoVKniznici)
{
    // Records of every table that holds files in the sample: each with its own and its children's.
    const TViewerData& d = prenos("ukazka.xml");
    int zaznamov = 0, suborov = 0;
    for (int t = 0; t < PocetPrenosTabuliek; ++t) {
        // Only tables marked MaSubory that have records in the sample are run, each with its first
        // record.
        if (!PrenosTabulky[t].MaSubory || d.Pocet(t) == 0) continue;
        const qint64 id = jedin(d.Tabulka(t), 0);
        const QStringList args{QStringLiteral("--files"), QLatin1String(PrenosTabulky[t].Tabulka), QString::number(id),
                               cesta("ukazka.xml")};
        const Vysledok v = spusti(args);
        ASSERT_EQ(v.stav, 0) << popis(args) << v.err.toStdString();
        EXPECT_TRUE(rovnake(v.out, ocakavaneSubory(d, t, id))) << popis(args);
        ++zaznamov;
        suborov += int(riadkyVystupu(v.out).size());
    }
    EXPECT_GT(zaznamov, 0);
    // More file lines than records run, so at least one record listed more than one file.
    EXPECT_GT(suborov, zaznamov);
}

TEST_F(PrikazyPripadu, ExtrahujZapiseSuboryLenDoPriecinka)
{
    // dir/vonku/DIR: nothing may appear in dir/vonku, whatever the names in the transfer say.
    QTemporaryDir koren;
    // The target is koren/vonku/ciel, so anything written beside the target folder shows up in
    // vonku, and anything written higher shows up in koren.
    const QString vonku = koren.filePath(QStringLiteral("vonku")), priecinok = vonku + QStringLiteral("/ciel");
    ASSERT_TRUE(QDir().mkpath(priecinok));
    const TViewerData& d = prenos("maly.xml");
    const TSuboryZaznamu subory = SuboryZaznamu(d, tab("DOKUMENTY"), 200);
    // Six files: the document's own and its five signed versions.
    ASSERT_EQ(subory.size(), 6u);

    const QStringList args{QStringLiteral("--extract"), QStringLiteral("DOKUMENTY"), QStringLiteral("200"), priecinok,
                           cesta("maly.xml")};
    const Vysledok v = spusti(args);
    ASSERT_EQ(v.stav, 0) << v.err.toStdString();
    const QStringList cesty = riadkyVystupu(v.out);
    // One printed path per file, in SuboryZaznamu order, which the checks below rely on when they
    // pair path i with file i.
    ASSERT_EQ(cesty.size(), qsizetype(subory.size())) << v.out.toStdString();
    for (std::size_t i = 0; i < subory.size(); ++i) {
        const QFileInfo f(cesty[qsizetype(i)]);
        // Every file lies directly in the target folder, whatever folder parts its name held.
        EXPECT_EQ(s(f.absolutePath()), s(QFileInfo(priecinok).absoluteFilePath())) << cesty[qsizetype(i)].toStdString();
        EXPECT_NE(f.fileName(), QStringLiteral("..")) << cesty[qsizetype(i)].toStdString();
        EXPECT_TRUE(f.isFile()) << cesty[qsizetype(i)].toStdString();
        EXPECT_TRUE(obsah(f.absoluteFilePath()) == subory[i].Subor->Data()) << cesty[qsizetype(i)].toStdString();
    }
    // The first file is written under the name the libraries give it; the two alike names are two files.
    EXPECT_EQ(s(QFileInfo(cesty[0]).fileName()), s(NazovPrilohy(*subory[0].Subor, subory[0].Zaklad)));
    // Six files in the target: the two files named alike were written as two.
    EXPECT_EQ(QDir(priecinok).entryList(QDir::Files | QDir::Hidden).size(), qsizetype(subory.size()));
    // The folder holding the target contains only the target, and the root contains only that
    // folder.
    EXPECT_EQ(s(QDir(vonku).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)), "ciel");
    EXPECT_EQ(s(QDir(koren.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)), "vonku");
}

// Runs the same extract twice into a folder that already holds a file of the first name. Neither
// run may overwrite anything: each writes all its files under new names.
TEST_F(PrikazyPripadu, ExtrahujNikdyNeprepise)
{
    QTemporaryDir priecinok;
    const TViewerData& d = prenos("maly.xml");
    const TSuboryZaznamu subory = SuboryZaznamu(d, tab("DOKUMENTY"), 200);
    ASSERT_FALSE(subory.empty());
    // A file of the first name is there already.
    const QString nazov = NazovPrilohy(*subory[0].Subor, subory[0].Zaklad);
    // Any name the first file would take is already used before the first run.
    zapis(priecinok.filePath(nazov), "pôvodný obsah");

    const QStringList args{QStringLiteral("--extract"), QStringLiteral("DOKUMENTY"), QStringLiteral("200"),
                           priecinok.path(), cesta("maly.xml")};
    const Vysledok prvy = spusti(args);
    ASSERT_EQ(prvy.stav, 0) << prvy.err.toStdString();
    const Vysledok druhy = spusti(args);
    ASSERT_EQ(druhy.stav, 0) << druhy.err.toStdString();

    EXPECT_EQ(obsah(priecinok.filePath(nazov)).toStdString(), "pôvodný obsah");
    const qsizetype bodka = nazov.lastIndexOf(u'.');
    // The expected names insert " (n)" before the last dot, so the name must have an extension not
    // at its start. For a name a.pdf: a (2).pdf in the first run, then a (3).pdf, since a.pdf and
    // a (2).pdf both exist by then.
    ASSERT_GT(bodka, 0);
    const QStringList cesty = riadkyVystupu(prvy.out) + riadkyVystupu(druhy.out);
    ASSERT_EQ(cesty.size(), 2 * qsizetype(subory.size()));
    // The first file: " (2)" in the first run, " (3)" in the second, before the extension.
    for (const auto& [poradie, cislo] : {std::pair{qsizetype(0), 2}, std::pair{qsizetype(subory.size()), 3}}) {
        const QString ocakavany = nazov.left(bodka) + QStringLiteral(" (%1)").arg(cislo) + nazov.mid(bodka);
        EXPECT_EQ(s(QFileInfo(cesty[poradie]).fileName()), s(ocakavany));
    }
    // Each run wrote every file anew, none twice, each with its own bytes.
    EXPECT_EQ(QSet<QString>(cesty.begin(), cesty.end()).size(), cesty.size());
    for (qsizetype i = 0; i < cesty.size(); ++i)
        EXPECT_TRUE(obsah(cesty[i]) == subory[std::size_t(i) % subory.size()].Subor->Data()) << s(cesty[i]);
    // The folder holds both runs' files plus the file that was there before.
    EXPECT_EQ(QDir(priecinok.path()).entryList(QDir::Files | QDir::Hidden).size(), cesty.size() + 1);
}

TEST_F(PrikazyPripadu, HladanieNajdeCoUkazujeTabulkaVsetkeho)
{
    const TViewerData& d = prenos("plny.xml");
    // A name part, a code text, a date fragment, a formatted amount, a file's size unit, the acts'
    // subject; with and without diacritics.
    for (const char* text : {"ová", "OVA", "odoslan", ".03.20", ",50", " kB)", "výzv", "vyzv"}) {
        const QStringList args{QStringLiteral("--search"), QString::fromUtf8(text), cesta("plny.xml")};
        const Vysledok v = spusti(args);
        ASSERT_EQ(v.stav, 0) << popis(args) << v.err.toStdString();
        const QString ocakavany = ocakavaneHladanie(d, QString::fromUtf8(text));
        // Each term must find something, or the comparison could pass between two empty outputs.
        EXPECT_FALSE(ocakavany.isEmpty()) << text;
        EXPECT_TRUE(rovnake(v.out, ocakavany)) << popis(args);
    }
    // A term of spaces only: exit 0 and nothing printed.
    const Vysledok prazdny = spusti({QStringLiteral("--search"), QStringLiteral("  "), cesta("plny.xml")});
    EXPECT_EQ(prazdny.stav, 0);
    EXPECT_TRUE(prazdny.out.isEmpty());
}

// Each refusal must exit 2, print nothing on standard output, and start standard error with its
// message line.
TEST_F(PrikazyPripadu, NeznameTabulkyZaznamyAPohladyKoncia2SoSpravou)
{
    const QString m = cesta("maly.xml");
    QTemporaryDir priecinok;
    const QString p = priecinok.path();
    const QString nieJe = QStringLiteral("Záznam sa v súbore nenachádza (export ho neprenáša).");
    const QString nic = QStringLiteral("Tabuľka NIC nie je v modeli prenosu.");
    struct Pripad {
        QStringList args;
        QString sprava;
    };
    const Pripad pripady[] = {
        {{QStringLiteral("--view"), QStringLiteral("23"), m},
         QStringLiteral("Neznámy pohľad 23 (pohľady sú 0 až 22).")},
        {{QStringLiteral("--view"), QStringLiteral("-1"), m},
         QStringLiteral("Neznámy pohľad -1 (pohľady sú 0 až 22).")},
        {{QStringLiteral("--view"), QStringLiteral("x"), m}, QStringLiteral("Neznámy pohľad x (pohľady sú 0 až 22).")},
        {{QStringLiteral("--view"), QStringLiteral("2"), QStringLiteral("--case"), QStringLiteral("999"), m},
         QStringLiteral("Spis 999 sa v súbore nenachádza.")},
        {{QStringLiteral("--table"), QStringLiteral("NIC"), m}, nic},
        {{QStringLiteral("--table"), QStringLiteral("SPISY"), QStringLiteral("--where"), QStringLiteral("NIC=1"), m},
         QStringLiteral("Pole NIC sa nenašlo.")},
        {{QStringLiteral("--table"), QStringLiteral("SPISY"), QStringLiteral("--where"), QStringLiteral("OPRAVNENY"),
          m},
         QStringLiteral("Voľba --where má tvar STĹPEC=ID.")},
        {{QStringLiteral("--detail"), QStringLiteral("NIC"), QStringLiteral("1"), m}, nic},
        {{QStringLiteral("--files"), QStringLiteral("NIC"), QStringLiteral("1"), m}, nic},
        {{QStringLiteral("--extract"), QStringLiteral("NIC"), QStringLiteral("1"), p, m}, nic},
        {{QStringLiteral("--detail"), QStringLiteral("ukony"), QStringLiteral("1"), m},
         QStringLiteral("Tabuľka ukony nie je v modeli prenosu.")},
        {{QStringLiteral("--detail"), QStringLiteral("SPISY"), QStringLiteral("x"), m},
         QStringLiteral("Identifikátor záznamu x nie je celé číslo.")},
        // 999 is the first case's debtor: referred to, but not carried by the export.
        {{QStringLiteral("--detail"), QStringLiteral("ADRESAR"), QStringLiteral("999"), m}, nieJe},
        {{QStringLiteral("--detail"), QStringLiteral("SPISY"), QStringLiteral("200"), m}, nieJe},
        {{QStringLiteral("--files"), QStringLiteral("DOKUMENTY"), QStringLiteral("999"), m}, nieJe},
        {{QStringLiteral("--extract"), QStringLiteral("DOKUMENTY"), QStringLiteral("999"), p, m}, nieJe},
        {{QStringLiteral("--extract"), QStringLiteral("DOKUMENTY"), QStringLiteral("200"), p + QStringLiteral("/chyba"),
          m},
         QStringLiteral("Priečinok %1 neexistuje.").arg(p + QStringLiteral("/chyba"))},
        {{QStringLiteral("--extract"), QStringLiteral("DOKUMENTY"), QStringLiteral("200"), m, m},
         QStringLiteral("%1 nie je priečinok.").arg(m)},
        // The table is checked before the file is read: a missing file does not hide the error.
        {{QStringLiteral("--files"), QStringLiteral("NIC"), QStringLiteral("1"), p + QStringLiteral("/nie.xml")},
         QStringLiteral("Tabuľka NIC nie je v modeli prenosu.")},
    };
    for (const Pripad& c : pripady) {
        const Vysledok v = spusti(c.args);
        EXPECT_EQ(v.stav, 2) << popis(c.args);
        EXPECT_TRUE(v.out.isEmpty()) << popis(c.args) << '\n' << v.out.toStdString();
        EXPECT_TRUE(v.err.startsWith(c.sprava + u'\n')) << popis(c.args) << '\n' << v.err.toStdString();
    }
    // Nothing was written anywhere.
    EXPECT_TRUE(QDir(p).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// A file that cannot be loaded ends every case command with exit 1; chyba.xml is never written in
// the suite's folder.
TEST_F(PrikazyPripadu, NenacitanySuborKonci1)
{
    const QString chyba = cesta("chyba.xml");
    QTemporaryDir priecinok;
    const QStringList pripady[] = {
        {QStringLiteral("--view"), QStringLiteral("2"), chyba},
        {QStringLiteral("--table"), QStringLiteral("SPISY"), chyba},
        {QStringLiteral("--detail"), QStringLiteral("SPISY"), QStringLiteral("100"), chyba},
        {QStringLiteral("--files"), QStringLiteral("SPISY"), QStringLiteral("100"), chyba},
        {QStringLiteral("--extract"), QStringLiteral("SPISY"), QStringLiteral("100"), priecinok.path(), chyba},
    };
    for (const QStringList& args : pripady) {
        const Vysledok v = spusti(args);
        EXPECT_EQ(v.stav, 1) << popis(args);
        EXPECT_TRUE(v.out.isEmpty()) << popis(args);
        EXPECT_TRUE(v.err.startsWith(QStringLiteral("Súbor sa nepodarilo načítať:\n\n")))
            << popis(args) << v.err.toStdString();
        // The heading is 30 characters, so a length above 32 means at least three more follow it
        // as the reason.
        EXPECT_GT(v.err.size(), 32) << popis(args);
    }
}

TEST_F(PrikazyPripadu, OdkazBezZaznamuJeRiadokBezZaznamu)
{
    // The post link of case 101 names no post: it is listed with its own number and stands for no record.
    const QStringList args{QStringLiteral("--view"), QStringLiteral("4"), QStringLiteral("--case"),
                           QStringLiteral("101"), cesta("maly.xml")};
    const Vysledok v = spusti(args);
    EXPECT_EQ(v.stav, 0) << s(v.err);
    EXPECT_EQ(s(v.err), "");
    // The whole output must be exactly one header and one row: JEDIN 300, an empty DETAIL_TABULKA,
    // DETAIL_JEDIN 0 and CISLO 7, with the other cells empty.
    EXPECT_EQ(s(v.out), s(QStringLiteral("JEDIN\tDETAIL_TABULKA\tDETAIL_JEDIN\tCISLO\tDATUM\tODOSIELATEL\tPREDMET\n"
                                         "300\t\t0\t7\t\t\t\n")));
}
