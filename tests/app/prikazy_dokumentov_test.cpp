// --text and --signatures as processes: documents of a record read by the program's worker process,
// hand-made and as the generator writes them, held against independent readers (pdftotext, python's
// zipfile, xml.etree and email, openssl), and damaged or hostile documents
// (a malformed PDF, a zip bomb inside an .asice, a TIFF that declares a gigabyte) ending with the
// message while the program goes on to exit normally.
#include "dokumenty/proces_nahladu.h"
#include "presentation/normalizacia_textu.h"
#include "store/viewer_data.h"
#include "tests/dokumenty/cms_pomocky.h"
#include "tests/dokumenty/dokumenty_pomocky.h"
#include "tests/dokumenty/prenos_s_dokumentmi.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace {

// Stav stays -1 when the program does not start, runs past 120 s, or crashes. Out and Err are
// decoded as UTF-8.
struct TVystup {
    int Stav = -1;
    QString Out, Err;
};

// Runs any program, by default the viewer, so pdftotext, python3 and openssl use the same path.
// The input is written first and the write channel is closed, so a program that reads to the end
// of its input sees EOF instead of waiting until the timeout.
TVystup spusti(const QStringList& iArgumenty, const QString& iProgram = QStringLiteral(KALDEN_VIEWER),
               const QByteArray& iVstup = {})
{
    QProcess p;
    p.start(iProgram, iArgumenty);
    TVystup v;
    if (!p.waitForStarted()) return v;
    p.write(iVstup);
    p.closeWriteChannel();
    if (!p.waitForFinished(120000)) return v;
    v.Stav = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    v.Out = QString::fromUtf8(p.readAllStandardOutput());
    v.Err = QString::fromUtf8(p.readAllStandardError());
    return v;
}

QString bezMedzier(QString iText)
{
    // Removes every run of whitespace, so only the characters and their order are compared, not
    // the layout.
    return iText.remove(QRegularExpression(QStringLiteral("\\s+")));
}

// A TIFF header of 20000 × 20000 grey pixels (400 MB) with no pixels behind it.
QByteArray velkyTiff()
{
    // The length is given explicitly because the header contains a zero byte, where a plain C
    // string would end.
    QByteArray t("II*\0", 4);
    // The first directory begins at offset 8, right after the header.
    PridajLE(t, 8, 4);
    const quint32 polozky[][3] = {{256, 4, 20000}, {257, 4, 20000}, {258, 3, 8},     {259, 3, 1},
                                  {262, 3, 1},     {273, 4, 200},   {278, 4, 20000}, {279, 4, 400000000}};
    // A 2-byte entry count (8), then 12 bytes per entry: a 2-byte tag, a 2-byte type, a 4-byte
    // count of 1 and a 4-byte value. Together with the zero next-directory offset, the whole file
    // is 8 + 2 + 96 + 4 = 110 bytes.
    PridajLE(t, std::size(polozky), 2);
    for (const auto& p : polozky) {
        PridajLE(t, p[0], 2);
        PridajLE(t, p[1], 2);
        PridajLE(t, 1, 4);
        PridajLE(t, p[2], 4);
    }
    PridajLE(t, 0, 4);
    return t;
}

using TSubory = QList<std::pair<QByteArray, QByteArray>>; // name, bytes

// The record (DOKUMENTY, id) that holds the file named iNazov.
QString idSuboru(const TSubory& iSubory, const QByteArray& iNazov)
{
    for (qsizetype i = 0; i < iSubory.size(); ++i)
        if (iSubory[i].first == iNazov) return QString::number(i + 2);
    return {};
}

class PrikazyDokumentov : public ::testing::Test {
protected:
    // Each test gets its own QTemporaryDir and a new transfer holding every file of Subory as a
    // DOKUMENTY record.
    void SetUp() override
    {
        Prenos = Dir.filePath(QStringLiteral("dokumenty.xml"));
        ASSERT_TRUE(ZapisPrenosSDokumentmi(Prenos, Subory));
    }
    QString id(const QByteArray& iNazov) const { return idSuboru(Subory, iNazov); }
    // Builds "<command> DOKUMENTY <id> <transfer>", i.e. the first offered file of the named
    // record.
    TVystup prikaz(const char* iPrikaz, const QByteArray& iNazov) const
    {
        return spusti({QString::fromLatin1(iPrikaz), QStringLiteral("DOKUMENTY"), id(iNazov), Prenos});
    }

