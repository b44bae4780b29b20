#include "transfer/base64.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::uint8_t Neplatny = 0x80;

constexpr std::array<std::uint8_t, 256> vytvorTabulku()
{
    std::array<std::uint8_t, 256> t{};
    t.fill(Neplatny);
    constexpr std::string_view abeceda = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < abeceda.size(); ++i)
        t[static_cast<unsigned char>(abeceda[i])] = static_cast<std::uint8_t>(i);
    return t;
}

constexpr std::array<std::uint8_t, 256> Hodnoty = vytvorTabulku();

inline std::uint8_t hodnota(char c)
{
    return Hodnoty[static_cast<unsigned char>(c)];
}

} // namespace

QByteArray DekodujBase64(std::string_view iText)
{
    // Never more than 3 bytes per 4 characters, whatever is skipped.
    QByteArray vysledok(qsizetype(iText.size() / 4 * 3 + 2), Qt::Uninitialized);
    auto* ciel = reinterpret_cast<unsigned char*>(vysledok.data());
    const char* p = iText.data();
    const char* const koniec = p + iText.size();

    std::uint32_t akumulator = 0;
    int pocet = 0; // characters of the current group read one by one
    while (p < koniec) {
        // Wrapped text is mostly whole groups: take them four characters at a time.
        if (pocet == 0) {
            while (koniec - p >= 4) {
                const std::uint8_t a = hodnota(p[0]), b = hodnota(p[1]), c = hodnota(p[2]), d = hodnota(p[3]);
                if ((a | b | c | d) & Neplatny) break;
                const std::uint32_t skupina =
                    (std::uint32_t(a) << 18) | (std::uint32_t(b) << 12) | (std::uint32_t(c) << 6) | d;
                ciel[0] = static_cast<unsigned char>(skupina >> 16);
                ciel[1] = static_cast<unsigned char>(skupina >> 8);
                ciel[2] = static_cast<unsigned char>(skupina);
                ciel += 3;
                p += 4;
            }
            if (p == koniec) break;
        }
        // A group broken by a skipped character goes one character at a time.
        const std::uint8_t v = hodnota(*p++);
        if (v & Neplatny) continue;
        akumulator = (akumulator << 6) | v;
        if (++pocet == 4) {
            ciel[0] = static_cast<unsigned char>(akumulator >> 16);
            ciel[1] = static_cast<unsigned char>(akumulator >> 8);
            ciel[2] = static_cast<unsigned char>(akumulator);
            ciel += 3;
            pocet = 0;
            akumulator = 0;
        }
    }
    // 2 characters carry one whole byte, 3 carry two; a lone character carries none.
    if (pocet == 2) {
        *ciel++ = static_cast<unsigned char>(akumulator >> 4);
    } else if (pocet == 3) {
        *ciel++ = static_cast<unsigned char>(akumulator >> 10);
        *ciel++ = static_cast<unsigned char>(akumulator >> 2);
    }
    vysledok.truncate(qsizetype(ciel - reinterpret_cast<unsigned char*>(vysledok.data())));
    // Only text with much besides the alphabet leaves enough slack to be worth a copy.
    if (vysledok.capacity() - vysledok.size() > vysledok.size() / 8 + 64) vysledok.squeeze();
    return vysledok;
}
