/*
 * Implements the UTF-8 helpers at two levels of strictness. KodovyBodUtf8 and JeStrukturneUtf8
 * check only lead and continuation bit patterns. DlzkaPlatnehoZnaku also narrows the second byte's
 * range to exclude overlong forms, surrogates and values above U+10FFFF. DlzkaPlatnehoZaciatku
 * runs the strict test with ASCII and two-byte fast paths. JePlatneUtf8, PripojSNahradou,
 * PlatneUtf8 and OrezaneUtf8 all build on the length of the well-formed part it finds.
 */
#include "transfer/utf8.h"

#include <QChar>
#include <cstring>

namespace {

using TBajt = unsigned char;

bool jePokracovanie(TBajt b, TBajt iOd, TBajt iPo)
{
    return b >= iOd && b <= iPo;
}

// The code point of a well-formed sequence of n bytes.
char32_t znak(const TBajt* p, int n)
{
    if (n == 1) return p[0];
    // The mask keeps the lead byte's payload bits: 0x7F >> 2 = 0x1F for two bytes, 0x0F for three
    // and 0x07 for four.
    char32_t c = p[0] & (0x7F >> n);
    for (int i = 1; i < n; ++i) c = c << 6 | (p[i] & 0x3F);
    return c;
}

} // namespace

bool JeAscii(std::string_view iText)
{
    std::size_t i = 0;
    // Eight bytes per step; memcpy reads the word at any alignment. Fewer than eight remaining
    // bytes go through the byte loop below.
    for (; i + 8 <= iText.size(); i += 8) {
        std::uint64_t slovo;
        std::memcpy(&slovo, iText.data() + i, 8);
        if (!JeAsciiSlovo(slovo)) return false;
    }
    for (; i < iText.size(); ++i)
        if (static_cast<TBajt>(iText[i]) >= 0x80) return false;
    return true;
}

std::size_t PocetZnakovUtf8(std::string_view iText)
{
    std::size_t n = 0;
    // Every byte that is not 10xxxxxx counts, so a stray invalid lead byte counts as one
    // character.
    for (const char c : iText) n += !JePokracovanie(static_cast<TBajt>(c));
    return n;
}

void PripojKodovyBod(std::string& ioCiel, char32_t iKod)
{
    char bajty[4];
    ioCiel.append(bajty, std::size_t(ZapisKodovyBod(bajty, iKod) - bajty));
}

std::pair<char32_t, std::size_t> KodovyBodUtf8(std::string_view iText, std::size_t iOd)
{
    const auto b = [&](std::size_t k) { return static_cast<TBajt>(iText[iOd + k]); };
    const TBajt c = b(0);
    // C0–DF gives 2, E0–EF gives 3 and F0–F7 gives 4; ASCII and bare continuation bytes give 0.
    // Bytes F8–FF satisfy c >= 0xE0 and are taken as three-byte leads here.
    const std::size_t dlzka = c >= 0xF0 && c < 0xF8 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    if (dlzka == 0 || iOd + dlzka > iText.size()) return {0, 0};
    char32_t kod = c & (0x7F >> dlzka);
    for (std::size_t k = 1; k < dlzka; ++k) {
        if (!JePokracovanie(b(k))) return {0, 0};
        kod = (kod << 6) | (b(k) & 0x3F);
    }
    return {kod, dlzka};
}

