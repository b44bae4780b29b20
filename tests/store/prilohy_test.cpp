/*
 * Tests the attachment helpers: guessing an extension from content bytes or a MIME type, building
 * safe attachment file names, size text in the current locale, and detecting and decoding text
 * content. It also tests opening attachments through read-only copies, each in a new numbered
 * subfolder of a per-process folder inside a per-user folder. A fake TOtvaracPriloh records every
 * desktop request, so tests can check which of confirm, open and choose-application were called
 * and in what order. POSIX-only tests point TMPDIR and XDG_RUNTIME_DIR at temporary folders to
 * check the per-user folder's owner and mode and the removal of copies left by ended processes.
 * Under root, they also check that a second user's child process gets its own folder.
 */
#include "pomocky/straz_lokality.h"
#include "store/platforma_suborov.h"
#include "store/prilohy.h"
#include "transfer/chyby.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>

#ifndef Q_OS_WIN
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using namespace std::string_view_literals;

// Uses the view's length rather than a terminating zero, so sv literals with embedded zero bytes
// keep them.
QByteArray bajty(std::string_view s)
{
    return QByteArray(s.data(), qsizetype(s.size()));
}

// Puts a zero byte after each ASCII character, so "ab" becomes the four bytes a, 0, b, 0, as a
// name stored in little-endian UTF-16 appears in the content.
QByteArray utf16(const char* ascii)
{
    QByteArray vysledok;
    for (const char* p = ascii; *p; ++p) vysledok += QByteArray(1, *p) + QByteArray(1, '\0');
    return vysledok;
}

TViewerSubor subor(const QByteArray& iData, const QString& iNazov = {}, const QString& iMime = {})
{
    TViewerSubor s;
    s.NastavData(iData);
    s.NazovSuboru = iNazov;
    s.Mime = iMime;
    return s;
}

// Records what the desktop was asked to do.
class TFalosnyOtvarac : public TOtvaracPriloh {
public:
    bool Otvori = true;
    bool Potvrdi = true;
    QStringList Volania;
    bool Otvor(const QString& cesta) override
    {
        Volania << QStringLiteral("Otvor ") + cesta;
        return Otvori;
    }
    void VyberAplikaciu(const QString& cesta) override { Volania << QStringLiteral("VyberAplikaciu ") + cesta; }
    bool PotvrdSpustitelny(const QString& cesta) override
    {
        Volania << QStringLiteral("PotvrdSpustitelny ") + cesta;
        return Potvrdi;
    }
};

// All group and other bits. Tests use it to check that copy folders are closed to everyone but the
// owner.
constexpr QFile::Permissions PravaOstatnych =
    QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
// The "User" flags tell what the running user may do (everything, for root), so only the mode bits count.
constexpr QFile::Permissions PravaVykonania = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;

} // namespace

