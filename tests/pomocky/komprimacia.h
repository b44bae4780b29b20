#pragma once
// Compressed fixtures: deflate in the framing a test asks for, and bombs that never exist uncompressed.
#include <QByteArray>
#include <algorithm>
#include <zlib.h>

namespace komprimacia {

// iData deflated with the window bits iOkno: 16 + 15 gzip (the default), 15 zlib, -15 raw. iNuly zero
// bytes come before iData, fed in 1 MiB pieces, so a large bomb is never held in memory uncompressed.
inline QByteArray skomprimuj(const QByteArray& iData, int iOkno = 16 + MAX_WBITS, qint64 iNuly = 0)
{
    constexpr qint64 Kus = qint64(1) << 20;
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, iOkno, 9, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    QByteArray vystup;
    QByteArray blok(1 << 16, Qt::Uninitialized);
    const QByteArray nuly(iNuly > 0 ? Kus : 0, '\0');
    auto pridaj = [&](const char* iKus, qsizetype iDlzka, int iFlush) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(iKus));
        z.avail_in = uInt(iDlzka);
        do {
            z.next_out = reinterpret_cast<Bytef*>(blok.data());
            z.avail_out = uInt(blok.size());
            deflate(&z, iFlush);
            vystup.append(blok.constData(), blok.size() - qsizetype(z.avail_out));
        } while (z.avail_out == 0);
    };
    for (qint64 zostava = iNuly; zostava > 0; zostava -= Kus)
        pridaj(nuly.constData(), qsizetype(std::min(zostava, Kus)), Z_NO_FLUSH);
    pridaj(iData.constData(), iData.size(), Z_FINISH);
    deflateEnd(&z);
    return vystup;
}

// gzip of iNuly zero bytes followed by iData.
inline QByteArray gzip(const QByteArray& iData, qint64 iNuly = 0)
{
    return skomprimuj(iData, 16 + MAX_WBITS, iNuly);
}

} // namespace komprimacia
