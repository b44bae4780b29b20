/*
 * Tests the payload path of a transfer: Base64 decoding that skips bytes outside the alphabet,
 * lowercase SHA-256 hex, gzip inflation with an optional declared size and memory limit, and
 * DekodujSubor, which reads one payload element from a TPrenosXmlReader and checks its
 * compression, size and digest. The anonymous-namespace helpers build elements (prvok, zalamane)
 * and make repeatable content (vzorka). They also turn EZlibError, EPrenosCitac and
 * ENedostatokPamate into message strings, so each test can hold its cases in a table and compare
 * exact text. dekoduj wraps every element in an outer R element so that reader position can be
 * checked after decoding.
 */
#include "pomocky/komprimacia.h"
#include "transfer/base64.h"
#include "transfer/gzip.h"
#include "transfer/prenos_subor.h"
#include "transfer/sha256.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <random>

namespace {

using komprimacia::gzip;
using komprimacia::skomprimuj;

// Built as the int 1 << 20 (1048576), then widened to qint64. The tests also treat it as the size
// of one inflation output step.
constexpr qint64 MiB = 1 << 20;

// Deterministic content that compresses somewhat: runs of text between random bytes.
QByteArray vzorka(qsizetype iDlzka)
{
    // The fixed seed gives the same bytes on every run, so a failure reproduces. One draw chooses
    // text or a byte, and a byte costs a second draw. Appending the whole multi-byte UTF-8 phrase
    // can overshoot iDlzka, which is why the result is truncated, possibly mid-character.
    std::mt19937 generator(1234);
    QByteArray data;
    data.reserve(iDlzka);
    while (data.size() < iDlzka) {
        if (generator() % 2) data += "Exekučný príkaz č. 12/2024, ";
        else data += char(generator());
    }
    data.truncate(iDlzka);
    return data;
}

// Returns the zlib message, or the "bez chyby" marker when nothing was thrown. Any other exception
// type escapes and fails the test.
QString chybaRozbalenia(const QByteArray& iData, qint64 iVelkost)
{
    try {
        RozbalGzip(iData, iVelkost);
    } catch (const EZlibError& e) {
        return e.Message();
    }
    return QStringLiteral("bez chyby");
}

// A document <R><Dokument ...>...</Dokument></R>, read up to the payload's start tag, decoded; the
// reader must then stand after the payload's end tag.
TPrenosSubor dekoduj(const QByteArray& iPrvok)
{
    // The first two Dalsi calls reach the start tags of R and then Dokument. After decoding, the
    // next token must be R's end tag, which shows that DekodujSubor consumed exactly its own
    // element. These are EXPECTs rather than ASSERTs, so a misplaced reader is reported but
    // decoding still runs.
    QBuffer b;
    b.setData("<R>" + iPrvok + "</R>");
    b.open(QIODevice::ReadOnly);
    TPrenosXmlReader r(&b);
    EXPECT_EQ(r.Dalsi(), xuZaciatok);
    EXPECT_EQ(r.Dalsi(), xuZaciatok);
    TPrenosSubor subor = DekodujSubor(r, QStringLiteral("Dokument"));
    EXPECT_EQ(r.Dalsi(), xuKoniec);
    EXPECT_EQ(r.Nazov(), QStringLiteral("R"));
    return subor;
}

// The "EZlibError: " prefix separates inflation failures from reader failures in the
// expected-message tables.
QString chybaDekodovania(const QByteArray& iPrvok)
{
    try {
        dekoduj(iPrvok);
    } catch (const EPrenosCitac& e) {
        return e.Message();
    } catch (const EZlibError& e) {
        return QStringLiteral("EZlibError: ") + e.Message();
    }
    return QStringLiteral("bez chyby");
}

// The Base64 is written unbroken. An empty iAtributy yields "<Dokument >" with a space before the
// bracket.
QByteArray prvok(const QByteArray& iAtributy, const QByteArray& iData)
{
    return "<Dokument " + iAtributy + ">" + iData.toBase64() + "</Dokument>";
}

// Every chunk, the last included, gets a line ending. With a width that is not a multiple of 4,
// such as 73 or 1, four-character groups are split across lines.
QByteArray zalamane(const QByteArray& iBase64, int iSirka, const char* iKoniecRiadku)
{
    QByteArray vysledok;
    for (qsizetype i = 0; i < iBase64.size(); i += iSirka) vysledok += iBase64.mid(i, iSirka) + iKoniecRiadku;
    return vysledok;
}

} // namespace

