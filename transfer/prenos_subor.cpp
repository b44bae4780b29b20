#include "transfer/prenos_subor.h"
#include "transfer/base64.h"
#include "transfer/gzip.h"
#include "transfer/sha256.h"

#include <charconv>
#include <string>

namespace {

// The declared size; -1 (unknown) when absent, not a whole number, or negative.
qint64 precitajVelkost(std::string_view iText)
{
    if (!iText.empty() && iText.front() == '+') iText.remove_prefix(1);
    qint64 hodnota = -1;
    const auto [koniec, chyba] = std::from_chars(iText.data(), iText.data() + iText.size(), hodnota);
    if (chyba != std::errc() || koniec != iText.data() + iText.size() || hodnota < 0) return -1;
    return hodnota;
}

char maleAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool rovnakeBezOhladuNaVelkost(QByteArrayView iMaleHex, std::string_view iText)
{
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
    return meno.size() > Najviac ? meno.first(Najviac) + QStringLiteral("…") : meno;
}

[[noreturn]] void nedostatokPamate(const QString& iMeno, qint64 iBajtov)
{
    throw ENedostatokPamate(
        QStringLiteral("Nedostatok pamäte pri rozbaľovaní súboru %1 (%2 bajtov).").arg(iMeno).arg(iBajtov), iBajtov);
}

} // namespace

TPrenosSubor DekodujSubor(TPrenosXmlReader& iReader, const QString& iElement, qint64 iStrop)
{
    // Attributes belong to the start tag and are gone after the next Dalsi.
    TPrenosSubor subor;
    const std::string kompresia(iReader.AtributUtf8("kompresia"));
    const std::string sha256(iReader.AtributUtf8("sha256"));
    const qint64 velkost = precitajVelkost(iReader.AtributUtf8("velkost"));
    subor.NazovSuboru = iReader.Atribut(u"nazovSuboru");
    subor.Mime = iReader.Atribut(u"mime");

    if (iReader.Dalsi() != xuKoniec)
        throw EPrenosCitac(QStringLiteral("Element %1 má obsahovať len binárne údaje.").arg(iElement));

    const bool gzip = kompresia == "gzip";
    if (!gzip && !kompresia.empty() && kompresia != "ziadna")
        throw EPrenosCitac(QStringLiteral("Nepodporovaná kompresia \"%1\" v elemente %2.")
                               .arg(QString::fromStdString(kompresia), iElement));

    // Base64 holds three bytes in four characters, whatever it skips.
    const qint64 najviacBase64 = qint64(iReader.TextUtf8().size() / 4 * 3 + 2);
    try {
        subor.Data = DekodujBase64(iReader.TextUtf8());
        if (gzip) subor.Data = RozbalGzip(subor.Data, velkost, iStrop);
        else if (iStrop >= 0 && subor.Data.size() > iStrop) throw ENedostatokPamate({}, subor.Data.size());
    } catch (const ENedostatokPamate& e) {
        nedostatokPamate(menoVSprave(subor.NazovSuboru, iElement), e.Bajtov);
    } catch (const std::bad_alloc&) {
        nedostatokPamate(menoVSprave(subor.NazovSuboru, iElement), najviacBase64);
    }

    // Size and digest describe the final content, not the compressed bytes.
    if (velkost >= 0 && subor.Data.size() != velkost)
        throw EPrenosCitac(QStringLiteral("Súbor v elemente %1 má inú veľkosť (%2), než uvádza XML (%3).")
                               .arg(iElement, QString::number(subor.Data.size()), QString::number(velkost)));
    if (!sha256.empty() && !rovnakeBezOhladuNaVelkost(Sha256Hex(subor.Data), sha256))
        throw EPrenosCitac(QStringLiteral("Súbor v elemente %1 je poškodený (nesedí SHA-256).").arg(iElement));
    return subor;
}
