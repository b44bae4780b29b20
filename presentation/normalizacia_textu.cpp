#include "presentation/normalizacia_textu.h"

#include "transfer/utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

constexpr char16_t SDiakritikou[] = u"áäčďéěíĺľňóôŕřšťúůýž";
constexpr char16_t BezDiakritiky[] = u"aacdeeillnoorrstuuyz";

// The rule for one character: lower-cased by the locale-independent Unicode mapping, then a letter of
// the table without its diacritic. A lone surrogate stays; a character of the basic plane never
// becomes one outside it.
char32_t normalizujZnak(char32_t c)
{
    if (c >= 0x10000) return QChar::toLower(c);
    if (QChar::isSurrogate(c)) return c;
    char32_t m = QChar::toLower(c);
    if (m >= 0x10000) m = c;
    for (std::size_t i = 0; SDiakritikou[i]; ++i)
        if (m == SDiakritikou[i]) return BezDiakritiky[i];
    return m;
}

// The characters of one and two bytes in UTF-8, where every Slovak and Czech letter lies, looked up;
// none of them becomes a character outside the basic plane.
class TDvojbajtove {
public:
    TDvojbajtove()
    {
        for (char32_t c = 0; c < FZnaky.size(); ++c) FZnaky[c] = char16_t(normalizujZnak(c));
    }
    char32_t operator()(char32_t c) const { return c < FZnaky.size() ? FZnaky[c] : normalizujZnak(c); }

private:
    std::array<char16_t, 0x800> FZnaky{};
};

// Made when the program starts: looked up for every cell of a filter, a guard of a first use would
// cost more than the lookup.
const TDvojbajtove Dvojbajtove;

const TDvojbajtove& dvojbajtove()
{
    return Dvojbajtove;
}

// Eight ASCII bytes lower-cased at once: 0x20 added to each byte from 'A' to 'Z'.
std::uint64_t maleAscii(std::uint64_t w)
{
    constexpr std::uint64_t Jednotky = 0x0101010101010101ull;
    const std::uint64_t odA = w + Jednotky * (0x80 - 'A');     // high bit: byte >= 'A'
    const std::uint64_t zaZ = w + Jednotky * (0x80 - 'Z' - 1); // high bit: byte > 'Z'
    return w | ((odA & ~zaZ & Jednotky * 0x80) >> 2);
}

// The next up to eight bytes of a text as a word, zero bytes after its end. Read with one load where
// the text allows: copying a varying count of bytes into a word costs a stall on every cell.
std::uint64_t slovo(const unsigned char* p, std::size_t iZostava, std::size_t iDlzkaTextu)
{
    std::uint64_t w = 0;
    if (iZostava >= 8) {
        std::memcpy(&w, p, 8);
    } else if (iDlzkaTextu >= 8) {
        std::memcpy(&w, p + iZostava - 8, 8);
        w >>= 8 * (8 - iZostava);
    } else if (iZostava >= 4) {
        // Two loads of four bytes that overlap where the text is shorter than eight.
        std::uint32_t a, b;
        std::memcpy(&a, p, 4);
        std::memcpy(&b, p + iZostava - 4, 4);
        w = a | std::uint64_t(b) << (8 * (iZostava - 4));
    } else if (iZostava > 0) {
        w = p[0] | std::uint64_t(p[iZostava / 2]) << (8 * (iZostava / 2))
            | std::uint64_t(p[iZostava - 1]) << (8 * (iZostava - 1));
    }
    return w;
}

bool jeOrezavany(QChar c)
{
    return c.unicode() <= 0x20;
}

} // namespace

QString NormalizujText(const QString& iText)
{
    QString vysledok;
    vysledok.reserve(iText.size());
    for (qsizetype i = 0; i < iText.size(); ++i) {
        char32_t c = iText[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < iText.size() && iText[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), iText[++i].unicode());
        vysledok.append(QChar::fromUcs4(normalizujZnak(c)));
    }
    return vysledok;
}

