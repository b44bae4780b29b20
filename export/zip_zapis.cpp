#include "export/zip_zapis.h"

#include "export/export_vlakno.h"
#include "transfer/chyby.h"

#include <QDateTime>
#include <libdeflate.h>
#include <zlib.h>

namespace {

constexpr std::size_t Blok = std::size_t(1) << 20;

void u16(std::string& s, unsigned v)
{
    s.push_back(char(v & 0xff));
    s.push_back(char((v >> 8) & 0xff));
}

void u32(std::string& s, std::uint64_t v)
{
    u16(s, unsigned(v & 0xffff));
    u16(s, unsigned((v >> 16) & 0xffff));
}

// The entries' time stamp: now, in the archive's DOS form.
std::string dosCas()
{
    std::string s;
    const QDateTime t = QDateTime::currentDateTime();
    const QDate d = t.date();
    const QTime c = t.time();
    u16(s, unsigned((c.hour() << 11) | (c.minute() << 5) | (c.second() / 2)));
    u16(s, unsigned(((std::max(d.year(), 1980) - 1980) << 9) | (d.month() << 5) | d.day()));
    return s;
}

} // namespace

// An entry is deflated in pieces, each from a reset stream that is given the 32 KB of text before the
// piece as its dictionary and ends byte-aligned (a sync flush): the pieces joined make one deflate
// stream, and two pieces of a block can be deflated at once, on two threads.
struct TZipZapis::TZlib {
    struct TPrud {
        z_stream z{};
        std::vector<unsigned char> vystup;
        bool otvoreny = false;
    };
    TPrud prud[2];
    std::string slovnik; // the last 32 KB of the entry's text so far
    std::uint32_t crc = 0;
    TVlaknoExportu pomocnik;

    ~TZlib()
    {
        try {
            pomocnik.Pockaj();
        } catch (...) {}
        for (TPrud& p : prud)
            if (p.otvoreny) deflateEnd(&p.z);
    }
};

TZipZapis::TZipZapis(const QString& iCesta, std::uint64_t iHranica)
    : FSubor(iCesta), FCesta(iCesta), FCas(dosCas()), FHranica(iHranica), FZlib(std::make_unique<TZlib>())
{
    FText.reserve(Blok + Blok / 4);
}

TZipZapis::~TZipZapis() = default;

std::uint32_t TZipZapis::pozicia() const
{
    if (FZapisane >= FHranica) throw EFileError(TextChybyZapisu(FCesta, QStringLiteral("súbor by bol väčší ako 4 GB")));
    return std::uint32_t(FZapisane);
}

void TZipZapis::zapis(const std::string& iBajty)
{
    FSubor.Zapis(iBajty.data(), iBajty.size());
    FZapisane += iBajty.size();
}

void TZipZapis::ZacniPolozku(const std::string& iNazov)
{
    TPolozka p;
    p.Nazov = iNazov;
    p.Posun = pozicia();
    std::string h;
    u32(h, 0x04034b50);
    u16(h, 20);     // version needed: deflate
    u16(h, 0x0008); // sizes and checksum follow the data
    u16(h, 8);      // deflate
    h += FCas;
    u32(h, 0);
    u32(h, 0);
    u32(h, 0);
    u16(h, unsigned(iNazov.size()));
    u16(h, 0);
    h += iNazov;
    zapis(h);
    FPolozky.push_back(std::move(p));
    FZlib->slovnik.clear();
    FZlib->crc = 0;
}

void TZipZapis::kus(int k, std::string_view iSlovnik, const char* iData, std::size_t iDlzka, bool iKoniec)
{
    TZlib::TPrud& p = FZlib->prud[k];
    z_stream& z = p.z;
    if (!p.otvoreny) {
        // The fastest level: the package is mostly repeated markup, which compresses well at any level. A
        // smaller hash table than zlib's default (memory level 7) stays in the cache: a tenth faster on such
        // markup, for 0.3 % more bytes.
        if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 7, Z_DEFAULT_STRATEGY) != Z_OK)
            throw EFileError(TextChybyZapisu(FCesta, QStringLiteral("zlib")));
        p.otvoreny = true;
    }
    deflateReset(&z);
    if (!iSlovnik.empty())
        deflateSetDictionary(&z, reinterpret_cast<const Bytef*>(iSlovnik.data()), uInt(iSlovnik.size()));
    p.vystup.resize(deflateBound(&z, uLong(iDlzka)) + 16);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(iData));
    z.avail_in = uInt(iDlzka);
    std::size_t n = 0;
    int r;
    do {
        if (n == p.vystup.size()) p.vystup.resize(p.vystup.size() * 2);
        z.next_out = p.vystup.data() + n;
        z.avail_out = uInt(p.vystup.size() - n);
        r = ::deflate(&z, iKoniec ? Z_FINISH : Z_SYNC_FLUSH);
        if (r == Z_STREAM_ERROR) throw EFileError(TextChybyZapisu(FCesta, QStringLiteral("zlib")));
        n = p.vystup.size() - z.avail_out;
    } while (z.avail_out == 0 || (iKoniec && r != Z_STREAM_END));
    p.vystup.resize(n);
}

