#pragma once
// A zip archive written as a stream over zlib: each entry is deflated as it is written, its sizes and
// checksum follow it in a data descriptor, so an entry of any length needs no more memory than a
// buffer. Enough for an Office Open XML package; no Zip64, so an archive and each entry's text stop below
// 4 GB, with an error rather than sizes cut to 32 bits.
#include "export/export_subor.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TZipZapis {
public:
    // The 32-bit fields of the archive hold sizes below iHranica (smaller only in tests, so that the
    // limit can be reached without writing gigabytes).
    static constexpr std::uint64_t Hranica32 = 0xffffffffu;
    explicit TZipZapis(const QString& iCesta, std::uint64_t iHranica = Hranica32);
    ~TZipZapis();
    TZipZapis(const TZipZapis&) = delete;
    TZipZapis& operator=(const TZipZapis&) = delete;

    void ZacniPolozku(const std::string& iNazov);
    // Text of the open entry; compressed once Posli finds enough of it.
    std::string& Buffer() { return FText; }
    void Posli(bool iVzdy = false);
    void Zapis(std::string_view iText)
    {
        FText.append(iText);
        Posli();
    }
    // A whole block of the open entry's text, compressed at once (after what the buffer holds).
    void ZapisBlok(const char* iData, std::size_t iDlzka);
    void UkonciPolozku();
    void Zavri(); // the central directory; EFileError on any failure

private:
    struct TPolozka {
        std::string Nazov;
        std::uint32_t Crc = 0;
        std::uint64_t Komprimovane = 0, Dlzka = 0, Posun = 0;
    };
    void deflate(const char* iData, std::size_t iDlzka, bool iKoniec);
    void kus(int k, std::string_view iSlovnik, const char* iData, std::size_t iDlzka, bool iKoniec);
    void zapis(const std::string& iBajty);
    std::uint32_t pozicia() const;

    TVystupnySubor FSubor;
    QString FCesta;
    std::string FCas; // time and date of every entry
    std::uint64_t FHranica;
    std::uint64_t FZapisane = 0;
    std::vector<TPolozka> FPolozky;
    std::string FText;
    struct TZlib;
    std::unique_ptr<TZlib> FZlib;
};
