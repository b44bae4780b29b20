/*
 * The test builders here write the formats byte by byte: PridajLE supplies every little-endian
 * field for Zip and Tiff. Zip writes each entry's local header and data, gathers a matching
 * central-directory entry, and ends with the end record that points back to that directory.
 * TZipVstup lets an entry declare a false size, claim encryption, carry a bad CRC or be a stream
 * of zeros, and DeflateNul builds that stream without ever holding the zeros whole. Pdf records
 * each object's byte offset for its xref table, and Tiff chains one image directory per page.
 */
#pragma once
// Small documents made in the tests: ZIP archives (also damaged and lying ones), a one-page PDF, a TIFF
// of several pages.
#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>

// One archive entry; the fields after Data describe how the written headers may differ from the
// true data.
struct TZipVstup {
    QString Nazov;
    QByteArray Data;
    // False writes Data unchanged with method 0 (stored).
    bool Deflate = true;
    qint64 UvedenaVelkost = -1; // the size the archive declares; -1: the true one
    // Only sets bit 0 of the flags; Data itself is written as is.
    bool Zasifrovany = false;
    // The written CRC has its lowest bit flipped.
    bool ZlyCrc = false;
    qint64 Nuly = 0; // instead of Data: this many zero bytes, deflated a piece at a time (a bomb)
};

// Raw deflate of iNuly zero bytes, never held uncompressed, and their CRC.
inline QByteArray DeflateNul(qint64 iNuly, quint32& oCrc)
{
    z_stream s{};
    // Negative window bits give raw deflate with no zlib header or trailer, the form a ZIP entry
    // holds.
    deflateInit2(&s, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    // One 1 MiB zero buffer is fed again and again, so memory stays fixed whatever iNuly is.
    const QByteArray nuly(1 << 20, '\0');
    QByteArray v;
    static char blok[1 << 16];
    uLong crc = crc32_z(0, nullptr, 0);
    // For 64 MiB this runs 64 chunks of 1 MiB and finishes on the last; iNuly of 0 goes straight
    // to Z_FINISH and yields an empty stream.
    for (qint64 zostava = iNuly;;) {
        const qint64 kus = std::min<qint64>(zostava, nuly.size());
        crc = crc32_z(crc, reinterpret_cast<const Bytef*>(nuly.constData()), size_t(kus));
        s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(nuly.constData()));
        s.avail_in = uInt(kus);
        zostava -= kus;
        const int flush = zostava > 0 ? Z_NO_FLUSH : Z_FINISH;
        do {
            s.next_out = reinterpret_cast<Bytef*>(blok);
            s.avail_out = sizeof blok;
            deflate(&s, flush);
            v.append(blok, qsizetype(sizeof blok - s.avail_out));
        } while (s.avail_out == 0);
        if (flush == Z_FINISH) break;
    }
    deflateEnd(&s);
    oCrc = quint32(crc);
    return v;
}

inline QByteArray DeflateRaw(const QByteArray& iData)
{
    z_stream s{};
    deflateInit2(&s, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound sizes the buffer so one Z_FINISH call fits everything; the resize below trims
    // it to what was written.
    QByteArray v(qsizetype(deflateBound(&s, uLong(iData.size()))), Qt::Uninitialized);
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(iData.constData()));
    s.avail_in = uInt(iData.size());
    s.next_out = reinterpret_cast<Bytef*>(v.data());
    s.avail_out = uInt(v.size());
    deflate(&s, Z_FINISH);
    v.resize(qsizetype(s.total_out));
    deflateEnd(&s);
    return v;
}

inline void PridajLE(QByteArray& o, quint64 iHodnota, int iBajtov)
{
    // Writes the lowest byte first: 0x04034b50 in 4 bytes becomes "PK" followed by 3 and 4.
    for (int i = 0; i < iBajtov; ++i) o.append(char((iHodnota >> (8 * i)) & 0xFF));
}

// A ZIP archive of the entries in their order (names in UTF-8).
inline QByteArray Zip(const QList<TZipVstup>& iVstupy)
{
    QByteArray zip, adresar;
    for (const TZipVstup& v : iVstupy) {
        const QByteArray nazov = v.Nazov.toUtf8();
        // The CRC of Data; for a zero entry DeflateNul overwrites it with the CRC of the zeros.
        quint32 crc = quint32(crc32_z(0, reinterpret_cast<const Bytef*>(v.Data.constData()), size_t(v.Data.size())));
        const QByteArray data = v.Nuly > 0 ? DeflateNul(v.Nuly, crc) : v.Deflate ? DeflateRaw(v.Data) : v.Data;
        if (v.ZlyCrc) crc ^= 1;
        // A declared size of 0 or more is written in place of the true one.
        const quint64 velkost = v.UvedenaVelkost >= 0 ? quint64(v.UvedenaVelkost)
                                : v.Nuly > 0          ? quint64(v.Nuly)
                                                      : quint64(v.Data.size());
        // Bit 11 (0x800) marks the names as UTF-8.
        const quint16 priznaky = 0x800 | (v.Zasifrovany ? 1 : 0);
        // Offset of this local header, written into the central-directory entry.
        const qint64 posun = zip.size();
        // Both headers share these fields; the central one adds a version-made-by field, and after
        // the name lengths its comment length, disk, internal and external attributes (10 zero
        // bytes) and the local header offset.
        const auto hlavicka = [&](QByteArray& o, bool iAdresar) {
            PridajLE(o, iAdresar ? 0x02014b50 : 0x04034b50, 4);
            if (iAdresar) PridajLE(o, 20, 2);
            PridajLE(o, 20, 2);
            PridajLE(o, priznaky, 2);
            PridajLE(o, v.Deflate ? 8 : 0, 2);
            PridajLE(o, 0, 4); // time and date
            PridajLE(o, crc, 4);
            PridajLE(o, quint64(data.size()), 4);
            PridajLE(o, velkost, 4);
            PridajLE(o, quint64(nazov.size()), 2);
            PridajLE(o, 0, 2);
            if (iAdresar) {
                PridajLE(o, 0, 2 + 2 + 2 + 4);
                PridajLE(o, quint64(posun), 4);
            }
            o += nazov;
        };
        hlavicka(zip, false);
        zip += data;
        hlavicka(adresar, true);
    }
    const qint64 zaciatok = zip.size();
    zip += adresar;
    // End record: signature, two zero disk numbers, the entry count twice, then the directory's
    // size and offset, and an empty comment.
    PridajLE(zip, 0x06054b50, 4);
    PridajLE(zip, 0, 4);
    PridajLE(zip, quint64(iVstupy.size()), 2);
    PridajLE(zip, quint64(iVstupy.size()), 2);
    PridajLE(zip, quint64(adresar.size()), 4);
    PridajLE(zip, quint64(zaciatok), 4);
    PridajLE(zip, 0, 2);
    return zip;
}

