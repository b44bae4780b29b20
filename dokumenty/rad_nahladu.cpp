/*
 * Numbers each request from one counter, FCislo; an answer counts as current only while its number
 * still equals the counter, so any later Pridaj or Zabudni makes it stale.
 */
#include "dokumenty/rad_nahladu.h"

std::optional<TRadNahladu::TPolozka> TRadNahladu::Pridaj(TPoziadavkaNahladu iPoziadavka)
{
    TPolozka p{++FCislo, std::move(iPoziadavka)};
    if (FVLete) {
        FCakajuca = std::move(p);
        return std::nullopt;
    }
    FVLete = true;
    return p;
}

bool TRadNahladu::Prisla(quint64 iCislo, std::optional<TPolozka>& oDalsia)
{
    FVLete = false;
    oDalsia.reset();
    if (FCakajuca) {
        FVLete = true;
        oDalsia = std::move(FCakajuca);
        FCakajuca.reset();
    }
    return iCislo == FCislo;
}

void TRadNahladu::Zabudni()
{
    FCakajuca.reset();
    ++FCislo;
}