    static inline const TTestovaciPodpisovatel Podpisovatel{QStringLiteral("JUDr. Mária Exekútorová")};
    // A PDF with two lines of text. It is shared by the unsigned record, both signed ones, and the
    // tests that write it to disk.
    static inline const QByteArray Rozhodnutie = Pdf({"Uznesenie o vykonani exekucie", "Strana dva: trovy 120,50 EUR"});
    // Flips "S" to "s" in the first occurrence of "Strana dva" inside the signed container. This
    // changes one byte of the signed content while keeping the container's structure.
    static QByteArray zmeneny(QByteArray iP7m)
    {
        const qsizetype i = iP7m.indexOf("Strana dva");
        iP7m[i] = 's';
        return iP7m;
    }
    // The order of this list sets the record ids (see idSuboru). bomba.asice holds a mimetype
    // entry and bomba.bin. bomba.bin is built from an empty payload with qint64(300) << 20, i.e.
    // 314572800, as the last Zip argument; the expected message states a 256 MB limit.
    const TSubory Subory = {
        {"rozhodnutie.pdf", Rozhodnutie},
        {"balik.zip", Zip({{QStringLiteral("a.txt"), "prvý súbor"},
                           {QStringLiteral("b/c.txt"), "druhý"},
                           {QStringLiteral("b/d.zip"), Zip({{QStringLiteral("e.txt"), "vnorený"}})}})},
        {"podpisane.pdf.p7m", Podpisovatel.Podpis(Rozhodnutie)},
        {"zmenene.pdf.p7m", zmeneny(Podpisovatel.Podpis(Rozhodnutie))},
        {"zly.pdf", "%PDF-1.4\n1 0 obj << /Type /Catalog"},
        {"bomba.asice", Zip({{QStringLiteral("mimetype"), "application/vnd.etsi.asic-e+zip", false},
                             {QStringLiteral("bomba.bin"), {}, true, -1, false, false, qint64(300) << 20}})},
        {"sken.tif", velkyTiff()},
    };
    QTemporaryDir Dir;
    QString Prenos;
};

} // namespace

TEST_F(PrikazyDokumentov, TextPdfRovnakyAkoPdftotext)
{
    const TVystup v = prikaz("--text", "rozhodnutie.pdf");
    ASSERT_EQ(v.Stav, 0) << qPrintable(v.Err);
    const QString pdf = Dir.filePath(QStringLiteral("rozhodnutie.pdf"));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Rozhodnutie);
    f.close();
    // pdftotext writes to standard output when given "-" as the output file.
    const TVystup nezavisly = spusti({pdf, QStringLiteral("-")}, QStringLiteral("pdftotext"));
    ASSERT_EQ(nezavisly.Stav, 0);
    EXPECT_EQ(bezMedzier(v.Out), bezMedzier(nezavisly.Out));
    EXPECT_TRUE(v.Out.contains(QStringLiteral("Strana dva: trovy 120,50 EUR"))) << qPrintable(v.Out);
    // The second offered file does not exist: the record offers one.
    const TVystup druhy = spusti(
        {QStringLiteral("--text"), QStringLiteral("DOKUMENTY"), id("rozhodnutie.pdf"), QStringLiteral("2"), Prenos});
    EXPECT_EQ(druhy.Stav, 2);
    EXPECT_EQ(druhy.Err, QStringLiteral("Záznam ponúka 1 súborov, nie súbor č. 2.\n"));
}

