// The flat id map: numbers kept for the first insert of a key, found again after it grew far beyond
// the room it was made with, and keys never inserted not found.
#include "dataset/mapa_jedin.h"

#include <gtest/gtest.h>

#include <unordered_map>

TEST(MapaJedin, LikeAMapAlsoAfterGrowing)
{
    TMapaJedin mapa(2);
    std::unordered_map<qint64, int> ocakavane;
    // Consecutive ids, their negatives, zero and wide ones, each inserted twice.
    for (int kolo = 0; kolo < 2; ++kolo)
        for (qint64 i = 0; i < 3000; ++i)
            for (qint64 kluc : {i, -i, i * 1000000007LL, (i << 40) + 1}) {
                const auto [cislo, nove] = mapa.Vloz(kluc, int(ocakavane.size()));
                const auto [it, vlozene] = ocakavane.emplace(kluc, int(ocakavane.size()));
                EXPECT_EQ(nove, vlozene) << kluc;
                EXPECT_EQ(cislo, it->second) << kluc;
            }
    EXPECT_EQ(mapa.Pocet(), ocakavane.size());
    for (const auto& [kluc, cislo] : ocakavane) EXPECT_EQ(mapa.Najdi(kluc), cislo) << kluc;
    for (qint64 chyba : {qint64(3000), qint64(-3000), qint64(1000000008), qint64(1) << 62})
        EXPECT_EQ(mapa.Najdi(chyba), -1) << chyba;
}
