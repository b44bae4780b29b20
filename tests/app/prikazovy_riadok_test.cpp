// The headless command line as a user runs it: the program as a process, its standard output and
// error as bytes, its exit status.
#include "pomocky/straz_lokality.h"
#include "presentation/informacie.h"
#include "store/viewer_data.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace {

// Result of one run of the viewer. stav stays -1 when the process does not start, does not finish
// within the wait, or crashes, so a test that expects 0, 1 or 2 fails instead of reading an exit
// code. out and err are kept as raw bytes so the encoding test can inspect the exact bytes
// written.
struct Vystup {
    int stav = -1;
    QByteArray out, err;
};

// Runs the viewer at the build-defined KALDEN_VIEWER path with the given arguments and
// environment, by default the test's own environment. It waits up to 300000 ms (five minutes).
// Both streams are read only after the process has ended.
Vystup spusti(const QStringList& iArgumenty,
              const QProcessEnvironment& iProstredie = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(iProstredie);
    p.start(QStringLiteral(KALDEN_VIEWER), iArgumenty);
    Vystup v;
    // On a failed start or a timeout, the result comes back with stav -1 and empty out and err.
    if (!p.waitForStarted() || !p.waitForFinished(300000)) return v;
    // A crash is reported as -1 as well, because exitCode() has no meaning after
    // QProcess::CrashExit.
    v.stav = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    v.out = p.readAllStandardOutput();
    v.err = p.readAllStandardError();
    return v;
}

// Invalid UTF-8 sequences become replacement characters, so a byte-level defect shows up as a
// failed string comparison rather than an exception.
QString text(const QByteArray& iUtf8)
{
    return QString::fromUtf8(iUtf8);
}

// The XML declaration and the opened root element of a transfer file. A test appends its own body
// and the closing PrenosSpisov tag to make a complete file.
const char* const Hlava = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<PrenosSpisov xmlns=\"urn:velmora:kalden:prenos-spisu:1.0\" verzia=\"1.0\">";

class PrikazovyRiadok : public ::testing::Test {
protected:
    // Runs once for the whole suite. It creates the shared temporary directory and has the
    // generator write the sample transfer there. The generator's result is not checked here; SetUp
    // checks that the file exists, so a failed generation fails every test at its start.
    static void SetUpTestSuite()
    {
        dir = std::make_unique<QTemporaryDir>();
        QProcess gen;
        gen.start(QStringLiteral(KALDEN_GENERATOR), {QStringLiteral("--sample"), QStringLiteral("--output"), ukazka()});
        gen.waitForFinished(300000);
    }
    // Destroying the QTemporaryDir removes the directory and every file the tests left in it.
    static void TearDownTestSuite() { dir.reset(); }

    // Dereferences dir, so it is usable only between SetUpTestSuite and TearDownTestSuite.
    static QString ukazka() { return dir->filePath(QStringLiteral("ukazka.xml")); }

    // Writes the bytes to the named file in the shared directory, replacing any earlier content.
    // The file stays there for later tests in the suite.
    static QString zapis(const QString& iNazov, const QByteArray& iObsah)
    {
        const QString cesta = dir->filePath(iNazov);
        QFile f(cesta);
        f.open(QIODevice::WriteOnly);
        f.write(iObsah);
        return cesta;
    }