// Every byte outside the alphabet is skipped, '=' included. A trailing group of 3 or 2 characters
// gives 2 or 1 bytes; a single leftover character gives none. Worked case: "++++" is four values
// of 62 (111110), which concatenate to 111110111110111110111110, i.e. FB EF BE.
TEST(Base64, PreskakujeZnakyMimoAbecedyANeuplnaSkupinaDavaCeleBajty)
{
    const struct {
        const char* text;
        QByteArray ocakavane;
    } pripady[] = {
        {"", ""},
        {"TWFu", "Man"},
        {"TWE=", "Ma"},
        {"TQ==", "M"},
        {"TWE", "Ma"},        // incomplete final group of 3: two bytes
        {"TQ", "M"},          // of 2: one byte
        {"TWFuT", "Man"},     // a lone character carries no whole byte
        {"=T=W=F=u=", "Man"}, // "=" anywhere is skipped, not an end
        {" T W\r\nF\tu ", "Man"},
        {"TW*Fu#!", "Man"},
        {"////", "\xFF\xFF\xFF"},
        {"++++", "\xFB\xEF\xBE"},
        {"\xC3\xA1TWFu", "Man"}, // non-ASCII bytes are skipped too
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.text);
        EXPECT_EQ(DekodujBase64(p.text), p.ocakavane);
    }
}

TEST(Base64, ZalomenyTextJeRovnakyAkoNezalomeny)
{
    // Line widths that keep whole groups (76, 64) and ones that split them (73, 1).
    const QByteArray data = vzorka(100000);
    const QByteArray text = data.toBase64();
    EXPECT_EQ(DekodujBase64(text.toStdString()), data);
    for (const int sirka : {76, 64, 73, 1}) {
        for (const char* koniec : {"\n", "\r\n"}) {
            SCOPED_TRACE(sirka);
            EXPECT_EQ(DekodujBase64(zalamane(text, sirka, koniec).toStdString()), data);
        }
    }
}

