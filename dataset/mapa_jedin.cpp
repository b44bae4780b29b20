/*
 * Maps integer keys to row numbers in one power-of-two array with linear probing, wrapping at the
 * end; a slot whose number is negative is free and ends every probe. Vloz grows the array before
 * it passes half full, so a probe always meets a free slot, and zvacsi reinserts each occupied
 * pair into an array twice as large.
 */
#include "dataset/mapa_jedin.h"

#include <bit>

// At least 16 slots and twice the requested keys, rounded up to a power of two so slot can mask
// instead of divide: 100 keys give 256 slots, 0 keys give 16.
TMapaJedin::TMapaJedin(std::size_t iKlucov) : FSloty(std::bit_ceil(std::max<std::size_t>(iKlucov * 2, 16)), {0, -1})
{}

std::size_t TMapaJedin::slot(qint64 iKluc) const
{
    // Ids are often consecutive: a full mix keeps linear probing from clustering them.
    auto x = std::uint64_t(iKluc);
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return std::size_t(x) & (FSloty.size() - 1);
}

std::pair<int, bool> TMapaJedin::Vloz(qint64 iKluc, int iNove)
{
    // Growing when one more key would fill more than half the slots: with 16 slots the ninth
    // insert doubles the array first.
    if ((FPocet + 1) * 2 > FSloty.size()) zvacsi();
    const std::size_t maska = FSloty.size() - 1;
    for (std::size_t i = slot(iKluc);; i = (i + 1) & maska) {
        auto& s = FSloty[i];
        if (s.second < 0) {
            s = {iKluc, iNove};
            ++FPocet;
            return {iNove, true};
        }
        if (s.first == iKluc) return {s.second, false};
    }
}

int TMapaJedin::Najdi(qint64 iKluc) const
{
    const std::size_t maska = FSloty.size() - 1;
    for (std::size_t i = slot(iKluc);; i = (i + 1) & maska) {
        const auto& s = FSloty[i];
        if (s.second < 0) return -1;
        if (s.first == iKluc) return s.second;
    }
}

void TMapaJedin::zvacsi()
{
    std::vector<std::pair<qint64, int>> stare(FSloty.size() * 2, {0, -1});
    stare.swap(FSloty);
    FPocet = 0;
    for (const auto& [kluc, cislo] : stare)
        if (cislo >= 0) Vloz(kluc, cislo);
}
