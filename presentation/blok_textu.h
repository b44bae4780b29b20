#pragma once
// Bytes written one after another into memory that is not cleared first: the row filter's texts run
// to tens of megabytes, and clearing them before writing would cost about as much again.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

class TBlokTextu {
public:
    // Room for at least iBajtov more bytes; returns where they go. Moves what is written when it grows.
    char* Miesto(std::size_t iBajtov)
    {
        if (FKapacita - FVelkost < iBajtov) zvacsi(FVelkost + iBajtov);
        return FData.get() + FVelkost;
    }
    // Ends the block at iKoniec, the end of what was written into Miesto.
    void Koniec(const char* iKoniec) { FVelkost = std::size_t(iKoniec - FData.get()); }
    void Pridaj(std::string_view iText)
    {
        char* o = Miesto(iText.size());
        if (!iText.empty()) std::memcpy(o, iText.data(), iText.size());
        FVelkost += iText.size();
    }
    void Pridaj(char c) { *Miesto(1) = c, ++FVelkost; }
    // Appends the bytes at [iOd, iOd + iDlzka) of the block itself.
    void Opakuj(std::size_t iOd, std::size_t iDlzka)
    {
        char* o = Miesto(iDlzka);
        std::memcpy(o, FData.get() + iOd, iDlzka);
        FVelkost += iDlzka;
    }
    void Vyhrad(std::size_t iBajtov)
    {
        if (iBajtov > FKapacita) zvacsi(iBajtov);
    }
    void clear() { FVelkost = 0; }

    const char* data() const { return FData.get(); }
    std::size_t size() const { return FVelkost; }
    std::string_view text() const { return {FData.get(), FVelkost}; }

private:
    void zvacsi(std::size_t iAspon)
    {
        const std::size_t kapacita = std::max({iAspon, FKapacita * 2, std::size_t(256)});
        auto nove = std::make_unique_for_overwrite<char[]>(kapacita);
        if (FVelkost) std::memcpy(nove.get(), FData.get(), FVelkost);
        FData = std::move(nove);
        FKapacita = kapacita;
    }

    std::unique_ptr<char[]> FData;
    std::size_t FVelkost = 0;
    std::size_t FKapacita = 0;
};
