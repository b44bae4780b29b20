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
// A declared size up to this is allocated at once (the fast inflater needs all its room up front);
// beyond it the room grows with the output, so that a lying size never reserves memory.
constexpr qint64 NajvacsiaVopred = qint64(64) << 20;
// When the output is only streamed through, a whole file is held at once only up to this.
constexpr qint64 NajvacsiaNaraz = qint64(8) << 20;

[[noreturn]] void chyba(const QString& iText)
{
    throw EZlibError(QStringLiteral("Chyba dekompresie (zlib): ") + iText);
}

class TZlibPrud {
public:
    TZlibPrud()
    {
        const int rc = inflateInit2(&FZ, 16 + MAX_WBITS); // 16: gzip framing only
        if (rc != Z_OK) chyba(QString::fromUtf8(FZ.msg ? FZ.msg : zError(rc)));
    }
    ~TZlibPrud() { inflateEnd(&FZ); }
    TZlibPrud(const TZlibPrud&) = delete;
    TZlibPrud& operator=(const TZlibPrud&) = delete;
    z_stream& z() { return FZ; }

private:
    z_stream FZ{};
};

[[noreturn]] void nedostatok(qint64 iBajtov)
{
    throw ENedostatokPamate(QStringLiteral("Nedostatok pamäte pri rozbaľovaní (%1 bajtov).").arg(iBajtov), iBajtov);
}

using TKus = std::function<void(QByteArrayView)>;