bool JeStrukturneUtf8(std::string_view iText)
{
    for (std::size_t i = 0; i < iText.size();) {
        const auto b = static_cast<TBajt>(iText[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        // Needed because KodovyBodUtf8 would accept F8–FF as three-byte leads.
        if (b >= 0xF8) return false;
        const std::size_t n = KodovyBodUtf8(iText, i).second;
        if (n == 0) return false;
        i += n;
    }
    return true;
}

int DlzkaPlatnehoZnaku(const TBajt* p, const TBajt* iKoniec)
{
    const TBajt b = *p;
    const std::ptrdiff_t zostava = iKoniec - p;
    if (b < 0x80) return 1;
    // C0 and C1 are excluded: they only start overlong two-byte forms.
    if (b >= 0xC2 && b <= 0xDF) return zostava >= 2 && JePokracovanie(p[1]) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        // After E0 the second byte must be A0–BF, which rules out overlong forms. After ED it must
        // be 80–9F, which rules out surrogates: ED A0 80 (U+D800) gives 0.
        const TBajt od = b == 0xE0 ? 0xA0 : 0x80, po = b == 0xED ? 0x9F : 0xBF;
        return zostava >= 3 && jePokracovanie(p[1], od, po) && JePokracovanie(p[2]) ? 3 : 0;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        // After F0 the second byte must be at least 90 (no overlong form). After F4 it must be at
        // most 8F, capping the value at U+10FFFF. F5–FF fall through to 0.
        const TBajt od = b == 0xF0 ? 0x90 : 0x80, po = b == 0xF4 ? 0x8F : 0xBF;
        return zostava >= 4 && jePokracovanie(p[1], od, po) && JePokracovanie(p[2]) && JePokracovanie(p[3]) ? 4 : 0;
    }
    return 0;
}

std::size_t DlzkaPlatnehoZaciatku(std::string_view iUtf8)
{
    const auto* const zaciatok = reinterpret_cast<const TBajt*>(iUtf8.data());
    const auto* p = zaciatok;
    const auto* const koniec = p + iUtf8.size();
    while (p < koniec) {
        // Plain ASCII eight bytes at a time: names and numbers are mostly that.
        if (koniec - p >= 8) {
            std::uint64_t slovo;
            std::memcpy(&slovo, p, 8);
            if (JeAsciiSlovo(slovo)) {
                p += 8;
                continue;
            }
        }
        if (*p < 0x80) {
            ++p;
            continue;
        }
        if (JeDvojbajtovyZnak(p, koniec)) {
            p += 2;
            continue;
        }
        const int n = DlzkaPlatnehoZnaku(p, koniec);
        // Stops at the first byte that starts no well-formed sequence; the length up to it is the
        // result.
        if (n == 0) break;
        p += n;
    }
    return std::size_t(p - zaciatok);
}

bool JePlatneUtf8(std::string_view iUtf8)
{
    // A leading BOM is refused because QString would drop it.
    return !iUtf8.starts_with("\xEF\xBB\xBF") && DlzkaPlatnehoZaciatku(iUtf8) == iUtf8.size();
}

void PripojSNahradou(std::string& ioCiel, std::string_view iText)
{
    while (!iText.empty()) {
        const std::size_t n = DlzkaPlatnehoZaciatku(iText);
        ioCiel.append(iText.data(), n);
        if (n == iText.size()) return;
        ioCiel.append("\xEF\xBF\xBD");
        // Exactly one bad byte is replaced before the scan resumes. "A\xE2\x82B" becomes "A",
        // U+FFFD, U+FFFD, "B": the cut sequence's lead byte and its continuation byte each get one
        // replacement.
        iText.remove_prefix(n + 1);
    }
}

std::string_view PlatneUtf8(std::string_view iText, std::string& ioPomocny)
{
    const std::size_t n = DlzkaPlatnehoZaciatku(iText);
    if (n == iText.size()) return iText;
    // A copy is made only when repair is needed. The returned view then points into ioPomocny and
    // lasts only as long as that string is left unchanged.
    ioPomocny.assign(iText.data(), n);
    PripojSNahradou(ioPomocny, iText.substr(n));
    return ioPomocny;
}

std::string_view OrezaneUtf8(std::string_view iUtf8)
{
    const auto* od = reinterpret_cast<const TBajt*>(iUtf8.data());
    const auto* po = od + iUtf8.size();
    while (od < po) {
        const int n = DlzkaPlatnehoZnaku(od, po);
        // Trimming from the front stops at a malformed byte as well as at the first non-space.
        if (n == 0 || !QChar::isSpace(znak(od, n))) break;
        od += n;
    }
    while (po > od) {
        const TBajt* z = po - 1;
        while (z > od && JePokracovanie(*z) && po - z < 4) --z;
        const int n = DlzkaPlatnehoZnaku(z, po);
        if (n != po - z || !QChar::isSpace(znak(z, n))) break;
        po = z;
    }
    return {reinterpret_cast<const char*>(od), std::size_t(po - od)};
}