TEST_F(PrikazyDokumentov, TextArchivuPoSuborochAkoZipfile)
{
    const TVystup v = prikaz("--text", "balik.zip");
    ASSERT_EQ(v.Stav, 0) << qPrintable(v.Err);
    // The paths python's own reader lists, in its order (folders aside), each with its text after it.
    const QString zip = Dir.filePath(QStringLiteral("balik.zip"));
    QFile f(zip);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Subory[1].second);
    f.close();
    const TVystup mena = spusti({QStringLiteral("-c"),
                                 QStringLiteral("import sys, zipfile\n"
                                                "for n in zipfile.ZipFile(sys.argv[1]).namelist(): print(n)"),
                                 zip},
                                QStringLiteral("python3"));
    ASSERT_EQ(mena.Stav, 0) << qPrintable(mena.Err);
    QStringList cesty;
    for (const QString& r : v.Out.split(u'\n'))
        if (r.startsWith(QStringLiteral("== ")) && !r.contains(QStringLiteral(".zip/"))) cesty << r.mid(3);
    EXPECT_EQ(cesty.join(u'\n') + u'\n', mena.Out);
    // Each file gets a "== path" header, followed by its text when it has any. The nested archive
    // gets a header of its own, and its entries follow under "b/d.zip/".
    EXPECT_EQ(v.Out,
              QStringLiteral("== a.txt\nprvý súbor\n== b/c.txt\ndruhý\n== b/d.zip\n== b/d.zip/e.txt\nvnorený\n"));
}

TEST_F(PrikazyDokumentov, PodpisyMenoCasAZmenenyObsah)
{
    const TVystup v = prikaz("--signatures", "podpisane.pdf.p7m");
    ASSERT_EQ(v.Stav, 0) << qPrintable(v.Err);
    // One line per signature with four tab-separated fields: the signer, the UTC time, what was
    // and was not checked, and whether the content matches. chopped(1) removes the final newline
    // first.
    const QStringList bunky = v.Out.chopped(1).split(u'\t');
    ASSERT_EQ(bunky.size(), 4) << qPrintable(v.Out);
    EXPECT_EQ(bunky[0], QStringLiteral("JUDr. Mária Exekútorová"));
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$")).match(bunky[1]).hasMatch())
        << qPrintable(bunky[1]);
    EXPECT_EQ(bunky[2],
              QStringLiteral("hodnota podpisu nad obsahom; nekontrolované: dôveryhodnosť certifikátu, odvolanie"));
    EXPECT_EQ(bunky[3], QStringLiteral("zhoduje sa"));
    const TVystup zmeneny = prikaz("--signatures", "zmenene.pdf.p7m");
    ASSERT_EQ(zmeneny.Stav, 0) << qPrintable(zmeneny.Err);
    // Changed content is still reported with status 0; only the last field changes.
    EXPECT_TRUE(zmeneny.Out.endsWith(QStringLiteral("\tnezhoduje sa\n"))) << qPrintable(zmeneny.Out);
    // The signed file's text is the PDF's, through the container.
    const TVystup text = prikaz("--text", "podpisane.pdf.p7m");
    // The header names the inner file, without the .p7m suffix.
    EXPECT_TRUE(text.Out.startsWith(QStringLiteral("== podpisane.pdf\n"))) << qPrintable(text.Out);
}

TEST_F(PrikazyDokumentov, PoskodeneANepriatelskeDokumentyKonciaSpravou)
{
    const struct {
        const char* Subor;
        int Stav;
        QString Out, Err;
    } pripady[] = {
        {"zly.pdf", 1, {}, QStringLiteral("Súbor sa nepodarilo zobraziť: Súbor nie je čitateľný dokument PDF.\n")},
        {"bomba.asice",
         0,
         QStringLiteral("== bomba.bin\nSúbor sa nepodarilo zobraziť: Súbor bomba.bin by po rozbalení prekročil "
                        "povolenú veľkosť (256 MB).\n"),
         {}},
        {"sken.tif",
         1,
         {},
         QStringLiteral(
             "Súbor sa nepodarilo zobraziť: Obrázok je príliš veľký na zobrazenie (20000 × 20000 bodov).\n")},
    };
    for (const auto& p : pripady) {
        const TVystup v = prikaz("--text", p.Subor);
        EXPECT_EQ(v.Stav, p.Stav) << p.Subor;
        EXPECT_EQ(v.Out, p.Out) << p.Subor;
        EXPECT_EQ(v.Err, p.Err) << p.Subor;
    }
}