QString OrezText(const QString& iText)
{
    qsizetype od = 0;
    qsizetype po = iText.size();
    while (od < po && jeOrezavany(iText[od])) ++od;
    while (po > od && jeOrezavany(iText[po - 1])) --po;
    return iText.mid(od, po - od);
}

char* NormalizujUtf8(std::string_view iUtf8, char* o)
{
    static_assert(std::endian::native == std::endian::little, "eight bytes are read as a little-endian word");
    const auto* p = reinterpret_cast<const unsigned char*>(iUtf8.data());
    // Most cells are ASCII of eight to sixteen bytes: two words that overlap where it is shorter, one
    // test, two stores, and no loop whose turns a varying length would mispredict.
    if (const std::size_t n = iUtf8.size(); n >= 8 && n <= 16) {
        std::uint64_t a, b;
        std::memcpy(&a, p, 8);
        std::memcpy(&b, p + n - 8, 8);
        if (JeAsciiSlovo(a | b)) {
            a = maleAscii(a);
            b = maleAscii(b);
            std::memcpy(o, &a, 8);
            std::memcpy(o + n - 8, &b, 8);
            return o + n;
        }
    }
    const TDvojbajtove& znaky = dvojbajtove();
    const auto* const koniec = p + iUtf8.size();
    while (p < koniec) {
        // Up to eight bytes at once: all of them when they are ASCII, else those before the first that
        // is not. The word is written whole; what follows the ASCII bytes is written over next (the
        // room asked for covers it).
        const auto zostava = std::size_t(koniec - p);
        const std::uint64_t w = slovo(p, zostava, iUtf8.size());
        const std::uint64_t ine = w & VysokeBityBajtov;
        const std::uint64_t male = maleAscii(w & ~VysokeBityBajtov);
        std::memcpy(o, &male, 8);
        const std::size_t ascii = ine ? std::size_t(std::countr_zero(ine)) / 8 : std::min<std::size_t>(zostava, 8);
        p += ascii;
        o += ascii;
        if (!ine) continue;
        if (JeDvojbajtovyZnak(p, koniec)) {
            // A letter with a diacritic mostly becomes one byte, other characters of two bytes stay two.
            o = ZapisKodovyBod(o, znaky(DvojbajtovyZnak(p)));
            p += 2;
            continue;
        }
        // Read leniently, as the filter always has: an overlong form or an encoded surrogate is what
        // it encodes, a byte that starts no sequence is kept.
        const auto [c, n] = KodovyBodUtf8(iUtf8, std::size_t(p - reinterpret_cast<const unsigned char*>(iUtf8.data())));
        if (n == 0) {
            *o++ = char(*p++);
            continue;
        }
        o = ZapisKodovyBod(o, znaky(c));
        p += n;
    }
    return o;
}

void PripisNormalizovany(std::string_view iUtf8, std::string& ioCiel)
{
    const std::size_t od = ioCiel.size();
    ioCiel.resize(od + MiestoNormalizovaneho(iUtf8.size()));
    char* const koniec = NormalizujUtf8(iUtf8, ioCiel.data() + od);
    ioCiel.resize(std::size_t(koniec - ioCiel.data()));
}

char* NormalizujUtf16(QStringView iText, char* o)
{
    const TDvojbajtove& znaky = dvojbajtove();
    for (qsizetype i = 0; i < iText.size(); ++i) {
        char32_t c = iText[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < iText.size() && iText[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), iText[++i].unicode());
        o = ZapisKodovyBod(o, znaky(c));
    }
    return o;
}

void PripisNormalizovany(QStringView iText, std::string& ioCiel)
{
    const std::size_t od = ioCiel.size();
    ioCiel.resize(od + std::size_t(iText.size()) * 3);
    char* const koniec = NormalizujUtf16(iText, ioCiel.data() + od);
    ioCiel.resize(std::size_t(koniec - ioCiel.data()));
}