// Each case fixes a signature and a boundary. The ASiC marker is looked for only within the first
// 1,024 bytes and word/ only within the first 65,536, otherwise the result is .zip. The OLE stream
// name is found even 200,000 bytes in. An html element after 4,096 bytes leaves .xml. A BOM,
// whitespace and letter case do not matter, and the e-mail headers may follow a newline. Three
// bytes are too short for .pdf.
TEST(PriponaPodlaObsahu, PodpisyASpresnenia)
{
    const QByteArray zip = bajty("PK\x03\x04") + QByteArray(26, '\x01');
    const QByteArray ole = bajty("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") + QByteArray(504, '\0');
    const QByteArray emf = bajty("\x01\x00\x00\x00"sv) + QByteArray(36, '\x07');
    const struct {
        const char* nazov;
        QByteArray obsah;
        const char* pripona;
    } pripady[] = {
        {"3 bajty", "%PD", ""},
        {"4-bajtové %PDF", "%PDF", ".pdf"},
        {"ASiC-E", zip + "mimetypeapplication/vnd.etsi.asic-e+zip", ".asice"},
        {"ASiC-S", zip + "mimetypeapplication/vnd.etsi.asic-s+zip", ".asics"},
        {"ASiC-E za 1024 bajtmi", zip + QByteArray(1024, 'x') + "application/vnd.etsi.asic-e+zip", ".zip"},
        {"docx", zip + "[Content_Types].xml" + QByteArray(500, 'x') + "word/document.xml", ".docx"},
        {"word/ za 65536 bajtmi", zip + QByteArray(65536, 'x') + "word/document.xml", ".zip"},
        {"xlsx", zip + "xl/workbook.xml", ".xlsx"},
        {"pptx", zip + "ppt/presentation.xml", ".pptx"},
        {"odt", zip + "mimetypeapplication/vnd.oasis.opendocument.text", ".odt"},
        {"iný zip", zip + "foto.jpg", ".zip"},
        {"OLE so zošitom ďaleko", ole + QByteArray(200000, '\0') + utf16("Workbook"), ".xls"},
        {"OLE správa", ole + utf16("__substg1.0_0037001F"), ".msg"},
        {"iné OLE", ole + utf16("WordDocument"), ".doc"},
        {"png", bajty("\x89PNG\r\n"), ".png"},
        {"jpg", bajty("\xFF\xD8\xFF\xE0"), ".jpg"},
        {"gif", "GIF89a", ".gif"},
        {"tif II", bajty("II*\x00\x08"sv), ".tif"},
        {"tif MM", bajty("MM\x00*\x00"sv), ".tif"},
        {"bmp", "BM\x36\x01", ".bmp"},
        {"emf", emf + " EMF", ".emf"},
        {"01 00 00 00 bez EMF", emf + "XEMF", ""},
        {"p7m", bajty("0\x82\x05\x10"), ".p7m"},
        {"gz", bajty("\x1F\x8B\x08\x00"sv), ".gz"},
        {"rar", "Rar!\x1A\x07", ".rar"},
        {"BOM, riadok a <?XML", bajty("\xEF\xBB\xBF\r\n<?XML version=\"1.0\"?><a/>"), ".xml"},
        {"XML s <html", "<?xml version=\"1.0\"?>\n<html>", ".html"},
        {"XML s <HTML", "<?xml version=\"1.0\"?>\n<HTML>", ".html"},
        {"XML s <html za 4096 bajtmi", "<?xml?>" + QByteArray(4096, ' ') + "<html>", ".xml"},
        {"doctype", "  <!doctype HTML><p>", ".html"},
        {"<html", "\t<HTML><body>", ".html"},
        {"iný element", "<Spis/>", ".xml"},
        {"rtf", "{\\RTF1\\ansi", ".rtf"},
        {"From:", "From: someone", ".eml"},
        {"MIME-Version", "mime-version: 1.0", ".eml"},
        {"Received:", "Received: by x", ".eml"},
        {"Return-Path:", "\nReturn-Path: <a@b>", ".eml"},
        {"obyčajný text", "Dobrý deň", ""},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazov);
        EXPECT_EQ(PriponaPodlaObsahu(p.obsah), QString::fromLatin1(p.pripona));
    }
}

// The type is trimmed and compared without regard to case, and a +xml suffix gives .xml. A
// parameter after a semicolon prevents a match, so text/plain with a charset gives no extension.
TEST(PriponaPodlaMime, TabulkaAXml)
{
    const struct {
        const char* mime;
        const char* pripona;
    } pripady[] = {
        {"  Application/PDF ", ".pdf"},
        {"application/atom+xml", ".xml"},
        {"application/octet-stream", ""},
        {"", ""},
        {"IMAGE/JPG", ".jpg"},
        {"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", ".xlsx"},
        {"message/rfc822", ".eml"},
        {"text/plain; charset=utf-8", ""},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.mime);
        EXPECT_EQ(PriponaPodlaMime(QString::fromLatin1(p.mime)), QString::fromLatin1(p.pripona));
    }
}