TEST_F(PrikazyDokumentov, WorkerOdpovieNaPoziadavkuZoVstupu)
{
    // The hidden mode reads one request and answers it; anything else on its input is refused in words.
    const TVystup v = spusti({QStringLiteral("--nahlad-worker")}, QStringLiteral(KALDEN_VIEWER), "nezmysel");
    EXPECT_EQ(v.Stav, 0);
    EXPECT_FALSE(v.Out.isEmpty());
}

namespace {

// One file of every kind the generator writes as a document, from its sample: name suffix → bytes.
const std::map<QString, QByteArray>& generovaneSubory()
{
    // Built once per process, on first use. The generator's temporary directory disappears when
    // the lambda returns; only the bytes remain in the map. try_emplace keeps the first file for
    // each suffix. If the generator fails, the map is empty and the fixture's count check fails.
    static const std::map<QString, QByteArray> subory = [] {
        std::map<QString, QByteArray> v;
        QTemporaryDir dir;
        const QString prenos = dir.filePath(QStringLiteral("ukazka.xml"));
        if (spusti({QStringLiteral("--sample"), QStringLiteral("--output"), prenos}, QStringLiteral(KALDEN_GENERATOR))
                .Stav
            != 0)
            return v;
        TViewerData data;
        data.Nacitaj(prenos);
        const QStringList pripony = {QStringLiteral(".pdf.p7m"), QStringLiteral(".pdf"), QStringLiteral(".docx"),
                                     QStringLiteral(".tif"),     QStringLiteral(".eml"), QStringLiteral(".zip")};
        for (int i = 1; i <= data.PocetSuborov(); ++i) {
            const TViewerSubor* s = data.Subor(i);
            for (const QString& p : pripony)
                if (s->NazovSuboru.endsWith(p)) {
                    v.try_emplace(p, s->Data());
                    break;
                }
        }
        return v;
    }();
    return subory;
}

// The generator's documents in a small transfer of their own, a signed one also with one byte of its
// content changed.
class GenerovaneDokumenty : public ::testing::Test {
protected:
    void SetUp() override
    {
        // std::map iterates in key order (".docx", ".eml", ".pdf", ".pdf.p7m", ".tif", ".zip"). So
        // generovany.docx becomes record 2 and the added zmeneny.pdf.p7m becomes record 8.
        for (const auto& [pripona, obsah] : generovaneSubory()) Subory.append({"generovany" + pripona.toUtf8(), obsah});
        ASSERT_EQ(Subory.size(), 6) << "the sample lacks a kind";
        QByteArray zmeneny = subor("generovany.pdf.p7m");
        const qsizetype i = zmeneny.indexOf("S pozdravom");
        // ASSERT_GT rejects -1, i.e. a signed sample without the text, before the byte is changed.
        ASSERT_GT(i, 0);
        zmeneny[i] = 's';
        Subory.append({"zmeneny.pdf.p7m", zmeneny});
        Prenos = Dir.filePath(QStringLiteral("generovane.xml"));
        ASSERT_TRUE(ZapisPrenosSDokumentmi(Prenos, Subory));
    }
    // Returns an empty array when no file has that name.
    QByteArray subor(const QByteArray& iNazov) const
    {
        for (const auto& [nazov, obsah] : Subory)
            if (nazov == iNazov) return obsah;
        return {};
    }
    // The file written beside the transfer, for the independent readers.
    QString naDisk(const QByteArray& iNazov) const
    {
        const QString cesta = Dir.filePath(QString::fromUtf8(iNazov));
        QFile f(cesta);
        if (f.open(QIODevice::WriteOnly)) f.write(subor(iNazov));
        return cesta;
    }
    TVystup prikaz(const char* iPrikaz, const QByteArray& iNazov) const
    {
        return spusti({QString::fromLatin1(iPrikaz), QStringLiteral("DOKUMENTY"), idSuboru(Subory, iNazov), Prenos});
    }
    // Runs the helper script with the kind of document and the path as its two arguments.
    static TVystup citajPythonom(const char* iDruh, const QString& iCesta)
    {
        return spusti({QStringLiteral(KALDEN_TEST_TOOLS "/citaj_dokument.py"), QLatin1String(iDruh), iCesta},
                      QStringLiteral("python3"));
    }

