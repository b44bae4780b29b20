#include "presentation/normalizacia_textu.h"

#include <memory>

namespace {

// Every character of the basic plane lower-cased and folded; built at the first use.
class TMapaZnakov {
public:
    TMapaZnakov() : FZnaky(std::make_unique<char16_t[]>(0x10000))
    {
        static const char16_t Z[] = u"áäčďéěíĺľňóôŕřšťúůýž";
        static const char16_t Na[] = u"aacdeeillnoorrstuuyz";
        for (char32_t c = 0; c < 0x10000; ++c) {
            const char32_t male = QChar::isSurrogate(c) ? c : QChar::toLower(c);
            FZnaky[c] = male < 0x10000 ? char16_t(male) : char16_t(c);
        }
        for (char32_t c = 0; c < 0x10000; ++c)
            for (std::size_t i = 0; Z[i]; ++i)
                if (FZnaky[c] == Z[i]) FZnaky[c] = Na[i];
    }
    char32_t operator()(char32_t c) const { return c < 0x10000 ? FZnaky[c] : QChar::toLower(c); }

private:
    std::unique_ptr<char16_t[]> FZnaky;
};

const TMapaZnakov& mapa()
{
    static const TMapaZnakov m;
    return m;
}

char* zapisUtf8(char* o, char32_t c)
{
    if (c < 0x80) {
        *o++ = char(c);
    } else if (c < 0x800) {
        *o++ = char(0xC0 | (c >> 6));
        *o++ = char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *o++ = char(0xE0 | (c >> 12));
        *o++ = char(0x80 | ((c >> 6) & 0x3F));
        *o++ = char(0x80 | (c & 0x3F));
    } else {
        *o++ = char(0xF0 | (c >> 18));
        *o++ = char(0x80 | ((c >> 12) & 0x3F));
        *o++ = char(0x80 | ((c >> 6) & 0x3F));
        *o++ = char(0x80 | (c & 0x3F));
    }
    return o;
}

// Length of the well-formed UTF-8 sequence at p with its code point in c; 0 when it is not one.
int citajUtf8(const unsigned char* p, const unsigned char* koniec, char32_t& c)
{
    const unsigned char b = *p;
    const int n = b >= 0xF0 && b < 0xF8 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 && b < 0xE0 ? 2 : 0;
    if (n == 0 || koniec - p < n) return 0;
    c = b & (0x7F >> n);
    for (int i = 1; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        c = c << 6 | (p[i] & 0x3F);
    }
    return n;
}

// Room for iBajtov more bytes at the end of ioCiel; the caller trims what it did not write.
char* miesto(std::string& ioCiel, std::size_t iBajtov)
{
    const std::size_t od = ioCiel.size();
    ioCiel.resize(od + iBajtov);
    return ioCiel.data() + od;
}

bool jeOrezavany(QChar c) { return c.unicode() <= 0x20; }

} // namespace

QString NormalizujText(const QString& iText)
{
    QString vysledok;
    vysledok.reserve(iText.size());
    const TMapaZnakov& m = mapa();
    for (qsizetype i = 0; i < iText.size(); ++i) {
        char32_t c = iText[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < iText.size() && iText[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), iText[++i].unicode());
        vysledok.append(QChar::fromUcs4(m(c)));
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

void PripisNormalizovany(std::string_view iUtf8, std::string& ioCiel)
{
    // Lower-casing a character of two bytes may give one of three, never more than half as long again.
    char* const zaciatok = miesto(ioCiel, iUtf8.size() * 2);
    char* o = zaciatok;
    const TMapaZnakov& m = mapa();
    const auto* p = reinterpret_cast<const unsigned char*>(iUtf8.data());
    const auto* const koniec = p + iUtf8.size();
    while (p < koniec) {
        if (*p < 0x80) {
            *o++ = char(m(*p++));
            continue;
        }
        char32_t c;
        const int n = citajUtf8(p, koniec, c);
        if (n == 0) {
            *o++ = char(*p++);
            continue;
        }
        o = zapisUtf8(o, m(c));
        p += n;
    }
    ioCiel.resize(std::size_t(o - ioCiel.data()));
}

void PripisNormalizovany(QStringView iText, std::string& ioCiel)
{
    char* o = miesto(ioCiel, std::size_t(iText.size()) * 3);
    const TMapaZnakov& m = mapa();
    for (qsizetype i = 0; i < iText.size(); ++i) {
        char32_t c = iText[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < iText.size() && iText[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), iText[++i].unicode());
        o = zapisUtf8(o, m(c));
    }
    ioCiel.resize(std::size_t(o - ioCiel.data()));
}
