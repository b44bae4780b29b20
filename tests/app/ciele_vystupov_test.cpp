// Where --export, --pdf and --extract write, tried as an unlucky user and an attacker would: the open
// transfer under any of its names, read-only and existing files, links, the umask, file-size limits,
// signals in the middle of a write and names at the file system's limit. Whatever happens, the transfer
// and a file that stood at the target stay as they were, and no hidden temporary file is left.
#include "pomocky/beh_programu.h"
#include "pomocky/vystupne_subory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>

#ifndef Q_OS_WIN
#include <signal.h>
#endif

namespace {

namespace fs = std::filesystem;

struct Vystup {
    int stav = -1; // exit code of a normal exit
    QString err;
};

// The program run by the shell, so that iPredtym (umask, ulimit) holds for the program alone.
Vystup spusti(const QStringList& iArgumenty, const QString& iPredtym = QStringLiteral("true"))
{
    beh_programu::TVolbyBehu volby;
    volby.Predtym = iPredtym;
    const beh_programu::TBeh b = beh_programu::spusti(QStringLiteral(KALDEN_VIEWER), iArgumenty, volby);
    return {b.Stav, b.ChybyText()};
}

using namespace vystupne_subory;

QString chyba(const QString& iCesta, const char* iDovod)
{
    return QStringLiteral("Súbor %1 sa nedá zapísať: %2\n").arg(iCesta, QString::fromUtf8(iDovod));
}

class CieleVystupov : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir = std::make_unique<QTemporaryDir>();
        beh_programu::spusti(QStringLiteral(KALDEN_GENERATOR),
                             {QStringLiteral("--full"), QStringLiteral("--seed"), QStringLiteral("21"),
                              QStringLiteral("--output"), prenos()});
        kopia = obsah(prenos());
    }
    static void TearDownTestSuite() { dir.reset(); }
    static QString prenos() { return dir->filePath(QStringLiteral("prenos.xml")); }
    // A fresh folder of its own for each test.
    QString priecinok(const char* iNazov)
    {
        const QString p = dir->filePath(QString::fromLatin1(iNazov));
        EXPECT_TRUE(QDir().mkpath(p));
        return p;
    }
    static std::unique_ptr<QTemporaryDir> dir;
    static QByteArray kopia;
};

std::unique_ptr<QTemporaryDir> CieleVystupov::dir;
QByteArray CieleVystupov::kopia;

QStringList export_(const QString& iCiel, const QString& iPrenos)
{
    return {QStringLiteral("--export"), iCiel, QStringLiteral("--table"), QStringLiteral("ADRESAR"), iPrenos};
}

QStringList pdf(const QString& iCiel, const QString& iPrenos)
{
    return {QStringLiteral("--pdf"), iCiel, QStringLiteral("--report"), QStringLiteral("SpisPrehlad"), iPrenos};
}

} // namespace

TEST_F(CieleVystupov, OtvorenyPrenosSaNikdyNeprepise)
{
    const QString p = priecinok("seba");
    const QString prenos = p + QStringLiteral("/seba.xml");
    zapis(prenos, kopia);
    const QString odkaz = p + QStringLiteral("/odkaz.csv"), tvrdy = p + QStringLiteral("/tvrdy.htm");
    const QString odkazPdf = p + QStringLiteral("/odkaz.pdf");
    ASSERT_TRUE(QFile::link(prenos, odkaz));
    ASSERT_TRUE(QFile::link(prenos, odkazPdf));
    fs::create_hard_link(prenos.toStdString(), tvrdy.toStdString());
    const struct {
        QStringList args;
        QString ciel;
    } pripady[] = {
        {export_(prenos, prenos), prenos}, {export_(odkaz, prenos), odkaz},   {export_(tvrdy, prenos), tvrdy},
        {export_(tvrdy, odkaz), tvrdy}, // the transfer opened through a link, written under another name
        {pdf(prenos, prenos), prenos},     {pdf(odkazPdf, prenos), odkazPdf}, {pdf(tvrdy, prenos), tvrdy},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const Vystup v = spusti(c.args);
        EXPECT_EQ(v.stav, 1);
        EXPECT_TRUE(v.err.endsWith(chyba(c.ciel, "je to otvorený súbor prenosu, ten sa nikdy neprepisuje")))
            << v.err.toStdString();
        ASSERT_EQ(obsah(prenos), kopia);
    }
    EXPECT_TRUE(QFileInfo(odkaz).isSymLink());
    EXPECT_TRUE(docasne(p).isEmpty()) << docasne(p).join(u' ').toStdString();
}