    QTemporaryDir Dir;
    QString Prenos;
    TSubory Subory;
};

} // namespace

TEST_F(GenerovaneDokumenty, TextAkoNezavisleCitace)
{
    // BezMedzier compares text without whitespace. Riadky compares stdout exactly. Cesty compares
    // the "== " header paths with the archive's name list. Obsahuje requires each line of the
    // independent output to occur, followed by a newline, in the program's output.
    enum TPorovnanie { BezMedzier, Riadky, Cesty, Obsahuje };
    const struct {
        const char* Subor;
        QString Program;
        QStringList Argumenty; // the file's path follows them
        TPorovnanie Porovnanie;
    } pripady[] = {
        {"generovany.pdf", QStringLiteral("pdftotext"), {QStringLiteral("-layout")}, BezMedzier},
        {"generovany.docx",
         QStringLiteral("python3"),
         {QStringLiteral(KALDEN_TEST_TOOLS "/citaj_dokument.py"), QStringLiteral("docx")},
         Riadky},
        {"generovany.zip",
         QStringLiteral("python3"),
         {QStringLiteral("-c"),
          QStringLiteral("import sys, zipfile\nfor n in zipfile.ZipFile(sys.argv[1]).namelist(): print(n)")},
         Cesty},
        {"generovany.eml",
         QStringLiteral("python3"),
         {QStringLiteral(KALDEN_TEST_TOOLS "/citaj_dokument.py"), QStringLiteral("eml")},
         Obsahuje},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Subor);
        const TVystup v = prikaz("--text", p.Subor);
        ASSERT_EQ(v.Stav, 0) << qPrintable(v.Err);
        QStringList argumenty = p.Argumenty;
        argumenty << naDisk(p.Subor);
        // pdftotext needs "-" after the input path to write to stdout.
        if (p.Program == u"pdftotext") argumenty << QStringLiteral("-");
        const TVystup nezavisly = spusti(argumenty, p.Program);
        ASSERT_EQ(nezavisly.Stav, 0) << qPrintable(nezavisly.Err);
        // An empty independent reading would let the Obsahuje case pass without checking anything.
        ASSERT_FALSE(nezavisly.Out.trimmed().isEmpty());
        switch (p.Porovnanie) {
        case BezMedzier: EXPECT_EQ(bezMedzier(v.Out), bezMedzier(nezavisly.Out)); break;
        case Riadky: EXPECT_EQ(v.Out, nezavisly.Out); break;
        case Cesty: {
            QStringList cesty;
            for (const QString& r : v.Out.split(u'\n'))
                if (r.startsWith(QStringLiteral("== "))) cesty << r.mid(3);
            EXPECT_EQ(cesty.join(u'\n') + u'\n', nezavisly.Out) << qPrintable(v.Out);
            break;
        }
        case Obsahuje:
            // The subject and the attachments' names, each on a line of its own.
            for (const QString& r : nezavisly.Out.trimmed().split(u'\n'))
                EXPECT_TRUE(v.Out.contains(r + u'\n')) << qPrintable(r) << '\n' << qPrintable(v.Out);
            break;
        }
    }
}

