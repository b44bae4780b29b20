/*
 * Reads one file element of a transfer in three steps, which DekodujSubor runs in order.
 * PrecitajObal takes the attributes from the start tag and accepts only binary content after it.
 * OverObsah decodes the base64 and streams a gzip payload through inflation only to measure and
 * hash it, then checks the declared size and SHA-256. RozbalenyObsah inflates again to produce the
 * bytes. Memory failures in decoding become ENedostatokPamate naming the file.
 */
#include "transfer/prenos_subor.h"
#include "transfer/base64.h"
#include "transfer/gzip.h"
#include "transfer/sha256.h"

#include <charconv>
#include <optional>
#include <string>

namespace {

// The declared size; -1 (unknown) when absent, not a whole number, or negative.
qint64 precitajVelkost(std::string_view iText)
{
    // from_chars rejects a leading '+', so "+12" is read as 12, while "++12" still fails.
    if (!iText.empty() && iText.front() == '+') iText.remove_prefix(1);
    qint64 hodnota = -1;
    const auto [koniec, chyba] = std::from_chars(iText.data(), iText.data() + iText.size(), hodnota);
    // Trailing text such as "12kB", overflow, or "-5" all give -1, which later skips the size
    // check.
    if (chyba != std::errc() || koniec != iText.data() + iText.size() || hodnota < 0) return -1;
    return hodnota;
}

char maleAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool rovnakeBezOhladuNaVelkost(QByteArrayView iMaleHex, std::string_view iText)
{
    // Only the declared text is lowered; the digest side is expected in lowercase hex already.
    if (iMaleHex.size() != qsizetype(iText.size())) return false;
    for (qsizetype i = 0; i < iMaleHex.size(); ++i)
        if (iMaleHex[i] != maleAscii(iText[std::size_t(i)])) return false;
    return true;
}

// A file named in a message: its own name, else its element; a name of any length is cut to a line.
QString menoVSprave(const QString& iNazov, const QString& iElement)
{
    constexpr qsizetype Najviac = 200;
    const QString& meno = iNazov.isEmpty() ? iElement : iNazov;
    // A 250-character name becomes its first 200 characters plus an ellipsis.
    return meno.size() > Najviac ? meno.first(Najviac) + QStringLiteral("…") : meno;
}

[[noreturn]] void nedostatokPamate(const QString& iMeno, qint64 iBajtov)
{
    throw ENedostatokPamate(
        QStringLiteral("Nedostatok pamäte pri rozbaľovaní súboru %1 (%2 bajtov).").arg(iMeno).arg(iBajtov), iBajtov);
}

} // namespace

TObalSuboru PrecitajObal(TPrenosXmlReader& iReader, const QString& iElement)
{
    // Attributes belong to the start tag and are gone after the next Dalsi.
    TObalSuboru obal;
    const std::string kompresia(iReader.AtributUtf8("kompresia"));
    obal.Sha256 = iReader.AtributUtf8("sha256");
    obal.Velkost = precitajVelkost(iReader.AtributUtf8("velkost"));
    obal.NazovSuboru = iReader.Atribut(u"nazovSuboru");
    obal.Mime = iReader.Atribut(u"mime");

    // Any token other than xuKoniec from the next Dalsi means the element holds more than binary
    // data.
    if (iReader.Dalsi() != xuKoniec)
        throw EPrenosCitac(QStringLiteral("Element %1 má obsahovať len binárne údaje.").arg(iElement));

    // An absent attribute or "ziadna" means the content is stored as is.
    obal.Gzip = kompresia == "gzip";
    if (!obal.Gzip && !kompresia.empty() && kompresia != "ziadna")
        throw EPrenosCitac(QStringLiteral("Nepodporovaná kompresia \"%1\" v elemente %2.")
                               .arg(QString::fromStdString(kompresia), iElement));
    return obal;
}

TOverenyObsah OverObsah(std::string_view iBase64, const TObalSuboru& iObal, const QString& iElement, qint64 iStrop)
{
    // Base64 holds three bytes in four characters, whatever it skips.
    const qint64 najviacBase64 = qint64(iBase64.size() / 4 * 3 + 2);
    TOverenyObsah obsah;
    obsah.Gzip = iObal.Gzip;
    // A hasher is created only when a digest is declared; stored content is hashed whole at the
    // check below.
    std::optional<TSha256> odtlacok;
    try {
        obsah.Ulozene = DekodujBase64(iBase64);
        if (iObal.Gzip) {
            if (!iObal.Sha256.empty()) odtlacok.emplace();
            // Inflated pieces feed only the hash. Velkost is the inflated length, which may pass
            // the declared size by one step and then fails the size check.
            obsah.Velkost = RozbalGzipPrudom(obsah.Ulozene, iObal.Velkost, iStrop, [&](QByteArrayView kus) {
                if (odtlacok) odtlacok->Pridaj(kus);
            });
        } else {
            obsah.Velkost = obsah.Ulozene.size();
            // Stored content over the limit is reported like an inflation that would pass it.
            if (iStrop >= 0 && obsah.Velkost > iStrop) throw ENedostatokPamate({}, obsah.Velkost);
        }
    } catch (const ENedostatokPamate& e) {
        nedostatokPamate(menoVSprave(iObal.NazovSuboru, iElement), e.Bajtov);
    } catch (const std::bad_alloc&) {
        // Reports the largest size the base64 could decode to: for 400 characters, 400/4*3+2 =
        // 302.
        nedostatokPamate(menoVSprave(iObal.NazovSuboru, iElement), najviacBase64);
    }

    // Size and digest describe the final content, not the compressed bytes.
    if (iObal.Velkost >= 0 && obsah.Velkost != iObal.Velkost)
        throw EPrenosCitac(QStringLiteral("Súbor v elemente %1 má inú veľkosť (%2), než uvádza XML (%3).")
                               .arg(iElement, QString::number(obsah.Velkost), QString::number(iObal.Velkost)));
    if (!iObal.Sha256.empty()
        && !rovnakeBezOhladuNaVelkost(odtlacok ? odtlacok->Hex() : Sha256Hex(obsah.Ulozene), iObal.Sha256))
        throw EPrenosCitac(QStringLiteral("Súbor v elemente %1 je poškodený (nesedí SHA-256).").arg(iElement));
    return obsah;
}

QByteArray RozbalenyObsah(const TOverenyObsah& iObsah)
{
    // Runs without a limit, which is safe only because OverObsah has already checked Velkost
    // against the limit.
    return iObsah.Gzip ? RozbalGzip(iObsah.Ulozene, iObsah.Velkost) : iObsah.Ulozene;
}

TPrenosSubor DekodujSubor(TPrenosXmlReader& iReader, const QString& iElement, qint64 iStrop)
{
    TObalSuboru obal = PrecitajObal(iReader, iElement);
    TPrenosSubor subor;
    // Size and digest are verified before the inflated bytes are ever held whole.
    subor.Data = RozbalenyObsah(OverObsah(iReader.TextUtf8(), obal, iElement, iStrop));
    subor.NazovSuboru = std::move(obal.NazovSuboru);
    subor.Mime = std::move(obal.Mime);
    return subor;
}