    // Returns an empty array when the file cannot be opened. A missing PDF therefore compares
    // unequal to its expected first bytes instead of aborting the test.
    static QByteArray obsah(const QString& iCesta)
    {
        QFile f(iCesta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void SetUp() override { ASSERT_TRUE(QFile::exists(ukazka())); }
    // Constructed from TStrazLokality::Slovenska() before each test and destroyed after it. The
    // in-process TViewerData and RiadkyInformacii calls in InfoVypiseInformacieOSubore run while
    // it exists.
    TStrazLokality lokalita{TStrazLokality::Slovenska()};

    // Shared by all tests of the suite and defined outside the class below, as a static member
    // must be.
    static std::unique_ptr<QTemporaryDir> dir;
};

std::unique_ptr<QTemporaryDir> PrikazovyRiadok::dir;

// The model listing as the design gives it, built here from the catalogue with names of our own, so a
// wrong name table or field order in the program shows.
QStringList ocakavanyModel()
{
    // The names are picked by index, so the printed name depends only on the numeric value of
    // pt.Skupina or ps.Typ. The value must stay within 0..3 for groups and 0..9 for types.
    static const char* const skupiny[] = {"psCiselniky", "psAdresar", "psSpolocneZaznamy", "psSpisy"};
    static const char* const typy[] = {"ptId",    "ptBool", "ptCele",     "ptDesatinne", "ptRealne",
                                       "ptDatum", "ptCas",  "ptDatumCas", "ptText",      "ptBinarny"};
    const QString tab = QStringLiteral("\t");
    QStringList riadky;
    // Each table yields one T line of 11 tab-separated fields, followed at once by a C line of 10
    // fields for each of its columns. For example, PrvyStlpec 5 with PocetStlpcov 3 gives C lines
    // for columns 5, 6 and 7 right after the T line. Booleans are printed as 1 or 0.
    for (int t = 0; t < PocetPrenosTabuliek; ++t) {
        const TPrenosTabulka& pt = PrenosTabulky[t];
        riadky << QStringList{QStringLiteral("T"),
                              QString::number(t),
                              QLatin1String(pt.Tabulka),
                              QLatin1String(pt.Element),
                              QLatin1String(skupiny[pt.Skupina]),
                              QString::number(pt.Nadradena),
                              QLatin1String(pt.StlpecNadradenej),
                              QString::number(pt.PrvyStlpec),
                              QString::number(pt.PocetStlpcov),
                              QLatin1String(pt.StlpecZbalenia),
                              QString::number(pt.MaSubory ? 1 : 0)}
                      .join(tab);
        for (int s = pt.PrvyStlpec; s < pt.PrvyStlpec + pt.PocetStlpcov; ++s) {
            const TPrenosStlpec& ps = PrenosStlpce[s];
            riadky << QStringList{QStringLiteral("C"),
                                  QString::number(s),
                                  QLatin1String(ps.Stlpec),
                                  QLatin1String(ps.Element),
                                  QLatin1String(typy[ps.Typ]),
                                  QString::number(ps.Skala),
                                  QString::number(ps.Dlzka),
                                  QString::number(ps.Odkaz),
                                  QString::number(ps.Zbalene ? 1 : 0),
                                  QString::number(ps.Povinny ? 1 : 0)}
                          .join(tab);
        }
    }
    return riadky;
}

} // namespace

// chopped(1) removes the required final newline before splitting, so no empty last element
// appears. The size check on the expected list confirms that the column ranges of all tables add
// up to PocetPrenosStlpcov. The loop stops at the first differing line and reports it counted from
// 1.
TEST_F(PrikazovyRiadok, ModelRiadokPoRiadku)
{
    const Vystup v = spusti({QStringLiteral("--model")});
    ASSERT_EQ(v.stav, 0) << v.err.toStdString();
    EXPECT_TRUE(v.err.isEmpty());
    ASSERT_TRUE(v.out.endsWith('\n'));
    const QStringList riadky = text(v.out.chopped(1)).split(u'\n');
    const QStringList ocakavane = ocakavanyModel();
    ASSERT_EQ(ocakavane.size(), PocetPrenosTabuliek + PocetPrenosStlpcov);
    ASSERT_EQ(riadky.size(), ocakavane.size());
    for (qsizetype i = 0; i < riadky.size(); ++i) ASSERT_EQ(riadky[i], ocakavane[i]) << "line " << i + 1;
}

TEST_F(PrikazovyRiadok, InfoVypiseInformacieOSubore)
{
    // --locale precedes --info here, while LocaleUrcujeDesatinnyOddelovac puts it after the file,
    // so both positions are covered.
    const Vystup v = spusti({QStringLiteral("--locale"), QStringLiteral("sk_SK"), QStringLiteral("--info"), ukazka()});
    ASSERT_EQ(v.stav, 0) << v.err.toStdString();
    EXPECT_TRUE(v.err.isEmpty()) << v.err.toStdString();
    const QString out = text(v.out);
    EXPECT_TRUE(out.startsWith(QStringLiteral("Súbor: ") + ukazka() + u'\n'));
    EXPECT_TRUE(out.contains(QStringLiteral("\nPočty záznamov v súbore:\n")));
    EXPECT_TRUE(out.endsWith(QStringLiteral("\n\nSúbor bol načítaný bez upozornení.\n")));
    // Line for line what the information window shows for the same file.
    TViewerData data;
    data.Nacitaj(ukazka());
    // Compares the whole command output with the in-process RiadkyInformacii lines joined by
    // newlines plus one trailing newline.
    EXPECT_EQ(out, RiadkyInformacii(data).join(u'\n') + u'\n');
}

TEST_F(PrikazovyRiadok, VystupJeUtf8SLfAjVPostrediC)
{
    // Both LC_ALL and LANG are forced to the C locale. The expected output is still UTF-8 with LF
    // endings, for both --info and --help.
    QProcessEnvironment c = QProcessEnvironment::systemEnvironment();
    c.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    c.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    for (const QStringList& args :
         {QStringList{QStringLiteral("--info"), ukazka()}, QStringList{QStringLiteral("--help")}}) {
        const Vystup v = spusti(args, c);
        ASSERT_EQ(v.stav, 0) << args.join(u' ').toStdString();
        EXPECT_FALSE(v.out.contains('\r'));
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString dekodovany = utf8.decode(v.out);
        // hasError() becomes true after any invalid sequence anywhere in the decoded output.
        EXPECT_FALSE(utf8.hasError());
        // Looks for fixed multi-byte sequences as raw bytes, so output recoded into another
        // charset or escaped would not match.
        EXPECT_TRUE(v.out.contains("Po\xC4\x8D") || v.out.contains("Pou\xC5\xBEitie")) << v.out.left(200).toStdString();
        EXPECT_TRUE(dekodovany.endsWith(u'\n'));
    }
}

TEST_F(PrikazovyRiadok, LocaleUrcujeDesatinnyOddelovac)
{
    struct Pripad {
        const char* locale;
        QString oddelovac;
    };
    // The en_US separator is the escaped regex "\\." because a bare dot would match any character,
    // including a comma. With "," a line such as "Veľkosť súboru: 12,3 kB" matches.
    const Pripad pripady[] = {{"sk_SK", QStringLiteral(",")}, {"en_US", QStringLiteral("\\.")}};
    for (const Pripad& p : pripady) {
        const Vystup v =
            spusti({QStringLiteral("--info"), ukazka(), QStringLiteral("--locale"), QLatin1String(p.locale)});
        ASSERT_EQ(v.stav, 0) << p.locale;
        const QString out = text(v.out);
        // The pattern requires one or more digits, the separator, then exactly one digit and a kB
        // or MB unit. MultilineOption lets ^ and $ anchor to each line of the output.
        const QRegularExpression velkost(QStringLiteral("^Veľkosť súboru: \\d+%1\\d (kB|MB)$").arg(p.oddelovac),
                                         QRegularExpression::MultilineOption);
        const QRegularExpression subory(
            QStringLiteral("^  Vložené súbory .* \\(\\d+%1\\d (kB|MB)\\)$").arg(p.oddelovac),
            QRegularExpression::MultilineOption);
        EXPECT_TRUE(velkost.match(out).hasMatch()) << p.locale << '\n' << out.left(200).toStdString();
        EXPECT_TRUE(subory.match(out).hasMatch()) << p.locale;
    }
}

TEST_F(PrikazovyRiadok, NeuspesneNacitanieKonci1AVypiseCoPrecital)
{
    const QByteArray ukazkaXml = obsah(ukazka());
    // Cut right after the first case's start tag: everything before it is whole, the case is not.
    const qsizetype spis = ukazkaXml.indexOf("<Spis id=");
    ASSERT_GT(spis, 0);
    struct Pripad {
        const char* nazov;
        QByteArray obsah;
        QString sprava;
        bool zapisat;
    };
    // Four failures: a truncated file, a foreign root element, a file never written (zapisat
    // false), and an empty file. For the last two, sprava is empty, so only the common prefix is
    // checked.
    const Pripad pripady[] = {
        {"neuplny.xml", ukazkaXml.left(ukazkaXml.indexOf('\n', spis) + 1), QStringLiteral("Súbor XML je neúplný."),
         true},
        {"iny.xml", QByteArray("<?xml version=\"1.0\"?><Iny/>"),
         QStringLiteral("Súbor nie je XML prenosu spisu z programu Kalden (chýba koreňový element PrenosSpisov)."),
         true},
        {"chyba.xml", {}, {}, false},
        {"prazdny.xml", {}, {}, true},
    };
    for (const Pripad& p : pripady) {
        const QString cesta =
            p.zapisat ? zapis(QLatin1String(p.nazov), p.obsah) : dir->filePath(QLatin1String(p.nazov));
        const Vystup v = spusti({QStringLiteral("--info"), cesta});
        EXPECT_EQ(v.stav, 1) << p.nazov;
        const QString err = text(v.err);
        if (!p.sprava.isEmpty())
            EXPECT_EQ(err, QStringLiteral("Súbor sa nepodarilo načítať:\n\n") + p.sprava + u'\n') << p.nazov;
        EXPECT_TRUE(err.startsWith(QStringLiteral("Súbor sa nepodarilo načítať:\n\n"))) << p.nazov;
        // The prefix "Súbor sa nepodarilo načítať:\n\n" is 30 characters. A size above 32 requires
        // at least three more characters, i.e. a message of two or more characters plus its
        // newline.
        EXPECT_GT(err.size(), 32) << p.nazov; // a message follows the empty line
        // The information text still shows what was read.
        const QString out = text(v.out);
        EXPECT_TRUE(out.startsWith(QStringLiteral("Súbor: ") + cesta + u'\n')) << p.nazov;
        EXPECT_TRUE(out.contains(QStringLiteral("\nPočty záznamov v súbore:\n"))) << p.nazov;
        // Only a file that exists gets a size line. The never-written case has none; the empty
        // file, written with zero bytes, has one.
        EXPECT_EQ(out.contains(QStringLiteral("\nVeľkosť súboru: ")), p.zapisat) << p.nazov;
        // ... and ends with why the load failed, as standard error says it, never as a good load.
        const QString sprava = err.mid(QStringLiteral("Súbor sa nepodarilo načítať:\n\n").size()).chopped(1);
        EXPECT_TRUE(out.endsWith(QStringLiteral("\n\nSúbor sa nepodarilo načítať:\n  ") + sprava + u'\n'))
            << p.nazov << '\n'
            << out.toStdString();
        EXPECT_FALSE(out.contains(QStringLiteral("bez upozornení"))) << p.nazov;
    }
    // Reuses neuplny.xml left behind by the loop. The anchored pattern accepts exactly one case,
    // the one whose start tag survived the cut; 10 or 11 would not match.
    const Vystup v = spusti({QStringLiteral("--info"), dir->filePath(QStringLiteral("neuplny.xml"))});
    const QRegularExpression jedenSpis(QStringLiteral("^  Spisy +1$"), QRegularExpression::MultilineOption);
    EXPECT_TRUE(jedenSpis.match(text(v.out)).hasMatch()) << v.out.toStdString();
}

#ifndef Q_OS_WIN
// Only a regular file is read: a FIFO would hold the command until something writes into it, a device
// would be read until memory runs out. Each is refused before a byte is read, saying what it is.
TEST_F(PrikazovyRiadok, CoNieJeSuborOdmietneSoSpravou)
{
    const QString rura = dir->filePath(QStringLiteral("rura.xml"));
    // A FIFO created with mode 0600. Next to it are a symbolic link to it and a directory. The
    // link must be reported as a FIFO under the link's own name, so the check looks through the
    // link.
    ASSERT_EQ(::mkfifo(QFile::encodeName(rura).constData(), 0600), 0);
    const QString odkaz = dir->filePath(QStringLiteral("odkaz-na-ruru.xml"));
    ASSERT_TRUE(QFile::link(rura, odkaz));
    const QString priecinok = dir->filePath(QStringLiteral("priecinok.xml"));
    ASSERT_TRUE(QDir().mkdir(priecinok));
    const struct {
        QString subor, sprava;
    } pripady[] = {
        {rura, rura + QStringLiteral(" je pomenovaná rúra (FIFO), nie súbor.")},
        {odkaz, odkaz + QStringLiteral(" je pomenovaná rúra (FIFO), nie súbor.")},
        {QStringLiteral("/dev/zero"), QStringLiteral("/dev/zero je zariadenie, nie súbor.")},
        {priecinok, priecinok + QStringLiteral(" je priečinok, nie súbor.")},
    };
    for (const auto& p : pripady) {
        // Each kind of path is tried with both --info and --view 0. Both must exit 1 with exactly
        // the one-line message.
        for (const QStringList& prikaz :
             {QStringList{QStringLiteral("--info")}, QStringList{QStringLiteral("--view"), QStringLiteral("0")}}) {
            SCOPED_TRACE((prikaz.join(u' ') + u' ' + p.subor).toStdString());
            QProcess program;
            program.start(QStringLiteral(KALDEN_VIEWER), prikaz + QStringList{p.subor});
            ASSERT_TRUE(program.waitForStarted());
            // A guard against a hang, not a measure of speed.
            if (!program.waitForFinished(60000)) {
                // The hung process is killed and reaped so it does not outlive the test. The loop
                // then moves on to the next case.
                program.kill();
                program.waitForFinished();
                ADD_FAILURE() << "the command did not end";
                continue;
            }
            EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(program.exitCode(), 1);
            EXPECT_EQ(text(program.readAllStandardError()),
                      QStringLiteral("Súbor sa nepodarilo načítať:\n\n") + p.sprava + u'\n');
        }
    }
}
#endif

#ifndef Q_OS_WIN
// When no thread can start (here: each would take a stack of 1 GiB from an address space of 512 MiB,
// while everything else fits), Qt's drawing would wait forever for work it gave to a thread that
// never started. The command ends with the out-of-memory message instead; with threads it draws.
TEST_F(PrikazovyRiadok, PdfBezVlakienSkonciSpravouONedostatkuPamate)
{
    // Both cases cap the address space at 512 MiB (512 << 20). The stack limit is 1 GiB (1 << 30),
    // which no thread can get under that cap, or 8 MiB (8 << 20), which fits. The expected exit
    // status is 1 for the first case and 0 for the second.
    const struct {
        const char* nazov;
        rlim_t zasobnik;
        int stav;
    } pripady[] = {
        {"vlákno sa nespustí", rlim_t(1) << 30, 1},
        {"vlákna sa spustia", rlim_t(8) << 20, 0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazov);
        // The exit status is part of the file name, giving bez-vlakien-1.pdf and
        // bez-vlakien-0.pdf, so the two cases never share an output file.
        const QString pdf = dir->filePath(QStringLiteral("bez-vlakien-%1.pdf").arg(p.stav));
        QProcess program;
        // The modifier runs in the child after fork and before exec, so the limits apply to the
        // viewer only. If setrlimit fails, the child exits with 99, which fails the exit-code
        // check.
        program.setChildProcessModifier([zasobnik = p.zasobnik] {
            const rlimit adresy{rlim_t(512) << 20, rlim_t(512) << 20}, vlakna{zasobnik, zasobnik};
            if (::setrlimit(RLIMIT_AS, &adresy) != 0 || ::setrlimit(RLIMIT_STACK, &vlakna) != 0) ::_exit(99);
        });
        program.start(QStringLiteral(KALDEN_VIEWER), {QStringLiteral("--pdf"), pdf, QStringLiteral("--report"),
                                                      QStringLiteral("SpisPrehlad"), ukazka()});
        ASSERT_TRUE(program.waitForStarted());
        // A guard against a hang, not a measure of speed.
        if (!program.waitForFinished(120000)) {
            program.kill();
            program.waitForFinished();
            ADD_FAILURE() << "the command did not end";
            continue;
        }
        const QString err = text(program.readAllStandardError());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), p.stav) << err.toStdString();
        // A successful run must leave a file starting with the five bytes "%PDF-". A failed run
        // must end stderr with the out-of-memory line, either alone or after other text.
        if (p.stav == 0) EXPECT_EQ(obsah(pdf).left(5), QByteArray("%PDF-"));
        else
            EXPECT_TRUE(err.endsWith(QStringLiteral("\nNedostatok pamäte.\n"))
                        || err == QStringLiteral("Nedostatok pamäte.\n"))
                << err.toStdString();
    }
}
#endif