TEST_F(GenerovaneDokumenty, PodpisAkoOpensslAZmenenyBajt)
{
    // The signer's name and the signing time as openssl reads them from the container.
    const QString p7m = naDisk("generovany.pdf.p7m"), pem = Dir.filePath(QStringLiteral("podpisovatel.pem"));
    // -noverify checks the signature value without checking the certificate chain. -signer writes
    // the signer's certificate to the PEM file that the x509 call below reads.
    const TVystup overenie =
        spusti({QStringLiteral("cms"), QStringLiteral("-verify"), QStringLiteral("-noverify"),
                QStringLiteral("-binary"), QStringLiteral("-inform"), QStringLiteral("DER"), QStringLiteral("-in"), p7m,
                QStringLiteral("-signer"), pem, QStringLiteral("-out"), Dir.filePath(QStringLiteral("obsah.pdf"))},
               QStringLiteral("openssl"));
    ASSERT_EQ(overenie.Stav, 0) << qPrintable(overenie.Err);
    const TVystup subjekt =
        spusti({QStringLiteral("x509"), QStringLiteral("-in"), pem, QStringLiteral("-noout"),
                QStringLiteral("-subject"), QStringLiteral("-nameopt"), QStringLiteral("utf8,sep_multiline,sname")},
               QStringLiteral("openssl"));
    const QRegularExpressionMatch cn =
        QRegularExpression(QStringLiteral("^\\s*CN=(.*)$"), QRegularExpression::MultilineOption).match(subjekt.Out);
    ASSERT_TRUE(cn.hasMatch()) << qPrintable(subjekt.Out);
    const TVystup vypis = spusti({QStringLiteral("cms"), QStringLiteral("-cmsout"), QStringLiteral("-print"),
                                  QStringLiteral("-inform"), QStringLiteral("DER"), QStringLiteral("-in"), p7m},
                                 QStringLiteral("openssl"));
    const QRegularExpressionMatch cas =
        QRegularExpression(QStringLiteral("signingTime[^\\n]*\\n[^\\n]*\\n\\s*UTCTIME:(.*) GMT")).match(vypis.Out);
    ASSERT_TRUE(cas.hasMatch()) << qPrintable(vypis.Out);
    const QDateTime casPodpisu =
        QLocale::c().toDateTime(cas.captured(1).simplified(), QStringLiteral("MMM d HH:mm:ss yyyy"));
    ASSERT_TRUE(casPodpisu.isValid()) << qPrintable(cas.captured(1));

    const TVystup v = prikaz("--signatures", "generovany.pdf.p7m");
    ASSERT_EQ(v.Stav, 0) << qPrintable(v.Err);
    // The parsed time is written back in the same fields with a literal Z, so the time is
    // reformatted, not converted.
    EXPECT_EQ(v.Out, cn.captured(1) + u'\t' + casPodpisu.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + u'Z'
                         + QStringLiteral("\thodnota podpisu nad obsahom; nekontrolované: dôveryhodnosť certifikátu, "
                                          "odvolanie\tzhoduje sa\n"));
    const TVystup zmeneny = prikaz("--signatures", "zmeneny.pdf.p7m");
    ASSERT_EQ(zmeneny.Stav, 0) << qPrintable(zmeneny.Err);
    EXPECT_TRUE(zmeneny.Out.startsWith(cn.captured(1) + u'\t')) << qPrintable(zmeneny.Out);
    EXPECT_TRUE(zmeneny.Out.endsWith(QStringLiteral("\tnezhoduje sa\n"))) << qPrintable(zmeneny.Out);
}

TEST_F(GenerovaneDokumenty, TiffMaVsetkyStrany)
{
    // The independent reader reports the page count. At least two pages are needed for the
    // comparison of pages 0 and 1.
    const TVystup pocet = citajPythonom("tiff", naDisk("generovany.tif"));
    ASSERT_EQ(pocet.Stav, 0) << qPrintable(pocet.Err);
    const int strany = pocet.Out.trimmed().toInt();
    ASSERT_GE(strany, 2);
    // Through the worker process, as the window asks.
    TProcesNahladu worker(QStringLiteral(KALDEN_VIEWER), {QLatin1String(VolbaWorkera)});
    TPoziadavkaNahladu p;
    p.Nazov = QStringLiteral("generovany.tif");
    p.Data = subor("generovany.tif");
    EXPECT_EQ(CitajOdpoved(worker.Spusti(ZapisPoziadavku(p))).Obsah.Stran, strany);
    // Pages are numbered from 0. Each page comes back as an image. Asking for page number strany,
    // one past the last page, must make CitajOdpoved throw EDokument.
    p.Operacia = TPoziadavkaNahladu::opStrana;
    QList<QImage> obrazy;
    for (p.Strana = 0; p.Strana < strany; ++p.Strana) {
        obrazy.append(CitajOdpoved(worker.Spusti(ZapisPoziadavku(p))).Obraz);
        EXPECT_FALSE(obrazy.last().isNull()) << p.Strana;
    }
    EXPECT_NE(obrazy[0], obrazy[1]);
    p.Strana = strany;
    EXPECT_THROW(CitajOdpoved(worker.Spusti(ZapisPoziadavku(p))), EDokument);
}