// zlib in 1 MiB output steps. Kept (no iKus): straight into ioVysledok, whose room doubles as output
// arrives (no intermediate copies, never more room than the limits allow). Streamed: each step into
// the same room of one step, then handed to iKus. Returns the bytes produced.
qint64 rozbalZlib(QByteArrayView iData, qint64 iVelkost, qint64 iStrop, QByteArray& ioVysledok, const TKus* iKus)
{
    TZlibPrud prud;
    z_stream& z = prud.z();
    const auto* vstup = reinterpret_cast<const Bytef*>(iData.data());
    qsizetype zostava = iData.size();
    QByteArray& vysledok = ioVysledok;
    qint64 vyrobene = 0;
    bool prekroceny = false;
    if (iKus) {
        try {
            vysledok.resize(Krok);
        } catch (const std::bad_alloc&) {
            nedostatok(Krok);
        }
    }
    for (;;) {
        if (z.avail_in == 0 && zostava > 0) {
            z.next_in = const_cast<Bytef*>(vstup);
            z.avail_in = uInt(std::min<qsizetype>(zostava, UINT_MAX));
            vstup += z.avail_in;
            zostava -= z.avail_in;
        }
        // The budget allows iStrop bytes: the room stops one byte past it, and that byte is its breach.
        if (iStrop >= 0 && vyrobene > iStrop) nedostatok(vyrobene);
        qsizetype krok = Krok;
        if (iStrop >= 0) krok = qsizetype(std::min<qint64>(krok, iStrop - vyrobene + 1));
        char* ciel;
        if (iKus) {
            ciel = vysledok.data();
        } else {
            if (vysledok.capacity() < vyrobene + krok) {
                qsizetype nova = std::max<qsizetype>(vysledok.capacity() * 2, vyrobene + krok);
                if (iVelkost >= 0)
                    nova = std::min<qsizetype>(nova, std::max<qsizetype>(iVelkost + Krok, vyrobene + krok));
                if (iStrop >= 0) nova = std::min<qsizetype>(nova, std::max<qsizetype>(iStrop + 1, vyrobene + krok));
                try {
                    vysledok.reserve(nova);
                } catch (const std::bad_alloc&) {
                    nedostatok(nova);
                }
            }
            vysledok.resize(vyrobene + krok);
            ciel = vysledok.data() + vyrobene;
        }
        z.next_out = reinterpret_cast<Bytef*>(ciel);
        z.avail_out = uInt(krok);
        const int rc = inflate(&z, Z_NO_FLUSH);
        const qsizetype kus = krok - qsizetype(z.avail_out);
        vyrobene += kus;
        if (iKus && kus > 0 && rc != Z_DATA_ERROR) (*iKus)(QByteArrayView(ciel, kus));
        if (rc == Z_STREAM_END) break;
        if (rc != Z_OK && rc != Z_BUF_ERROR) chyba(QString::fromUtf8(z.msg ? z.msg : zError(rc)));
        if (iVelkost >= 0 && vyrobene > iVelkost) { // more than declared: stop, the size check reports it
            prekroceny = true;
            break;
        }
        if (z.avail_in == 0 && zostava == 0 && z.avail_out > 0) chyba(QStringLiteral("neúplné gzip údaje"));
    }
    if (!prekroceny && iStrop >= 0 && vyrobene > iStrop) nedostatok(vyrobene);
    if (!prekroceny && (z.avail_in > 0 || zostava > 0)) chyba(QStringLiteral("za gzip údajmi nasledujú ďalšie bajty"));
    if (iKus) vysledok = QByteArray();
    else vysledok.truncate(qsizetype(vyrobene));
    return vyrobene;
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

// The declared size is taken as a buffer size only where believing a lie costs little: small, within
// the budget, and reachable by deflate at all.
bool velkostVopred(QByteArrayView iData, qint64 iVelkost, qint64 iStrop, qint64 iNajviac)
{
    return iVelkost >= 0 && iVelkost <= iNajviac && (iStrop < 0 || iVelkost <= iStrop)
           && iVelkost <= qint64(iData.size()) * NajvacsiPomer + Krok;
}

// Known size: libdeflate inflates the whole member at once into exactly that much room and checks
// CRC-32 and length itself. False when the stream is damaged or holds more than declared: zlib then
// runs it again in bounded steps, and for a damaged stream it is zlib that names the fault.
bool rozbalNaraz(QByteArrayView iData, qint64 iVelkost, QByteArray& oVysledok)
{
    try {
        oVysledok = QByteArray(qsizetype(iVelkost), Qt::Uninitialized);
    } catch (const std::bad_alloc&) {
        nedostatok(iVelkost);
    }
    std::size_t precitane = 0, vyrobene = 0;
    const libdeflate_result rc =
        libdeflate_gzip_decompress_ex(dekompresor(), iData.data(), std::size_t(iData.size()), oVysledok.data(),
                                      std::size_t(oVysledok.size()), &precitane, &vyrobene);
    if (rc != LIBDEFLATE_SUCCESS) {
        oVysledok = QByteArray();
        return false;
    }
    if (precitane != std::size_t(iData.size())) chyba(QStringLiteral("za gzip údajmi nasledujú ďalšie bajty"));
    oVysledok.truncate(qsizetype(vyrobene));
    return true;
}

} // namespace

QByteArray RozbalGzip(QByteArrayView iData, qint64 iVelkost, qint64 iStrop)
{
    QByteArray vysledok;
    if (velkostVopred(iData, iVelkost, iStrop, NajvacsiaVopred) && rozbalNaraz(iData, iVelkost, vysledok))
        return vysledok;
    rozbalZlib(iData, iVelkost, iStrop, vysledok, nullptr);
    return vysledok;
}

qint64 RozbalGzipPrudom(QByteArrayView iData, qint64 iVelkost, qint64 iStrop, const TKus& iKus)
{
    // A small file is inflated whole by the faster inflater and handed over in one piece.
    QByteArray vysledok;
    if (velkostVopred(iData, iVelkost, iStrop, NajvacsiaNaraz) && rozbalNaraz(iData, iVelkost, vysledok)) {
        iKus(vysledok);
        return vysledok.size();
    }
    return rozbalZlib(iData, iVelkost, iStrop, vysledok, &iKus);
}
