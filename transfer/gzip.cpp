#include "transfer/gzip.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <new>

namespace {

constexpr qsizetype Krok = qsizetype(1) << 20;
// Deflate cannot expand by more than 1032:1; a declared size beyond that is a lie, not a buffer size.
constexpr qint64 NajvacsiPomer = 1032;

[[noreturn]] void chyba(const QString& iText)
{
    throw EZlibError(QStringLiteral("Chyba dekompresie (zlib): ") + iText);
}

class TZlibPrud {
public:
    TZlibPrud()
    {
        const int rc = inflateInit2(&FZ, 16 + MAX_WBITS);  // 16: gzip framing only
        if (rc != Z_OK) chyba(QString::fromUtf8(FZ.msg ? FZ.msg : zError(rc)));
    }
    ~TZlibPrud() { inflateEnd(&FZ); }
    TZlibPrud(const TZlibPrud&) = delete;
    TZlibPrud& operator=(const TZlibPrud&) = delete;
    z_stream& z() { return FZ; }
private:
    z_stream FZ{};
};

// zlib in 1 MiB output steps, straight into the growing result (no intermediate copies).
QByteArray rozbalZlib(QByteArrayView iData, qint64 iLimit)
{
    TZlibPrud prud;
    z_stream& z = prud.z();
    const auto* vstup = reinterpret_cast<const Bytef*>(iData.data());
    qsizetype zostava = iData.size();
    QByteArray vysledok;
    qsizetype vyrobene = 0;
    bool prekroceny = false;
    for (;;) {
        if (z.avail_in == 0 && zostava > 0) {
            z.next_in = const_cast<Bytef*>(vstup);
            z.avail_in = uInt(std::min<qsizetype>(zostava, UINT_MAX));
            vstup += z.avail_in;
            zostava -= z.avail_in;
        }
        if (vysledok.capacity() < vyrobene + Krok) {
            qsizetype nova = std::max(vysledok.capacity() * 2, vyrobene + Krok);
            if (iLimit >= 0) nova = std::min<qsizetype>(nova, std::max<qsizetype>(iLimit + Krok, vyrobene + Krok));
            vysledok.reserve(nova);
        }
        vysledok.resize(vyrobene + Krok);
        z.next_out = reinterpret_cast<Bytef*>(vysledok.data() + vyrobene);
        z.avail_out = uInt(Krok);
        const int rc = inflate(&z, Z_NO_FLUSH);
        vyrobene += Krok - qsizetype(z.avail_out);
        if (rc == Z_STREAM_END) break;
        if (rc != Z_OK && rc != Z_BUF_ERROR) chyba(QString::fromUtf8(z.msg ? z.msg : zError(rc)));
        if (iLimit >= 0 && vyrobene > iLimit) {  // more than declared: stop, the size check reports it
            prekroceny = true;
            break;
        }
        if (z.avail_in == 0 && zostava == 0 && z.avail_out > 0) chyba(QStringLiteral("neúplné gzip údaje"));
    }
    if (!prekroceny && (z.avail_in > 0 || zostava > 0)) chyba(QStringLiteral("za gzip údajmi nasledujú ďalšie bajty"));
    vysledok.truncate(vyrobene);
    return vysledok;
}

struct TUvolniDekompresor {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

libdeflate_decompressor* dekompresor()
{
    thread_local std::unique_ptr<libdeflate_decompressor, TUvolniDekompresor> d(libdeflate_alloc_decompressor());
    if (!d) throw std::bad_alloc();
    return d.get();
}

} // namespace

QByteArray RozbalGzip(QByteArrayView iData, qint64 iVelkost)
{
    if (iVelkost < 0 || iVelkost > qint64(iData.size()) * NajvacsiPomer + Krok)
        return rozbalZlib(iData, iVelkost);

    // Known size: libdeflate inflates the whole member at once into exactly that much room and checks
    // CRC-32 and length itself.
    QByteArray vysledok(qsizetype(iVelkost), Qt::Uninitialized);
    std::size_t precitane = 0, vyrobene = 0;
    const libdeflate_result rc = libdeflate_gzip_decompress_ex(
        dekompresor(), iData.data(), std::size_t(iData.size()), vysledok.data(), std::size_t(vysledok.size()),
        &precitane, &vyrobene);
    if (rc == LIBDEFLATE_SUCCESS) {
        if (precitane != std::size_t(iData.size())) chyba(QStringLiteral("za gzip údajmi nasledujú ďalšie bajty"));
        vysledok.truncate(qsizetype(vyrobene));
        return vysledok;
    }
    // More than declared, or damaged: zlib runs it again in bounded steps, and for a damaged stream
    // it is zlib that names the fault.
    vysledok = QByteArray();
    return rozbalZlib(iData, iVelkost);
}
