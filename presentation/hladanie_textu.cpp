#include "presentation/hladanie_textu.h"

#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace {

constexpr std::uint64_t Jednotky = 0x0101010101010101ull;
constexpr std::uint64_t Vysoke = 0x8080808080808080ull;

std::uint64_t slovo(const char* p)
{
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

// The high bit of every zero byte of w set; a byte just above a zero byte may be marked as well,
// which only costs a closer look.
std::uint64_t nuloveBajty(std::uint64_t w)
{
    return (w - Jednotky) & ~w & Vysoke;
}

} // namespace

const char* NajdiText(const char* iOd, const char* iKoniec, std::string_view iHladany)
{
    static_assert(std::endian::native == std::endian::little, "the first byte is the lowest of a word");
    const std::size_t m = iHladany.size();
    if (m == 0) return iOd;
    if (std::size_t(iKoniec - iOd) < m) return iKoniec;
    const char* const posledny = iKoniec - m; // the last place where it fits
    const std::uint64_t prvy = Jednotky * static_cast<unsigned char>(iHladany[0]);
    const std::uint64_t druhy = Jednotky * static_cast<unsigned char>(iHladany[m > 1 ? 1 : 0]);
    const char* p = iOd;
#if defined(__SSE2__) || defined(_M_X64)
    // Sixteen bytes at a time where the processor has the instructions for it (every x86-64 has).
    const __m128i prvy16 = _mm_set1_epi8(iHladany[0]);
    const __m128i druhy16 = _mm_set1_epi8(iHladany[m > 1 ? 1 : 0]);
    for (; iKoniec - p >= 17 && p <= posledny; p += 16) {
        __m128i zhoda = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), prvy16);
        if (m > 1)
            zhoda =
                _mm_and_si128(zhoda, _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1)), druhy16));
        auto kandidati = unsigned(_mm_movemask_epi8(zhoda));
        while (kandidati) {
            const char* q = p + std::countr_zero(kandidati);
            if (q <= posledny && std::memcmp(q, iHladany.data(), m) == 0) return q;
            kandidati &= kandidati - 1;
        }
    }
#endif
    // Words at p and p + 1 are read: nine bytes must remain.
    for (; iKoniec - p >= 9 && p <= posledny; p += 8) {
        std::uint64_t kandidati = nuloveBajty(slovo(p) ^ prvy);
        if (m > 1) kandidati &= nuloveBajty(slovo(p + 1) ^ druhy);
        while (kandidati) {
            const char* q = p + std::countr_zero(kandidati) / 8;
            if (q <= posledny && std::memcmp(q, iHladany.data(), m) == 0) return q;
            kandidati &= kandidati - 1;
        }
    }
    for (; p <= posledny; ++p)
        if (*p == iHladany[0] && std::memcmp(p, iHladany.data(), m) == 0) return p;
    return iKoniec;
}