// A usable extension has 1 to 5 ASCII letters or digits, including at least one letter, so ".123",
// "-" and diacritics fail. Executable types are checked case-insensitively on the last path
// component only.
TEST(Nazvy, PouzitelnaPriponaASpustitelneTypy)
{
    const struct {
        const char* nazov;
        bool pouzitelna;
    } pripony[] = {
        {"a.pdf", true},  {"a.7z", true},      {"a.docx", true},    {"a.abcde", true}, {".pdf", true}, {"a.b", true},
        {"a.123", false}, {"a.tar-gz", false}, {"a.abcdef", false}, {"a.", false},     {"a", false},   {"a.čž", false},
    };
    for (const auto& p : pripony) {
        SCOPED_TRACE(p.nazov);
        EXPECT_EQ(JePouzitelnaPripona(QString::fromUtf8(p.nazov)), p.pouzitelna);
    }
    const struct {
        const char* nazov;
        bool spusta;
    } typy[] = {
        {"setup.EXE", true}, {"skript.ps1", true},        {"odkaz.lnk", true},   {"spusti.desktop", true},
        {"a.sh", true},      {"balik.msi", true},         {"zmluva.pdf", false}, {"x.bin", false},
        {"bez", false},      {"/tmp/a.exe/subor", false},
    };
    for (const auto& t : typy) {
        SCOPED_TRACE(t.nazov);
        EXPECT_EQ(JeSpustitelnySubor(QString::fromUtf8(t.nazov)), t.spusta);
    }
}

TEST(Nazvy, NazovPrilohy)
{
    const QByteArray pdf = "%PDF-1.7";
    const QString dlhy(200, u'a');
    const struct {
        const char* nazov;
        TViewerSubor subor;
        QString zaklad;
        QString ocakavany;
    } pripady[] = {
        {"cesta s lomkami", subor(pdf, "C:/scan/zmluva.PDF"), {}, "zmluva.PDF"},
        {"cesta so spätnými lomkami", subor(pdf, "..\\..\\etc\\passwd"), {}, "passwd.pdf"},
        {"dvojbodka jednotky", subor(pdf, "C:zmluva.pdf"), {}, "zmluva.pdf"},
        {"dvojbodka v mene", subor(pdf, "zmluva: verzia?2.pdf"), {}, "zmluva_ verzia_2.pdf"},
        {"dvojbodka za cestou", subor(pdf, "D:\\spis\\a:b.pdf"), {}, "a_b.pdf"},
        {"dvojbodka na začiatku", subor(pdf, ":a.pdf"), {}, "_a.pdf"},
        {"prípona z MIME", subor(pdf, "zmluva", "application/pdf"), {}, "zmluva.pdf"},
        {"MIME pred obsahom", subor(pdf, "zmluva", "text/plain"), {}, "zmluva.txt"},
        {"prípona z obsahu", subor(pdf, "zmluva", "application/octet-stream"), {}, "zmluva.pdf"},
        {"nič", subor("??"), {}, "subor.bin"},
        {"náhradný základ", subor(pdf), "Dokument č. 5/2024", "Dokument č. 5_2024.pdf"},
        {"meno z medzier", subor(pdf, "  \t "), "Príloha", "Príloha.pdf"},
        {"zakázané znaky", subor("x", "otázka?<a>|b\".txt"), {}, "otázka__a__b_.txt"},
        {"riadiace znaky", subor("x", "a\tb\x01.txt"), {}, "a_b_.txt"},
        {"nepoužiteľná prípona", subor(pdf, "zmluva.abcdef"), {}, "zmluva.abcdef.pdf"},
        {"200 znakov", subor(pdf, dlhy), {}, QString(120, u'a') + ".pdf"},
        {"len bodky", subor("x", ".."), {}, "...bin"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazov);
        EXPECT_EQ(NazovPrilohy(p.subor, p.zaklad), p.ocakavany);
    }
    // SanitizujNazov trims the outer spaces and replaces each forbidden character with "_".
    EXPECT_EQ(SanitizujNazov(QStringLiteral(" a:b?c ")), QStringLiteral("a_b_c"));
}

TEST(TextVelkosti, HraniceAOddelovacJazyka)
{
    TStrazLokality lokalita(TStrazLokality::Slovenska());
    const struct {
        qint64 velkost;
        const char* text;
    } pripady[] = {
        {0, "0 B"},       {1023, "1023 B"},       {1024, "1,0 kB"},    {1280, "1,3 kB"},
        {1331, "1,3 kB"}, {1048575, "1024,0 kB"}, {1048576, "1,0 MB"}, {qint64(5) << 30, "5120,0 MB"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.velkost);
        EXPECT_EQ(TextVelkosti(p.velkost), QString::fromUtf8(p.text));
    }
    lokalita.Nastav(TStrazLokality::Americka());
    EXPECT_EQ(TextVelkosti(1536), QStringLiteral("1.5 kB"));
    EXPECT_EQ(TextVelkosti(qint64(3000) << 20), QStringLiteral("3000.0 MB"));
}