// Digests are compared as exact lowercase strings.
TEST(Sha256, MaleHexadecimalneCifry)
{
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// Each length is inflated both with its true size and with -1 (size unknown); length 0 covers an
// empty stream.
TEST(Gzip, RozbaliZnamuAjNeznamuVelkost)
{
    // 1 MiB exactly ends an output step right at the end of the stream.
    for (const qsizetype dlzka : {qsizetype(0), qsizetype(1), qsizetype(MiB), qsizetype(3 * MiB + 17)}) {
        const QByteArray data = vzorka(dlzka);
        const QByteArray gz = skomprimuj(data);
        SCOPED_TRACE(dlzka);
        EXPECT_EQ(RozbalGzip(gz, dlzka), data);
        EXPECT_EQ(RozbalGzip(gz, -1), data);
    }
}

TEST(Gzip, InaDeklarovanaVelkostVratiSkutocnyVysledokAleniePrilisVela)
{
    const QByteArray data = vzorka(3 * MiB);
    const QByteArray gz = skomprimuj(data);
    EXPECT_EQ(RozbalGzip(gz, 3 * MiB + 5), data);    // smaller than declared: all of it
    // A declared size of 1000 against 3 MiB of output stops after the first step that passes 1000.
    // The result is therefore longer than 1000, at most 1000 + MiB, and a prefix of the data.
    const QByteArray kratsie = RozbalGzip(gz, 1000); // larger: stops after the first step past it
    EXPECT_GT(kratsie.size(), 1000);
    EXPECT_LE(kratsie.size(), 1000 + MiB);
    EXPECT_EQ(kratsie, data.left(kratsie.size()));
    // A declared size no deflate stream could reach is not taken as a buffer size.
    EXPECT_EQ(RozbalGzip(gz, qint64(1) << 50), data);
}

TEST(Gzip, OdmietnutyPrudNesieTextKniznice)
{
    const QByteArray data = vzorka(200000);
    const QByteArray gz = skomprimuj(data);
    QByteArray zlaCrc = gz;
    // A gzip trailer holds CRC32 in the last 8 to 5 bytes and ISIZE in the last 4. Flipping the
    // low bit of the first byte of each field corrupts only that field.
    zlaCrc[zlaCrc.size() - 8] = char(zlaCrc[zlaCrc.size() - 8] ^ 1);
    QByteArray zlaDlzka = gz;
    zlaDlzka[zlaDlzka.size() - 4] = char(zlaDlzka[zlaDlzka.size() - 4] ^ 1);
    const struct {
        const char* nazov;
        QByteArray vstup;
        const char* sprava;
    } pripady[] = {
        {"zlib", skomprimuj(data, MAX_WBITS), "incorrect header check"},
        {"raw deflate", skomprimuj(data, -MAX_WBITS), "incorrect header check"},
        {"CRC", zlaCrc, "incorrect data check"},
        {"ISIZE", zlaDlzka, "incorrect length check"},
        {"skrátený", gz.left(gz.size() - 10), "neúplné gzip údaje"},
        {"prázdny", QByteArray(), "neúplné gzip údaje"},
        {"údaje za koncom", gz + "xyz", "za gzip údajmi nasledujú ďalšie bajty"},
    };
    // Each malformed input is tried with both the known size and -1, and the message must be the
    // same either way.
    for (const auto& p : pripady) {
        for (const qint64 velkost : {qint64(data.size()), qint64(-1)}) {
            SCOPED_TRACE(std::string(p.nazov) + " / " + std::to_string(velkost));
            EXPECT_EQ(chybaRozbalenia(p.vstup, velkost),
                      QStringLiteral("Chyba dekompresie (zlib): ") + QString::fromUtf8(p.sprava));
        }
    }
}

// Cases cover the accepted forms. A missing kompresia means uncompressed, and a velkost that is
// not a non-negative number ("abc", "-5") is ignored. The digest matches in either letter case and
// is taken over the decompressed bytes. Base64 broken by CRLF after the start tag decodes too.
TEST(DekodujSubor, PrijmeSpravnyObsah)
{
    const QByteArray data = "Exekučný príkaz";
    const QByteArray velkost = "velkost=\"" + QByteArray::number(data.size()) + "\"";
    const QByteArray sha = Sha256Hex(data);
    const QByteArray gz = skomprimuj(data);
    // 20 copies of data are Base64-encoded in 76-character CRLF lines, and the element declares
    // their combined size.
    const QByteArray text76 = zalamane(data.repeated(20).toBase64(), 76, "\r\n");
    const struct {
        const char* nazov;
        QByteArray prvok;
        QByteArray ocakavane;
    } pripady[] = {
        {"bez atribútov", "<Dokument/>", ""},
        {"prázdny s veľkosťou 0", "<Dokument velkost=\"0\"></Dokument>", ""},
        {"bez kompresie", prvok("", data), data},
        {"ziadna", prvok("kompresia=\"ziadna\" " + velkost, data), data},
        {"veľkosť nie je číslo", prvok("velkost=\"abc\"", data), data},
        {"záporná veľkosť", prvok("velkost=\"-5\"", data), data},
        {"odtlačok veľkými písmenami", prvok("sha256=\"" + sha.toUpper() + "\"", data), data},
        {"gzip", prvok("kompresia=\"gzip\" " + velkost + " sha256=\"" + sha + "\"", gz), data},
        {"gzip bez veľkosti", prvok("kompresia=\"gzip\"", gz), data},
        {"zalomený text",
         "<Dokument velkost=\"" + QByteArray::number(data.size() * 20) + "\">\r\n" + text76 + "</Dokument>",
         data.repeated(20)},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazov);
        EXPECT_EQ(dekoduj(p.prvok).Data, p.ocakavane);
    }
}