// --search-documents finds exactly the records whose file's --text holds the text (case and
// diacritics ignored), each hit with its inner file, its page and its snippet.
TEST_F(PrikazyDokumentov, HladanieVDokumentochAkoText)
{
    QMap<QString, QString> texty; // record -> its file's --text, normalised
    // The expected hits come from each record's own --text output, normalised the same way as the
    // search term.
    for (const auto& [nazov, obsah] : Subory) texty[id(nazov)] = NormalizujText(prikaz("--text", nazov).Out);
    for (const char* hladany : {"Uznesenie", "TROVY 120", "druhy", "vnorený", "prvý súbor", "nikde"}) {
        const QString h = QString::fromUtf8(hladany);
        const TVystup v = spusti({QStringLiteral("--search-documents"), h, Prenos});
        ASSERT_EQ(v.Stav, 0) << qPrintable(v.Err);
        QStringList najdene, ocakavane;
        // Every hit line has five fields: table, record id, inner file, page and snippet. A record
        // with several hits is counted once.
        for (const QString& r : v.Out.split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList b = r.split(u'\t');
            ASSERT_EQ(b.size(), 5) << qPrintable(r);
            EXPECT_EQ(b[0], QStringLiteral("DOKUMENTY"));
            if (!najdene.contains(b[1])) najdene << b[1];
        }
        for (auto i = texty.cbegin(); i != texty.cend(); ++i)
            if (i.value().contains(NormalizujText(h))) ocakavane << i.key();
        najdene.sort();
        ocakavane.sort();
        EXPECT_EQ(najdene, ocakavane) << hladany << '\n' << qPrintable(v.Out);
    }
    const TVystup v = spusti({QStringLiteral("--search-documents"), QStringLiteral("uznesenie"), Prenos});
    // The hit is marked with » «. The two signed records report the inner PDF's name, and each hit
    // is on page 1. The unreadable files are reported on stderr while the status stays 0.
    EXPECT_EQ(v.Out, QStringLiteral("DOKUMENTY\t2\trozhodnutie.pdf\t1\t»Uznesenie« o vykonani exekucie\n"
                                    "DOKUMENTY\t4\tpodpisane.pdf\t1\t»Uznesenie« o vykonani exekucie\n"
                                    "DOKUMENTY\t5\tzmenene.pdf\t1\t»Uznesenie« o vykonani exekucie\n"));
    EXPECT_EQ(v.Err, QStringLiteral("Súbor zly.pdf sa nepodarilo prehľadať: Súbor nie je čitateľný dokument PDF.\n"
                                    "Súbor sken.tif sa nepodarilo prehľadať: Obrázok je príliš veľký na zobrazenie "
                                    "(20000 × 20000 bodov).\n"));
}