// Text means at most 1,024 bytes and not empty. The only control bytes allowed are TAB through CR,
// and bytes from 0x7F up are allowed. Content that starts like PDF, XML or an e-mail is not
// treated as text.
TEST(ViewerSubor, JeText)
{
    const QByteArray riadky = QByteArray("Riadok textu. \r\n").repeated(64); // 1024 bytes
    ASSERT_EQ(riadky.size(), 1024);
    const struct {
        const char* nazov;
        QByteArray obsah;
        bool text;
    } pripady[] = {
        {"1024 bajtov", riadky, true},
        {"1025 bajtov", riadky + "x", false},
        {"prázdny", "", false},
        {"nulový bajt", bajty("ab\0cd"sv), false},
        {"escape",
         "ab\x1B"
         "cd",
         false},
        {"bajt 8", "ab\x08", false},
        {"TAB až CR", "a\tb\nc\vd\fe\rf", true},
        {"vysoké bajty", "\x7F\xC1\xFF", true},
        {"začína ako PDF", "%PDF-1.4 tu nie je PDF", false},
        {"XML", "  <poznamka>", false},
        {"e-mail", "From: exekútor", false},
        {"krátky", "abc", true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazov);
        EXPECT_EQ(subor(p.obsah).JeText(), p.text);
    }
}

// Content that is valid UTF-8 is decoded as UTF-8. Otherwise all of it is read as Windows-1250, so
// one incomplete sequence turns "a\xC3" into "aĂ". The BOM stays as U+FEFF, and the unassigned
// byte 0x81 becomes U+0081.
TEST(ViewerSubor, AkoTextUtf8Alebo1250)
{
    const struct {
        const char* nazov;
        QByteArray obsah;
        QString text;
    } pripady[] = {
        {"UTF-8", "\xC3\x81no", QStringLiteral("Áno")},
        {"1250", "\xC1no", QStringLiteral("Áno")},
        {"1250 s 80..9F", "\x8A\x9A\x8E\x9E\x80\x84\x93", QStringLiteral("ŠšŽž€„“")},
        {"1250 s Ľ ľ Ť ť", "\xBC\xBE\x8D\x9D", QStringLiteral("ĽľŤť")},
        {"neúplná postupnosť", "a\xC3", QStringLiteral("aĂ")},
        {"zlý pokračovací bajt", "\xE1\x80x", QStringLiteral("á€x")},
        {"4-bajtová", "\xF0\x9F\x98\x80", QString::fromUcs4(U"\U0001F600")},
        {"znak poradia bajtov ostáva",
         "\xEF\xBB\xBF"
         "a",
         QStringLiteral("\uFEFFa")},
        {"nepriradený bajt", "\x81", QString(QChar(0x81))},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazov);
        EXPECT_EQ(subor(p.obsah).AkoText(), p.text);
    }
}

class OtvorPrilohuTest : public ::testing::Test {
protected:
    // Removing the copies after each test makes every test's numbering start again at subfolder 1.
    void TearDown() override { ZmazDocasneSubory(); }
    TFalosnyOtvarac otvarac;
};

