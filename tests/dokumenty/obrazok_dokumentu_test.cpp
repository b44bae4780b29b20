/*
 * Checks the picture reader. CitajObrazok reports a page count, and StranaObrazka returns one
 * page's image and throws EDokument for an index past the last page. A header that declares too
 * many pixels is refused with a message that names its size. Every call takes a TRozpocetDokumentu
 * with default limits.
 */
#include "dokumenty/obrazok_dokumentu.h"
#include "tests/dokumenty/dokumenty_pomocky.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Builds real PNG bytes of a known size, filled red, so a test can compare the decoded size with
// the size it asked for.
QByteArray png(int iSirka, int iVyska)
{
    QImage i(iSirka, iVyska, QImage::Format_RGB32);
    i.fill(Qt::red);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    i.save(&buf, "PNG");
    return b;
}

} // namespace

TEST(ObrazokDokumentu, StranaObrazkaAjSRozmermi)
{
    TRozpocetDokumentu r;
    const QByteArray p = png(30, 20);
    EXPECT_EQ(CitajObrazok(p, r).Stran, 1);
    EXPECT_EQ(StranaObrazka(p, 0, r).size(), QSize(30, 20));
    EXPECT_THROW(StranaObrazka(p, 1, r), EDokument);
}

TEST(ObrazokDokumentu, TiffMaVsetkyStrany)
{
    TRozpocetDokumentu r;
    const QByteArray t = Tiff({QSize(20, 10), QSize(10, 20), QSize(8, 8)});
    EXPECT_EQ(CitajObrazok(t, r).Stran, 3);
    const QSize velkosti[] = {QSize(20, 10), QSize(10, 20), QSize(8, 8)};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(StranaObrazka(t, i, r).size(), velkosti[i]) << i;
    EXPECT_THROW(StranaObrazka(t, 3, r), EDokument);
}

TEST(ObrazokDokumentu, VelkostZHlavickySaOveriPredDekodovanim)
{
    // A PNG whose header declares 100000 × 100000 pixels, with nothing behind it: refused by its size,
    // nothing decoded.
    QByteArray p = png(1, 1);
    // In a PNG the IHDR chunk type sits at offset 12, and its width and height follow as
    // big-endian 32-bit values at offsets 16 and 20.
    p[16] = 0, p[17] = 1, p[18] = char(0x86), p[19] = char(0xA0); // width 100000
    p[20] = 0, p[21] = 1, p[22] = char(0x86), p[23] = char(0xA0); // height 100000
    // The chunk CRC covers the 4-byte type and the 13 data bytes, 17 in all, and is stored
    // big-endian at offset 29. Recomputing it keeps the header well-formed, so only the declared
    // size is at issue.
    const auto crc = quint32(crc32_z(0, reinterpret_cast<const Bytef*>(p.constData() + 12), 17));
    for (int i = 0; i < 4; ++i) p[29 + i] = char(crc >> (24 - 8 * i));
    TRozpocetDokumentu r;
    try {
        CitajObrazok(p, r);
        FAIL();
    } catch (const EDokument& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Obrázok je príliš veľký na zobrazenie (100000 × 100000 bodov)."));
    }
    EXPECT_THROW(CitajObrazok("nie je obrazok", r), EDokument);
}
