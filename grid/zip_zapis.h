#pragma once
// A zip archive written as a stream over zlib: each entry is deflated as it is written, its sizes and
// checksum follow it in a data descriptor, so an entry of any length needs no more memory than a
// buffer. Enough for an Office Open XML package; no Zip64, so an archive stops at 4 GB.
#include "grid/export_subor.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TZipZapis {
public:
    explicit TZipZapis(const QString& iCesta);
    ~TZipZapis();
    TZipZapis(const TZipZapis&) = delete;
    TZipZapis& operator=(const TZipZapis&) = delete;

    void ZacniPolozku(const std::string& iNazov);
    // Text of the open entry; compressed once Posli finds enough of it.
    std::string& Buffer() { return FText; }
    void Posli(bool iVzdy = false);
    void Zapis(std::string_view iText) { FText.append(iText); Posli(); }
    // A whole block of the open entry's text, compressed at once (after what the buffer holds).
    void ZapisBlok(const char* iData, std::size_t iDlzka);
    void UkonciPolozku();
    void Zavri();   // the central directory; EFileError on any failure

private:
    struct TPolozka { std::string Nazov; std::uint32_t Crc = 0; std::uint64_t Komprimovane = 0, Dlzka = 0, Posun = 0; };
    void deflate(const char* iData, std::size_t iDlzka, bool iKoniec);
    void kus(int k, std::string_view iSlovnik, const char* iData, std::size_t iDlzka, bool iKoniec);
    void zapis(const std::string& iBajty);
    std::uint32_t pozicia() const;

    TVystupnySubor FSubor;
    QString FCesta;
    std::string FCas;   // time and date of every entry
    std::uint64_t FZapisane = 0;
    std::vector<TPolozka> FPolozky;
    std::string FText;
    struct TZlib;
    std::unique_ptr<TZlib> FZlib;
};