// Each open makes a new numbered subfolder holding only the copy. The copy is named after the last
// component of the source path and has no write or execute bits. The process folder sits in a
// per-user folder of the temp directory and is named after the process id and 14 digits.
TEST_F(OtvorPrilohuTest, DvakratOtvorenaJeVDvochPodpriecinkochLenNaCitanie)
{
    const TViewerSubor pdf = subor("%PDF-1.7 obsah", "C:\\scan\\zmluva.pdf");
    const QString prva = OtvorPrilohu(pdf, {}, otvarac);
    const QString druha = OtvorPrilohu(pdf, {}, otvarac);

    const QString priecinok = DocasnyPriecinok();
    EXPECT_EQ(prva, priecinok + "/1/zmluva.pdf");
    EXPECT_EQ(druha, priecinok + "/2/zmluva.pdf");
    // In the user's own folder: a folder shared by every user would let the first one decide for all.
    const QString temp = QFileInfo(QDir::tempPath()).canonicalFilePath();
    // When CisloPouzivatela is empty, the user folder name has no dash suffix.
    const QString pouzivatel = CisloPouzivatela().isEmpty() ? QString() : u'-' + CisloPouzivatela();
    const QRegularExpression tvar('^' + QRegularExpression::escape(temp + "/KaldenViewer" + pouzivatel + "/")
                                  + QString::number(QCoreApplication::applicationPid()) + "_\\d{14}$");
    EXPECT_TRUE(tvar.match(priecinok).hasMatch()) << priecinok.toStdString();

    for (const QString& cesta : {prva, druha}) {
        QFile kopia(cesta);
        ASSERT_TRUE(kopia.open(QIODevice::ReadOnly));
        EXPECT_EQ(kopia.readAll(), pdf.Data());
        EXPECT_EQ(QDir(QFileInfo(cesta).path()).entryList(QDir::Files).size(), 1);
        const QFile::Permissions prava = QFile::permissions(cesta);
        EXPECT_FALSE(prava & QFile::WriteOwner);
        EXPECT_FALSE(prava & PravaVykonania);
    }
#ifndef Q_OS_WIN
    // On POSIX, neither the process folder nor the user folder gives any rights to group or
    // others, and the user folder belongs to this user.
    EXPECT_FALSE(QFile::permissions(priecinok) & PravaOstatnych);
    EXPECT_FALSE(QFile::permissions(QFileInfo(priecinok).path()) & PravaOstatnych);
    EXPECT_EQ(QString::number(QFileInfo(QFileInfo(priecinok).path()).ownerId()), CisloPouzivatela());
#endif
    EXPECT_EQ(otvarac.Volania, QStringList({"Otvor " + prva, "Otvor " + druha}));
}

// When the open fails, the user is offered a choice of application for the same copy. Plain text
// with no name gets the given base and ".bin".
TEST_F(OtvorPrilohuTest, KedAplikaciaNeotvoriPonukneVyber)
{
    otvarac.Otvori = false;
    const QString cesta = OtvorPrilohu(subor("Dobrý deň"), QStringLiteral("Poznámka"), otvarac);
    EXPECT_TRUE(cesta.endsWith(QStringLiteral("/1/Poznámka.bin")));
    EXPECT_EQ(otvarac.Volania, QStringList({"Otvor " + cesta, "VyberAplikaciu " + cesta}));
}

// For an executable type, confirmation is asked before anything is opened. A refusal leaves the
// copy in place without execute bits and without calling Otvor.
TEST_F(OtvorPrilohuTest, SpustitelnyLenPoPotvrdeni)
{
    const TViewerSubor program = subor("MZ\x90", "setup.exe");
    otvarac.Potvrdi = false;
    const QString odmietnuty = OtvorPrilohu(program, {}, otvarac);
    EXPECT_EQ(otvarac.Volania, QStringList({"PotvrdSpustitelny " + odmietnuty}));
    EXPECT_TRUE(QFileInfo::exists(odmietnuty)); // the copy stays, nothing is opened
    EXPECT_FALSE(QFile::permissions(odmietnuty) & PravaVykonania);

    otvarac.Volania.clear();
    otvarac.Potvrdi = true;
    const QString potvrdeny = OtvorPrilohu(program, {}, otvarac);
    EXPECT_EQ(otvarac.Volania, QStringList({"PotvrdSpustitelny " + potvrdeny, "Otvor " + potvrdeny}));
}

// Removal deletes only this process's folder, keeps the per-user folder and is harmless when
// repeated. The next open re-creates the same folder and starts again at 1, with the default name
// and an extension from the content.
TEST_F(OtvorPrilohuTest, ZmazanieOdstraniPriecinokProcesuAleNieKaldenViewer)
{
    const QString cesta = OtvorPrilohu(subor("%PDF-1.7"), {}, otvarac);
    const QString priecinok = DocasnyPriecinok();
    ASSERT_TRUE(QFileInfo::exists(cesta));
    ZmazDocasneSubory();
    EXPECT_FALSE(QFileInfo::exists(priecinok));
    EXPECT_TRUE(QFileInfo(QFileInfo(priecinok).path()).isDir());
    ZmazDocasneSubory(); // nothing left to remove: no error

    // Opening again re-creates the same folder and starts over at 1.
    const QString znova = OtvorPrilohu(subor("%PDF-1.7"), {}, otvarac);
    EXPECT_EQ(znova, priecinok + "/1/subor.pdf");
}