TEST_F(CieleVystupov, RezimyAOdkazyAkoPriExporte)
{
    const QString p = priecinok("rezimy");
    using P = fs::perms;
    // New files follow the umask; a replaced file keeps its mode; a read-only one is refused by both.
    for (const char* pripona : {"csv", "pdf"}) {
        SCOPED_TRACE(pripona);
        auto args = [&](const QString& iCiel) {
            return QLatin1String(pripona) == QLatin1String("pdf") ? pdf(iCiel, prenos()) : export_(iCiel, prenos());
        };
        const QString novy = p + QStringLiteral("/novy.") + QLatin1String(pripona);
        Vystup v = spusti(args(novy), QStringLiteral("umask 027"));
        ASSERT_EQ(v.stav, 0) << v.err.toStdString();
        EXPECT_EQ(rezim(novy), P::owner_read | P::owner_write | P::group_read);

        const QString sukromny = p + QStringLiteral("/sukromny.") + QLatin1String(pripona);
        zapis(sukromny, "starý");
        fs::permissions(sukromny.toStdString(), P::owner_read | P::owner_write);
        v = spusti(args(sukromny));
        ASSERT_EQ(v.stav, 0) << v.err.toStdString();
        EXPECT_NE(obsah(sukromny), "starý");
        EXPECT_EQ(rezim(sukromny), P::owner_read | P::owner_write);

        const QString len = p + QStringLiteral("/len.") + QLatin1String(pripona);
        zapis(len, "starý");
        fs::permissions(len.toStdString(), P::owner_read | P::group_read | P::others_read);
        v = spusti(args(len));
        EXPECT_EQ(v.stav, 1);
        EXPECT_TRUE(v.err.endsWith(chyba(len, "súbor je len na čítanie"))) << v.err.toStdString();
        EXPECT_EQ(obsah(len), "starý");

        // A link at the target is replaced by the file, never written through.
        const QString mimo = p + QStringLiteral("/mimo.") + QLatin1String(pripona);
        const QString odkaz = p + QStringLiteral("/odkaz.") + QLatin1String(pripona);
        zapis(mimo, "cudzí");
        ASSERT_TRUE(QFile::link(mimo, odkaz));
        v = spusti(args(odkaz));
        ASSERT_EQ(v.stav, 0) << v.err.toStdString();
        EXPECT_FALSE(QFileInfo(odkaz).isSymLink());
        EXPECT_EQ(obsah(mimo), "cudzí");
    }
    EXPECT_TRUE(docasne(p).isEmpty()) << docasne(p).join(u' ').toStdString();
}