TEST_F(PrikazyDokumentov, DavkovyWorkerOdpovieNaViacPoziadaviek)
{
    // Two requests, each length-prefixed; both answered, then the worker ends with its input.
    TPoziadavkaNahladu p;
    p.Operacia = TPoziadavkaNahladu::opCasti;
    p.Nazov = QStringLiteral("rozhodnutie.pdf");
    p.Data = Rozhodnutie;
    QByteArray vstup;
    // Each frame is an 8-byte little-endian length followed by the bytes; "nezmysel" gives a
    // length of 8. Closing the input is what lets the worker end.
    for (const QByteArray& r : {ZapisPoziadavku(p), QByteArray("nezmysel")}) {
        QByteArray h(8, '\0');
        qToLittleEndian<quint64>(quint64(r.size()), h.data());
        vstup += h + r;
    }
    QProcess w;
    w.start(QStringLiteral(KALDEN_VIEWER), {QStringLiteral("--nahlad-worker-davka")});
    ASSERT_TRUE(w.waitForStarted());
    w.write(vstup);
    w.closeWriteChannel();
    ASSERT_TRUE(w.waitForFinished(60000));
    EXPECT_EQ(w.exitCode(), 0);
    const QByteArray out = w.readAllStandardOutput();
    ASSERT_GE(out.size(), 8);
    const qint64 prva = qint64(qFromLittleEndian<quint64>(out.constData()));
    const TOdpovedNahladu o = CitajOdpoved(out.mid(8, prva));
    // Two parts, one per PDF page. Casti[1] is the second part, with Strana 1, and holds the
    // second page's text.
    ASSERT_EQ(o.Casti.size(), 2);
    EXPECT_EQ(o.Casti[1].Strana, 1);
    EXPECT_TRUE(o.Casti[1].Text.contains(QStringLiteral("trovy 120,50 EUR"))) << qPrintable(o.Casti[1].Text);
    const QByteArray zvysok = out.mid(8 + prva);
    ASSERT_GE(zvysok.size(), 8);
    // The rest of the output must be exactly one more frame. Its body is the answer to the
    // malformed request, which CitajOdpoved turns into EDokument.
    EXPECT_EQ(qint64(qFromLittleEndian<quint64>(zvysok.constData())), zvysok.size() - 8);
    EXPECT_THROW(CitajOdpoved(zvysok.mid(8)), EDokument);
}

TEST_F(PrikazyDokumentov, SnimkaNahladuPoPrvejOdpovediWorkera)
{
    // The window drawn once the real worker answered: a page fills the middle with white, while a message
    // ("Načítavam…", an error) leaves the window's grey.
    const auto biela = [](const QImage& iObraz) {
        // Samples every fourth pixel in both directions. An 800 × 600 image gives 200 × 150 =
        // 30000 samples. The result is the fraction of samples that are pure white.
        qint64 bielych = 0;
        for (int y = 0; y < iObraz.height(); y += 4)
            for (int x = 0; x < iObraz.width(); x += 4) bielych += iObraz.pixel(x, y) == qRgb(255, 255, 255);
        return double(bielych) / ((iObraz.height() / 4) * (iObraz.width() / 4));
    };
    const struct {
        const char* Subor;
        bool Strana;
    } pripady[] = {{"rozhodnutie.pdf", true}, {"zly.pdf", false}};
    for (const auto& p : pripady) {
        const QString png = Dir.filePath(QStringLiteral("nahlad.png"));
        // Removing the old image first means a file left by the previous case cannot satisfy this
        // case.
        QFile::remove(png);
        const TVystup v = spusti({QStringLiteral("--snapshot"), png, QStringLiteral("--preview"),
                                  QStringLiteral("DOKUMENTY"), id(p.Subor), Prenos});
        ASSERT_EQ(v.Stav, 0) << p.Subor << qPrintable(v.Err);
        const QImage obraz(png);
        ASSERT_FALSE(obraz.isNull()) << p.Subor;
        if (p.Strana) {
            EXPECT_GT(biela(obraz), 0.5) << p.Subor;
        } else {
            EXPECT_LT(biela(obraz), 0.2) << p.Subor;
        }
    }
    // N as --text takes it; beyond the record's files: 2.
    const TVystup druhy =
        spusti({QStringLiteral("--snapshot"), Dir.filePath(QStringLiteral("n.png")), QStringLiteral("--preview"),
                QStringLiteral("DOKUMENTY"), id("rozhodnutie.pdf"), QStringLiteral("2"), Prenos});
    // File number 2 of a one-file record is refused with status 2 and the same message as --text.
    EXPECT_EQ(druhy.Stav, 2);
    EXPECT_EQ(druhy.Err, QStringLiteral("Záznam ponúka 1 súborov, nie súbor č. 2.\n"));
    const TVystup bezSnimky =
        spusti({QStringLiteral("--preview"), QStringLiteral("DOKUMENTY"), id("rozhodnutie.pdf"), Prenos});
    // --preview without --snapshot is a usage error with status 2.
    EXPECT_EQ(bezSnimky.Stav, 2);
    EXPECT_TRUE(bezSnimky.Err.contains(QStringLiteral("Voľba --preview patrí k príkazu --snapshot.")))
        << qPrintable(bezSnimky.Err);
}