// When a plain file stands where the process folder must be created, the open throws EFileError
// naming the path with native separators. Only the first, successful open reached the fake.
TEST_F(OtvorPrilohuTest, NevytvorenyPriecinokJeChybaSuboru)
{
    OtvorPrilohu(subor("%PDF-1.7"), {}, otvarac);
    const QString priecinok = DocasnyPriecinok();
    ZmazDocasneSubory();
    // A plain file where the folder should be.
    {
        QFile prekazka(priecinok);
        ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
    }
    try {
        OtvorPrilohu(subor("%PDF-1.7"), {}, otvarac);
        ADD_FAILURE() << "bez chyby";
    } catch (const EFileError& e) {
        EXPECT_TRUE(e.Message().contains(QDir::toNativeSeparators(priecinok))) << e.what();
    }
    QFile::remove(priecinok);
    EXPECT_TRUE(otvarac.Volania.size() == 1);
}

#ifndef Q_OS_WIN
namespace {

// Sets an environment variable (nullopt: removes it) for as long as it lives.
class TStrazPremennej {
public:
    TStrazPremennej(const char* iMeno, std::optional<QString> iHodnota)
        : FMeno(iMeno), FBola(qEnvironmentVariableIsSet(iMeno)), FStara(qgetenv(iMeno))
    {
        if (iHodnota) qputenv(iMeno, iHodnota->toLocal8Bit());
        else qunsetenv(iMeno);
    }
    ~TStrazPremennej()
    {
        if (FBola) qputenv(FMeno, FStara);
        else qunsetenv(FMeno);
    }

private:
    const char* FMeno;
    bool FBola;
    QByteArray FStara;
};

// Resolves links and relative parts, so that expected paths compare equal to what the code under
// test builds from a canonical temp path.
QString kanonicka(const QString& iCesta)
{
    return QFileInfo(iCesta).canonicalFilePath();
}

// lstat does not follow links, so a link to a folder fails. The path must be a folder owned by the
// effective user with mode exactly 0700, with no special bits.
bool lenVlastnik(const QString& iCesta)
{
    struct stat s {};
    return ::lstat(QFile::encodeName(iCesta).constData(), &s) == 0 && S_ISDIR(s.st_mode) && s.st_uid == ::geteuid()
           && (s.st_mode & 07777) == 0700;
}

} // namespace

// The user's folder of copies is made owner-only, and anything in its place that is not this user's
// own closed folder is never used: the session's runtime folder is taken instead, else an error.
TEST(PriecinokKopiiPouzivatela, LenVlastnyUzavretyPriecinok)
{
    // temp holds the user folder, runtime is the fallback, and cudzi is a folder that must stay
    // untouched.
    QTemporaryDir temp, runtime, cudzi;
    ASSERT_TRUE(temp.isValid() && runtime.isValid() && cudzi.isValid());
    const TStrazPremennej t("TMPDIR", temp.path());
    const TStrazPremennej r("XDG_RUNTIME_DIR", runtime.path());
    const QString vlastny = kanonicka(temp.path()) + "/KaldenViewer-" + CisloPouzivatela();
    const QString nahradny = runtime.path() + "/KaldenViewer";
    // Open to others: a link to it must never lead to closing it.
    ASSERT_EQ(::chmod(QFile::encodeName(cudzi.path()).constData(), 0755), 0);

    EXPECT_EQ(PriecinokKopiiPouzivatela(), vlastny);
    EXPECT_TRUE(lenVlastnik(vlastny));
    // Left open to others (an older version, a wide umask): closed again.
    ASSERT_EQ(::chmod(QFile::encodeName(vlastny).constData(), 0755), 0);
    EXPECT_EQ(PriecinokKopiiPouzivatela(), vlastny);
    EXPECT_TRUE(lenVlastnik(vlastny));
    ASSERT_TRUE(QDir(vlastny).removeRecursively());

    struct TPripad {
        const char* nazov;
        std::function<bool()> priprav;
    };
    // Each case puts something other than this user's closed folder at the user folder path.
    const TPripad pripady[] = {
        {"odkaz na cudzí priečinok", [&] { return QFile::link(cudzi.path(), vlastny); }},
        {"súbor", [&] { return QFile(vlastny).open(QIODevice::WriteOnly); }},
        {"priečinok iného používateľa",
         [&] {
             // Only root can give a folder away.
             return ::geteuid() == 0 && QDir().mkdir(vlastny)
                    && ::chown(QFile::encodeName(vlastny).constData(), 65534, 65534) == 0;
         }},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.nazov);
        // A case that cannot be set up, such as handing a folder to another user without root, is
        // skipped.
        if (!p.priprav()) continue;
        EXPECT_EQ(PriecinokKopiiPouzivatela(), nahradny);
        EXPECT_TRUE(lenVlastnik(nahradny));
        // Nothing is written into cudzi, and its group and other bits stay read and execute.
        EXPECT_TRUE(QDir(cudzi.path()).isEmpty());
        EXPECT_EQ(QFileInfo(cudzi.path()).permissions() & PravaOstatnych,
                  QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        // The obstacle may be a link or file, or a folder, so each kind of removal is tried.
        ASSERT_TRUE(QFile::remove(vlastny) || QDir(vlastny).removeRecursively());
    }

    // Without a runtime folder the failure names the folder and why.
    const TStrazPremennej bez("XDG_RUNTIME_DIR", std::nullopt);
    // With XDG_RUNTIME_DIR unset there is no fallback, so the link must cause an error.
    ASSERT_TRUE(QFile::link(cudzi.path(), vlastny));
    try {
        PriecinokKopiiPouzivatela();
        ADD_FAILURE() << "bez chyby";
    } catch (const EFileError& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Priečinok %1 sa nedá použiť na dočasné kópie: nie je to priečinok.").arg(vlastny));
    }
}