// A PDF of pages with one line of Helvetica text each (ASCII), as small as the format allows.
inline QByteArray Pdf(const QList<QByteArray>& iStrany)
{
    QList<QByteArray> objekty;
    const int n = int(iStrany.size());
    // 1 catalog, 2 pages, 3 font, then per page: page object and its content stream.
    objekty.append("<< /Type /Catalog /Pages 2 0 R >>");
    QByteArray deti;
    // Page objects are 4, 6, 8… and their content streams 5, 7, 9…; with two pages the kids read
    // "4 0 R 6 0 R ".
    for (int i = 0; i < n; ++i) deti += QByteArray::number(4 + 2 * i) + " 0 R ";
    objekty.append("<< /Type /Pages /Kids [" + deti + "] /Count " + QByteArray::number(n) + " >>");
    objekty.append("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    for (int i = 0; i < n; ++i) {
        objekty.append("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 3 0 R >> >> "
                       "/Contents "
                       + QByteArray::number(5 + 2 * i) + " 0 R >>");
        // Places the line at 72,770 on the A4 MediaBox in 14 pt Helvetica.
        const QByteArray prud = "BT /F1 14 Tf 72 770 Td (" + iStrany[i] + ") Tj ET";
        objekty.append("<< /Length " + QByteArray::number(prud.size()) + " >>\nstream\n" + prud + "\nendstream");
    }
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> posuny;
    for (int i = 0; i < objekty.size(); ++i) {
        // Byte offset of each object, needed by the xref table.
        posuny.append(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objekty[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // Entry 0 is the free-list head with generation 65535, so the count is the object count plus
    // one.
    pdf += "xref\n0 " + QByteArray::number(objekty.size() + 1) + "\n0000000000 65535 f \n";
    // Each entry has a ten-digit offset; with " \n" it is 20 bytes, as the xref format needs.
    for (qsizetype p : posuny) pdf += QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objekty.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
           + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// An uncompressed grey TIFF of one page per size given (Qt writes single pages only).
inline QByteArray Tiff(const QList<QSize>& iStrany)
{
    // "II" marks little-endian, then 42, then four zero bytes where the first directory's offset
    // is patched in later.
    QByteArray t("II*\0\0\0\0\0", 8);
    qsizetype dalsi = 4; // where the offset of the next page's directory goes
    for (const QSize& s : iStrany) {
        const qsizetype data = t.size();
        t += QByteArray(qsizetype(s.width()) * s.height(), char(0x80));
        // Pads to an even offset, since a TIFF directory must start on a word boundary.
        if (t.size() % 2) t += '\0';
        const quint32 adresar = quint32(t.size());
        // Points the previous link (the header's or the last page's) at this directory.
        for (int i = 0; i < 4; ++i) t[dalsi + i] = char((adresar >> (8 * i)) & 0xFF);
        // Tags in ascending order: width, height, 8 bits per sample, no compression, black as
        // zero, the strip offset, one sample, one strip of all rows and its byte count; type 3 is
        // SHORT, 4 LONG.
        const quint32 polozky[][3] = {{256, 4, quint32(s.width())},
                                      {257, 4, quint32(s.height())},
                                      {258, 3, 8},
                                      {259, 3, 1},
                                      {262, 3, 1},
                                      {273, 4, quint32(data)},
                                      {277, 3, 1},
                                      {278, 4, quint32(s.height())},
                                      {279, 4, quint32(s.width() * s.height())}};
        PridajLE(t, std::size(polozky), 2);
        for (const auto& p : polozky) {
            PridajLE(t, p[0], 2);
            PridajLE(t, p[1], 2);
            // Every tag holds one value, which fits in the four-byte value field.
            PridajLE(t, 1, 4);
            PridajLE(t, p[2], 4);
        }
        dalsi = t.size();
        // A zero link ends the chain unless the next page patches it.
        PridajLE(t, 0, 4);
    }
    return t;
}
