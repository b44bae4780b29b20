#pragma once
// The order of the preview's requests to the worker: one in flight at a time, and of those asked
// meanwhile only the newest waits; the others are never sent. Only the answer to the newest request
// is shown: a user walking documents with the arrow keys sees the last one, not each on its way.
#include "dokumenty/proces_nahladu.h"

#include <optional>

class TRadNahladu {
public:
    struct TPolozka {
        quint64 Cislo;
        TPoziadavkaNahladu Poziadavka;
    };
    // A new request under the next number: returned when it is to be sent now (nothing in flight), else
    // it waits in place of the one that waited before.
    std::optional<TPolozka> Pridaj(TPoziadavkaNahladu iPoziadavka);
    // The answer to iCislo came. True when it is the newest request's and is to be shown; oDalsia: the
    // waiting request, to be sent now.
    bool Prisla(quint64 iCislo, std::optional<TPolozka>& oDalsia);
    // Nothing asked is to be shown any more (the one in flight still ends and is dropped).
    void Zabudni();
    // A request is in flight or waits.
    bool Caka() const { return FVLete || FCakajuca; }
    quint64 Najnovsia() const { return FCislo; }

private:
    quint64 FCislo = 0;
    bool FVLete = false;
    std::optional<TPolozka> FCakajuca;
};