// What earlier runs left behind (a crash, a kill) goes at the next start: the folders of processes
// that no longer run, and nothing else.
TEST(ZmazOpusteneKopie, LenPriecinkyProcesovKtoreUzNebezia)
{
    // XDG_RUNTIME_DIR is removed so that the per-user folder is always the one under temp.
    QTemporaryDir temp, cudzi;
    ASSERT_TRUE(temp.isValid() && cudzi.isValid());
    const TStrazPremennej t("TMPDIR", temp.path());
    const TStrazPremennej r("XDG_RUNTIME_DIR", std::nullopt);
    const QString miesto = PriecinokKopiiPouzivatela();

    // A process that has ended: its number is free.
    QProcess skonceny;
    // Running this test binary only to list tests yields a process id that is known to be free
    // once the process ends.
    skonceny.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_list_tests")});
    ASSERT_TRUE(skonceny.waitForStarted());
    const QString mrtvy = QString::number(skonceny.processId());
    ASSERT_TRUE(skonceny.waitForFinished());
    ASSERT_FALSE(ProcesBezi(mrtvy.toLongLong()));

    // Builds a process folder with subfolder 1 and a read-only copy, like an opened attachment,
    // and returns the process folder's path.
    const auto kopia = [&](const QString& iNazov) {
        const QString podpriecinok = miesto + u'/' + iNazov + "/1";
        EXPECT_TRUE(QDir().mkpath(podpriecinok));
        QFile f(podpriecinok + "/zmluva.pdf");
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.7");
        f.close();
        EXPECT_TRUE(f.setPermissions(QFile::ReadOwner));
        return miesto + u'/' + iNazov;
    };
    const QString opusteny = kopia(mrtvy + "_20260101120000");
    const QString tento = kopia(QString::number(QCoreApplication::applicationPid()) + "_20260101120000");
    const QString beziaci = kopia("1_20260101120000"); // the first process always runs
    // A name that is not a process id and stamp is never removed.
    const QString iny = kopia("zaloha");
    {
        QFile f(cudzi.filePath("dolezity.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A link whose name has the shape of an ended process's folder, pointing at cudzi.
    ASSERT_TRUE(QFile::link(cudzi.path(), miesto + u'/' + mrtvy + "_20260101120001"));

    ZmazOpusteneKopie();
    EXPECT_FALSE(QFileInfo::exists(opusteny));
    for (const QString& ostava : {tento, beziaci, iny})
        EXPECT_TRUE(QFileInfo(ostava + "/1/zmluva.pdf").isFile()) << ostava.toStdString();
    // A link is never followed.
    EXPECT_TRUE(QFileInfo(cudzi.filePath("dolezity.txt")).isFile());
}

// Run by the test below as a process of another user: opens one attachment and says where its copy went.
TEST(OtvorPrilohuPomocnik, DISABLED_OtvorAVypis)
{
    TFalosnyOtvarac otvarac;
    try {
        std::printf("KOPIA %s\n", OtvorPrilohu(subor("%PDF-1.7"), {}, otvarac).toLocal8Bit().constData());
    } catch (const EKalden& e) {
        std::printf("CHYBA %s\n", e.what());
    }
    std::fflush(stdout);
    ZmazDocasneSubory();
}

// Two users on one machine: the first one's run must not keep the second from opening attachments.
TEST(OtvorPrilohu, DruhyPouzivatelOtvoriPrilohu)
{
    // Only root can start the child under another user id.
    if (::geteuid() != 0) GTEST_SKIP() << "a process of another user needs root";
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    // A shared temp folder open to all with the sticky bit, so both users can create their folders
    // in it.
    ASSERT_EQ(::chmod(QFile::encodeName(temp.path()).constData(), 01777), 0);
    QProcessEnvironment prostredie = QProcessEnvironment::systemEnvironment();
    prostredie.insert(QStringLiteral("TMPDIR"), temp.path());
    // Without a runtime folder each user must get a folder in the shared temp.
    prostredie.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    // Root runs first, so its folder already exists when user 65534 starts.
    for (const uid_t pouzivatel : {uid_t(0), uid_t(65534)}) {
        SCOPED_TRACE(pouzivatel);
        QProcess p;
        p.setProcessEnvironment(prostredie);
        p.setChildProcessModifier([pouzivatel] {
            // Groups, group id and user id are dropped in that order, and the child exits with 99
            // if any step fails.
            if (::setgroups(0, nullptr) != 0 || ::setgid(pouzivatel) != 0 || ::setuid(pouzivatel) != 0) ::_exit(99);
        });
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_also_run_disabled_tests"),
                                                          QStringLiteral("--gtest_filter=OtvorPrilohuPomocnik.*")});
        ASSERT_TRUE(p.waitForFinished(60000));
        QString vysledok;
        // The last KOPIA or CHYBA line of the output is kept; test framework lines are ignored.
        for (const QString& riadok : QString::fromLocal8Bit(p.readAllStandardOutput()).split(u'\n'))
            if (riadok.startsWith(QLatin1String("KOPIA ")) || riadok.startsWith(QLatin1String("CHYBA ")))
                vysledok = riadok;
        const QRegularExpression tvar('^'
                                      + QRegularExpression::escape("KOPIA " + kanonicka(temp.path()) + "/KaldenViewer-"
                                                                   + QString::number(pouzivatel) + "/")
                                      + "\\d+_\\d{14}/1/subor\\.pdf$");
        EXPECT_TRUE(tvar.match(vysledok).hasMatch()) << vysledok.toStdString();
        // Each user's folder must belong to that user and have mode 0700.
        const QString miesto = kanonicka(temp.path()) + "/KaldenViewer-" + QString::number(pouzivatel);
        struct stat s {};
        ASSERT_EQ(::lstat(QFile::encodeName(miesto).constData(), &s), 0);
        EXPECT_EQ(s.st_uid, pouzivatel);
        EXPECT_EQ(s.st_mode & 07777, 0700u);
    }
}
#endif

// Saving over an existing longer file leaves only the new content. Saving into a folder that does
// not exist throws EFileError whose message begins with "Súbor " and the native path.
TEST(UlozPrilohu, NahradiSuborAChybaMenujeCestu)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString cesta = dir.filePath(QStringLiteral("zmluva.pdf"));
    {
        QFile stary(cesta);
        ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
        stary.write("starý a dlhší obsah, ktorý zmizne");
    }
    UlozPrilohu(subor("%PDF-1.7"), cesta);
    QFile novy(cesta);
    ASSERT_TRUE(novy.open(QIODevice::ReadOnly));
    EXPECT_EQ(novy.readAll(), "%PDF-1.7");

    const QString zla = dir.filePath(QStringLiteral("nie/je/tu/zmluva.pdf"));
    try {
        UlozPrilohu(subor("%PDF-1.7"), zla);
        ADD_FAILURE() << "bez chyby";
    } catch (const EFileError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Súbor ") + QDir::toNativeSeparators(zla))) << e.what();
    }
}