TEST(DekodujSubor, NazovAMimeZAtributov)
{
    // The uppercase NAZOVSUBORU here and nazovSuboru later are both read as the file name.
    // Backslashes pass through unchanged.
    const TPrenosSubor s =
        dekoduj("<Dokument NAZOVSUBORU=\"C:\\scan\\zmluva.pdf\" mime=\"application/pdf\">JVBERg==</Dokument>");
    EXPECT_EQ(s.Data, "%PDF");
    EXPECT_EQ(s.NazovSuboru, QStringLiteral("C:\\scan\\zmluva.pdf"));
    EXPECT_EQ(s.Mime, QStringLiteral("application/pdf"));

    const TPrenosSubor prazdny = dekoduj("<Dokument/>");
    EXPECT_TRUE(prazdny.NazovSuboru.isEmpty());
    EXPECT_TRUE(prazdny.Mime.isEmpty());
}

// kompresia is matched exactly, so "GZIP" is rejected. A size mismatch reports the actual byte
// count (9) next to the declared one. Even the unreachable 10^15 inflates to 9 bytes and fails the
// size check rather than an allocation. A trailing space spoils the digest, and a digest of the
// gzip bytes is rejected.
TEST(DekodujSubor, ChybyMajuPresneSpravy)
{
    const QByteArray data = "123456789";
    const QByteArray gz = skomprimuj(data);
    const QByteArray sha = Sha256Hex(data);
    const struct {
        const char* nazov;
        QByteArray prvok;
        const char* sprava;
    } pripady[] = {
        {"vnorený element", "<Dokument>QUJD<X/></Dokument>", "Element Dokument má obsahovať len binárne údaje."},
        {"GZIP veľkými", prvok("kompresia=\"GZIP\"", gz), "Nepodporovaná kompresia \"GZIP\" v elemente Dokument."},
        {"iná kompresia", prvok("kompresia=\"zip\"", data), "Nepodporovaná kompresia \"zip\" v elemente Dokument."},
        {"menej bajtov", prvok("velkost=\"10\"", data),
         "Súbor v elemente Dokument má inú veľkosť (9), než uvádza XML (10)."},
        {"nemožná veľkosť", prvok("kompresia=\"gzip\" velkost=\"1000000000000000\"", gz),
         "Súbor v elemente Dokument má inú veľkosť (9), než uvádza XML (1000000000000000)."},
        {"odtlačok s medzerou", prvok("sha256=\"" + sha + " \"", data),
         "Súbor v elemente Dokument je poškodený (nesedí SHA-256)."},
        {"odtlačok komprimovaných bajtov", prvok("kompresia=\"gzip\" sha256=\"" + Sha256Hex(gz) + "\"", gz),
         "Súbor v elemente Dokument je poškodený (nesedí SHA-256)."},
        {"zlib namiesto gzip", prvok("kompresia=\"gzip\"", skomprimuj(data, MAX_WBITS)),
         "EZlibError: Chyba dekompresie (zlib): incorrect header check"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazov);
        EXPECT_EQ(chybaDekodovania(p.prvok), QString::fromUtf8(p.sprava));
    }
}

// Worked: the declared size is 100, so inflation stops after the first step and the size check
// sees 1048576 bytes instead of 64 MiB. The ASSERT confirms that the input really is small.
TEST(DekodujSubor, GzipBombaSMalouVelkostouSaZastaviPoPrvomKroku)
{
    // 64 MiB of zeros in about 64 kB; inflating stops at the first 1 MiB step, which the message reports.
    const QByteArray bomba = skomprimuj({}, 16 + MAX_WBITS, 64 * MiB);
    ASSERT_LT(bomba.size(), 100000);
    EXPECT_EQ(chybaDekodovania(prvok("kompresia=\"gzip\" velkost=\"100\"", bomba)),
              QStringLiteral("Súbor v elemente Dokument má inú veľkosť (1048576), než uvádza XML (100)."));
}