TEST_F(PrikazovyRiadok, UpozorneniaIduNaChybovyVystupAStavJe0)
{
    // The body contains two unknown elements: Novinka directly under the root and Neznamy inside
    // Spis. The file still loads with exit status 0, and the count 2 appears both in the stderr
    // summary and in the warning list at the end of stdout.
    const QString cesta = zapis(QStringLiteral("upozornenia.xml"),
                                QByteArray(Hlava)
                                    + "<Novinka/><Spisy><Spis id=\"1\"><Neznamy>x</Neznamy>"
                                      "<CisloText>EX 1/2024</CisloText></Spis></Spisy></PrenosSpisov>");
    const Vystup v = spusti({QStringLiteral("--info"), cesta});
    EXPECT_EQ(v.stav, 0);
    EXPECT_EQ(text(v.err),
              QStringLiteral("Súbor bol načítaný, ale pri čítaní vzniklo 2 upozornení (napr. údaje z novšej verzie "
                             "programu, ktoré tento prehliadač nepozná). Podrobnosti sú v informáciách o súbore.\n"));
    EXPECT_TRUE(text(v.out).endsWith(QStringLiteral(
        "\n\nUpozornenia pri načítaní (2):\n"
        "  - Neznámy element Novinka bol preskočený.\n"
        "  - Neznámy element Spis/Neznamy bol preskočený (súbor je pravdepodobne z novšej verzie programu).\n")))
        << v.out.toStdString();
}