TEST_F(CieleVystupov, LimitVelkostiNenechaPolovicuSuboru)
{
    const QString p = priecinok("limit");
    // 4 blocks of the shell's (512 or 1024 bytes): less than any of these files.
    const QString limit = QStringLiteral("ulimit -f 4");
    const QByteArray dobry = "%PDF-1.4 dobrý súbor, ktorý tu stál";
    for (const char* nazov : {"zostava.pdf", "adresar.xlsx", "adresar.csv"}) {
        SCOPED_TRACE(nazov);
        const QString ciel = p + u'/' + QLatin1String(nazov);
        zapis(ciel, dobry);
        const Vystup v =
            spusti(ciel.endsWith(QLatin1String(".pdf")) ? pdf(ciel, prenos()) : export_(ciel, prenos()), limit);
        EXPECT_EQ(v.stav, 1) << v.err.toStdString();
        // The message names the chosen file, never the hidden one beside it.
        EXPECT_TRUE(v.err.endsWith(chyba(ciel, "súbor by bol väčší, ako systém dovoľuje"))) << v.err.toStdString();
        EXPECT_EQ(obsah(ciel), dobry);
    }
    EXPECT_TRUE(docasne(p).isEmpty()) << docasne(p).join(u' ').toStdString();

    // Extracted files: the one that did not fit is not left half-written, nor the one before it.
    const QString ciel = priecinok("limit-extrakt");
    const QString zdroj = p + QStringLiteral("/subory.xml");
    const QByteArray maly = "%PDF-1.4\n", velky = "%PDF-1.4\n" + QByteArray(1 << 20, 'x');
    zapis(zdroj, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<PrenosSpisov xmlns=\"urn:velmora:kalden:prenos-spisu:1.0\" verzia=\"1.0\"><Spisy><Spis id=\"1\">"
                 "<Dokument id=\"2\"><Dokument nazovSuboru=\"a.pdf\">"
                     + maly.toBase64()
                     + "</Dokument>"
                       "<Dokument nazovSuboru=\"b.pdf\">"
                     + velky.toBase64() + "</Dokument></Dokument></Spis></Spisy></PrenosSpisov>");
    const Vystup v =
        spusti({QStringLiteral("--extract"), QStringLiteral("DOKUMENTY"), QStringLiteral("2"), ciel, zdroj}, limit);
    EXPECT_EQ(v.stav, 1) << v.err.toStdString();
    EXPECT_TRUE(v.err.endsWith(chyba(ciel + QStringLiteral("/b.pdf"), "súbor by bol väčší, ako systém dovoľuje")))
        << v.err.toStdString();
    EXPECT_TRUE(QDir(ciel).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        << QDir(ciel).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(u' ').toStdString();
}

TEST_F(CieleVystupov, DlheNazvyAPrazdnyNazov)
{
    const QString p = priecinok("nazvy");
    // 243 to 255 bytes: the name itself fits, the temporary one beside it must too.
    for (const QString& nazov :
         {QString(239, u'a') + QStringLiteral(".csv"), QString(250, u'b') + QStringLiteral(".xml"),
          QString(83, QChar(0x20AC)) + QStringLiteral(".htm"), QString(251, u'c') + QStringLiteral(".pdf")}) {
        SCOPED_TRACE(nazov.toStdString());
        const QString ciel = p + u'/' + nazov;
        const Vystup v = spusti(nazov.endsWith(QLatin1String(".pdf")) ? pdf(ciel, prenos()) : export_(ciel, prenos()));
        EXPECT_EQ(v.stav, 0) << v.err.toStdString();
        EXPECT_GT(QFileInfo(ciel).size(), 0);
    }
    for (const QStringList& args : {export_(QString(), prenos()), pdf(QString(), prenos())}) {
        const Vystup v = spusti(args);
        EXPECT_EQ(v.stav, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(v.err.contains(QStringLiteral("potrebuje názov súboru"))) << v.err.toStdString();
    }
    EXPECT_TRUE(docasne(p).isEmpty()) << docasne(p).join(u' ').toStdString();
}

#ifndef Q_OS_WIN
TEST_F(CieleVystupov, SignalPocasExportuNenechaDocasnySubor)
{
    const QString p = priecinok("signaly");
    const QString velky = dir->filePath(QStringLiteral("velky.xml"));
    ASSERT_NE(beh_programu::spusti(QStringLiteral(KALDEN_GENERATOR),
                                   {QStringLiteral("--subjects"), QStringLiteral("200000"), QStringLiteral("--seed"),
                                    QStringLiteral("5"), QStringLiteral("--output"), velky})
                  .Stav,
              -1);
    const QString ciel = p + QStringLiteral("/adresar.docx");
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        QProcess proces;
        // As a user's terminal starts it, whatever the test runner ignores.
        proces.setChildProcessModifier([] {
            for (const int s : {SIGTERM, SIGINT, SIGHUP}) ::signal(s, SIG_DFL);
        });
        proces.start(QStringLiteral(KALDEN_VIEWER), export_(ciel, velky));
        ASSERT_TRUE(proces.waitForStarted());
        // Sent once the temporary file is there: in the middle of the write.
        bool poslany = false;
        while (!poslany && !proces.waitForFinished(1)) {
            if (docasne(p).isEmpty()) continue;
            ::kill(pid_t(proces.processId()), signal);
            poslany = true;
        }
        ASSERT_TRUE(poslany) << "the export ended before its temporary file was seen";
        ASSERT_TRUE(proces.waitForFinished(120000));
        // Ended by the signal, as it would have been at once.
        EXPECT_EQ(proces.exitStatus(), QProcess::CrashExit);
        EXPECT_TRUE(docasne(p).isEmpty()) << docasne(p).join(u' ').toStdString();
        EXPECT_FALSE(QFileInfo::exists(ciel));
    }
}
#endif