TEST(Gzip, StropPamateZastaviVystupSVelkostouKtoruNedostal)
{
    const QByteArray data = vzorka(3 * MiB);
    const QByteArray gz = skomprimuj(data);
    // Exactly the limit fits; a byte less does not, and the stream stops right past the limit.
    EXPECT_EQ(RozbalGzip(gz, -1, 3 * MiB), data);
    EXPECT_EQ(RozbalGzip(gz, 3 * MiB, 3 * MiB), data);
    // With a limit of 2 MiB + 5, ENedostatokPamate reports 2 MiB + 6, one byte past the limit.
    // This holds both with size unknown and with the true size declared.
    for (const qint64 velkost : {qint64(-1), qint64(3 * MiB)}) {
        SCOPED_TRACE(velkost);
        qint64 bajtov = -1;
        try {
            RozbalGzip(gz, velkost, 2 * MiB + 5);
        } catch (const ENedostatokPamate& e) {
            bajtov = e.Bajtov;
        }
        EXPECT_EQ(bajtov, 2 * MiB + 6);
    }
    // A declared size past the limit is never a reason to reserve it: the stream decides, and a smaller
    // one comes out whole for the size check to report.
    EXPECT_EQ(RozbalGzip(gz, 3 * MiB * 1000, 4 * MiB), data);
}

// The third argument to DekodujSubor is the memory limit. The message names the file from
// nazovSuboru, or uses the element name when that attribute is absent. A gzip bomb stops at MiB +
// 1 (1048577) bytes, even when its true size of 8388608 is declared. Uncompressed content of 5000
// bytes exceeds a limit of 4999.
TEST(DekodujSubor, ObsahNadStropPamateKonciSpravouSNazvomSuboru)
{
    const QByteArray bomba = skomprimuj({}, 16 + MAX_WBITS, 8 * MiB);
    const QByteArray data = vzorka(5000);
    const struct {
        const char* nazov;
        QByteArray prvok;
        qint64 strop;
        const char* sprava;
    } pripady[] = {
        {"gzip bez veľkosti",
         "<Dokument nazovSuboru=\"bomba.bin\" kompresia=\"gzip\">" + bomba.toBase64() + "</Dokument>", MiB,
         "Nedostatok pamäte pri rozbaľovaní súboru bomba.bin (1048577 bajtov)."},
        {"gzip s pravdivou veľkosťou",
         "<Dokument kompresia=\"gzip\" velkost=\"8388608\">" + bomba.toBase64() + "</Dokument>", MiB,
         "Nedostatok pamäte pri rozbaľovaní súboru Dokument (1048577 bajtov)."},
        {"bez kompresie", prvok("nazovSuboru=\"a.txt\"", data), 4999,
         "Nedostatok pamäte pri rozbaľovaní súboru a.txt (5000 bajtov)."},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazov);
        // This repeats dekoduj's setup so a limit can be passed. The reader is not checked after
        // the throw.
        QBuffer b;
        b.setData("<R>" + p.prvok + "</R>");
        b.open(QIODevice::ReadOnly);
        TPrenosXmlReader r(&b);
        ASSERT_EQ(r.Dalsi(), xuZaciatok);
        ASSERT_EQ(r.Dalsi(), xuZaciatok);
        QString sprava;
        try {
            DekodujSubor(r, QStringLiteral("Dokument"), p.strop);
        } catch (const ENedostatokPamate& e) {
            sprava = e.Message();
        }
        EXPECT_EQ(sprava, QString::fromUtf8(p.sprava));
    }
    // Within the limit nothing changes.
    EXPECT_EQ(dekoduj(prvok("", data)).Data, data);
}