void TZipZapis::deflate(const char* iData, std::size_t iDlzka, bool iKoniec)
{
    constexpr std::size_t Okno = std::size_t(1) << 15; // what a deflate match may reach back
    TPolozka& p = FPolozky.back();
    // libdeflate's checksum is several times zlib's speed, and the same CRC-32.
    FZlib->crc = libdeflate_crc32(FZlib->crc, iData, iDlzka);
    p.Dlzka += iDlzka;
    // Markup deflates to a small part of itself, so the archive may stay small while an entry's own
    // size no longer fits its field: stop at once rather than deflate the rest in vain.
    if (p.Dlzka >= FHranica)
        throw EFileError(TextChybyZapisu(FCesta, QStringLiteral("obsah súboru by bol po rozbalení väčší ako 4 GB")));
    int kusov = 1;
    if (iDlzka >= 4 * Okno) {
        // The second half on the helper thread, with the end of the first half as its dictionary.
        const std::size_t pol = iDlzka / 2;
        FZlib->pomocnik.Spusti(
            [=, this] { kus(1, std::string_view(iData + pol - Okno, Okno), iData + pol, iDlzka - pol, iKoniec); });
        try {
            kus(0, FZlib->slovnik, iData, pol, false);
        } catch (...) {
            try {
                FZlib->pomocnik.Pockaj();
            } catch (...) {}
            throw;
        }
        FZlib->pomocnik.Pockaj();
        kusov = 2;
    } else {
        kus(0, FZlib->slovnik, iData, iDlzka, iKoniec);
    }
    for (int k = 0; k < kusov; ++k) {
        const std::vector<unsigned char>& v = FZlib->prud[k].vystup;
        FSubor.Zapis(reinterpret_cast<const char*>(v.data()), v.size());
        FZapisane += v.size();
        p.Komprimovane += v.size();
    }
    std::string& s = FZlib->slovnik;
    if (iDlzka >= Okno) {
        s.assign(iData + iDlzka - Okno, Okno);
    } else {
        s.append(iData, iDlzka);
        if (s.size() > Okno) s.erase(0, s.size() - Okno);
    }
}

void TZipZapis::Posli(bool iVzdy)
{
    if (!iVzdy && FText.size() < Blok) return;
    deflate(FText.data(), FText.size(), false);
    FText.clear();
}

void TZipZapis::ZapisBlok(const char* iData, std::size_t iDlzka)
{
    if (!FText.empty()) Posli(true);
    deflate(iData, iDlzka, false);
}

void TZipZapis::UkonciPolozku()
{
    deflate(FText.data(), FText.size(), true);
    FText.clear();
    TPolozka& p = FPolozky.back();
    p.Crc = FZlib->crc;
    if (p.Komprimovane >= FHranica) pozicia();
    std::string d;
    u32(d, 0x08074b50);
    u32(d, p.Crc);
    u32(d, p.Komprimovane);
    u32(d, p.Dlzka);
    zapis(d);
}

void TZipZapis::Zavri()
{
    const std::uint32_t zaciatok = pozicia();
    std::string c;
    for (const TPolozka& p : FPolozky) {
        u32(c, 0x02014b50);
        u16(c, 20);
        u16(c, 20);
        u16(c, 0x0008);
        u16(c, 8);
        c += FCas;
        u32(c, p.Crc);
        u32(c, p.Komprimovane);
        u32(c, p.Dlzka);
        u16(c, unsigned(p.Nazov.size()));
        u16(c, 0);
        u16(c, 0);
        u16(c, 0);
        u16(c, 0);
        u32(c, 0);
        u32(c, p.Posun);
        c += p.Nazov;
    }
    zapis(c);
    const std::uint32_t koniec = pozicia();
    std::string e;
    u32(e, 0x06054b50);
    u16(e, 0);
    u16(e, 0);
    u16(e, unsigned(FPolozky.size()));
    u16(e, unsigned(FPolozky.size()));
    u32(e, koniec - zaciatok);
    u32(e, zaciatok);
    u16(e, 0);
    zapis(e);
    FSubor.Zavri();
}