TEST_F(PrikazovyRiadok, ChybyPouzitiaKoncia2)
{
    const QString f = ukazka();
    // Each argument list exits 2 with an empty stdout and a non-empty stderr. The cases cover
    // unknown options before or after the command, missing and extra files or values, two commands
    // together, and a missing or unknown locale value.
    const QStringList pripady[] = {
        {QStringLiteral("--nepoznam"), QStringLiteral("--info"), f},
        {QStringLiteral("--info"), f, QStringLiteral("--nepoznam")},
        {QStringLiteral("--info")},
        {QStringLiteral("--info"), f, f},
        {QStringLiteral("--search"), f},
        {QStringLiteral("--search"), QStringLiteral("x"), f, QStringLiteral("--case"), QStringLiteral("1")},
        {QStringLiteral("--model"), f},
        {QStringLiteral("--model"), QStringLiteral("--info"), f},
        {QStringLiteral("--info"), f, QStringLiteral("--locale")},
        {QStringLiteral("--info"), f, QStringLiteral("--locale"), QStringLiteral("xx_nikde")},
    };
    for (const QStringList& args : pripady) {
        const Vystup v = spusti(args);
        EXPECT_EQ(v.stav, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(v.out.isEmpty()) << args.join(u' ').toStdString();
        EXPECT_FALSE(v.err.isEmpty()) << args.join(u' ').toStdString();
    }
}

// Without a command an option the program does not know is no usage error: the window starts, empty
// when the option stands first (it is taken for the file, which is not there). A usage error would end
// the process at once; the window runs until it is closed.
TEST_F(PrikazovyRiadok, NeznamaVolbaBezPrikazuSpustiOkno)
{
    QProcessEnvironment prostredie = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the window start without a display.
    prostredie.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QStringList pripady[] = {
        {QStringLiteral("--nepoznam")},
        {QStringLiteral("--nepoznam"), ukazka()},
        {ukazka(), QStringLiteral("--nepoznam=1")},
    };
    for (const QStringList& args : pripady) {
        QProcess p;
        p.setProcessEnvironment(prostredie);
        p.start(QStringLiteral(KALDEN_VIEWER), args);
        ASSERT_TRUE(p.waitForStarted());
        // waitForFinished must return false: the process is still running after 4000 ms. If it
        // ended earlier, its exit code and stderr are printed.
        EXPECT_FALSE(p.waitForFinished(4000)) << args.join(u' ').toStdString() << ": status " << p.exitCode() << ", "
                                              << p.readAllStandardError().toStdString();
        p.kill();
        p.waitForFinished();
        EXPECT_FALSE(text(p.readAllStandardError()).contains(QStringLiteral("Neznáma voľba")));
    }
}

TEST_F(PrikazovyRiadok, PomocAVerzia)
{
    const Vystup pomoc = spusti({QStringLiteral("--help")});
    EXPECT_EQ(pomoc.stav, 0);
    EXPECT_TRUE(text(pomoc.out).startsWith(QStringLiteral("Použitie: kalden-viewer"))) << pomoc.out.toStdString();
    // Each listed option must appear somewhere in the help text.
    for (const char* prikaz : {"--model", "--info", "--locale", "--version", "--help"})
        EXPECT_TRUE(pomoc.out.contains(prikaz)) << prikaz;
    const Vystup verzia = spusti({QStringLiteral("--version")});
    EXPECT_EQ(verzia.stav, 0);
    // The version line is the program name, a space, VerziaProgramu() and a newline, with nothing
    // on stderr.
    EXPECT_EQ(text(verzia.out), QStringLiteral("kalden-viewer ") + VerziaProgramu() + u'\n');
    EXPECT_TRUE(verzia.err.isEmpty());
}
