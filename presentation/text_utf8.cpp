#include "presentation/text_utf8.h"

#include <QChar>
#include <cstdint>
#include <cstring>

namespace {

using TBajt = unsigned char;

bool jePokracovanie(TBajt b, TBajt iOd = 0x80, TBajt iPo = 0xBF) { return b >= iOd && b <= iPo; }

// Length of the well-formed sequence at p (before koniec), 0 when there is none. The ranges of the
// second byte are those that exclude overlong forms, surrogates and values above U+10FFFF.
int dlzkaZnaku(const TBajt* p, const TBajt* koniec)
{
    const TBajt b = *p;
    const std::ptrdiff_t zostava = koniec - p;
    if (b < 0x80) return 1;
    if (b >= 0xC2 && b <= 0xDF) return zostava >= 2 && jePokracovanie(p[1]) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        const TBajt od = b == 0xE0 ? 0xA0 : 0x80, po = b == 0xED ? 0x9F : 0xBF;
        return zostava >= 3 && jePokracovanie(p[1], od, po) && jePokracovanie(p[2]) ? 3 : 0;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        const TBajt od = b == 0xF0 ? 0x90 : 0x80, po = b == 0xF4 ? 0x8F : 0xBF;
        return zostava >= 4 && jePokracovanie(p[1], od, po) && jePokracovanie(p[2]) && jePokracovanie(p[3]) ? 4 : 0;
    }
    return 0;
}

// The code point of a well-formed sequence of n bytes.
char32_t znak(const TBajt* p, int n)
{
    if (n == 1) return p[0];
    char32_t c = p[0] & (0x7F >> n);
    for (int i = 1; i < n; ++i) c = c << 6 | (p[i] & 0x3F);
    return c;
}

} // namespace

bool JePlatneUtf8(std::string_view iUtf8)
{
    if (iUtf8.starts_with("\xEF\xBB\xBF")) return false;
    const auto* p = reinterpret_cast<const TBajt*>(iUtf8.data());
    const auto* const koniec = p + iUtf8.size();
    while (p < koniec) {
        // Plain ASCII eight bytes at a time: names and numbers are mostly that.
        if (koniec - p >= 8) {
            std::uint64_t slovo;
            std::memcpy(&slovo, p, 8);
            if ((slovo & 0x8080808080808080ull) == 0) {
                p += 8;
                continue;
            }
        }
        if (*p < 0x80) {
            ++p;
            continue;
        }
        // Two bytes hold the letters of Slovak and its neighbours.
        if (*p >= 0xC2 && *p <= 0xDF && koniec - p >= 2 && (p[1] & 0xC0) == 0x80) {
            p += 2;
            continue;
        }
        const int n = dlzkaZnaku(p, koniec);
        if (n == 0) return false;
        p += n;
    }
    return true;
}

std::string_view OrezaneUtf8(std::string_view iUtf8)
{
    const auto* od = reinterpret_cast<const TBajt*>(iUtf8.data());
    const auto* po = od + iUtf8.size();
    while (od < po) {
        const int n = dlzkaZnaku(od, po);
        if (n == 0 || !QChar::isSpace(znak(od, n))) break;
        od += n;
    }
    while (po > od) {
        const TBajt* z = po - 1;
        while (z > od && (*z & 0xC0) == 0x80 && po - z < 4) --z;
        const int n = dlzkaZnaku(z, po);
        if (n != po - z || !QChar::isSpace(znak(z, n))) break;
        po = z;
    }
    return {reinterpret_cast<const char*>(od), std::size_t(po - od)};
}
