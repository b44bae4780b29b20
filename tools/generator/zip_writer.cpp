/*
 * Builds a ZIP archive in memory. Each entry's CRC-32 is taken over the uncompressed data, and the
 * entry is deflated without zlib framing or stored as it is. A local header and the data go into
 * out, while a central directory record with the same fields and the header's offset goes into a
 * separate buffer. That buffer is appended after all entries, followed by the end record.
 */
#include "zip_writer.h"

#include <zlib.h>

#include <stdexcept>

namespace {
// 1 January 2026, 00:00, in MS-DOS form.
constexpr std::uint16_t kDosDate = ((2026 - 1980) << 9) | (1 << 5) | 1;
constexpr std::uint16_t kDosTime = 0;

void le(Bytes& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}

Bytes rawDeflate(const Bytes& data)
{
    z_stream z{};
    if (deflateInit2(&z, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    Bytes packed(deflateBound(&z, uLong(data.size())) + 16);
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = uInt(data.size());
    z.next_out = packed.data();
    z.avail_out = uInt(packed.size());
    const int rc = deflate(&z, Z_FINISH);
    packed.resize(packed.size() - z.avail_out);
    deflateEnd(&z);
    if (rc != Z_STREAM_END) throw std::runtime_error("deflate failed");
    return packed;
}
} // namespace

void zipArchive(const std::vector<ZipEntry>& entries, Bytes& out)
{
    out.clear();
    Bytes directory;
    for (const ZipEntry& e : entries) {
        // The CRC is always taken over the uncompressed bytes, whether the entry is deflated or
        // stored.
        const std::uint32_t crc = std::uint32_t(crc32_z(0, e.data.data(), e.data.size()));
        const Bytes stored = e.deflate ? rawDeflate(e.data) : e.data;
        // Taken before the local header is written, because the central record must point at that
        // header.
        const std::uint64_t offset = out.size();
        // One lambda writes both header kinds, so the fields shared by the local and central
        // records stay identical. The central form adds the "made by" version, the comment, disk
        // and attribute fields, and the offset.
        auto header = [&](Bytes& o, bool central) {
            le(o, central ? 0x02014b50 : 0x04034b50, 4);
            if (central) le(o, 20, 2); // made by
            le(o, 20, 2);              // needed to extract
            le(o, 0x800, 2);           // names in UTF-8
            // Compression method: 8 is deflate, 0 is stored.
            le(o, e.deflate ? 8 : 0, 2);
            le(o, kDosTime, 2);
            le(o, kDosDate, 2);
            le(o, crc, 4);
            le(o, stored.size(), 4);
            le(o, e.data.size(), 4);
            le(o, e.name.size(), 2);
            le(o, 0, 2); // extra field
            if (central) {
                le(o, 0, 2); // comment
                le(o, 0, 2); // disk
                le(o, 0, 2); // internal attributes
                le(o, 0, 4); // external attributes
                le(o, offset, 4);
            }
            o.insert(o.end(), e.name.begin(), e.name.end());
        };
        header(out, false);
        out.insert(out.end(), stored.begin(), stored.end());
        header(directory, true);
    }
    // The directory begins right after the last entry's data. The end record gives this offset and
    // the directory's size.
    const std::uint64_t start = out.size();
    out.insert(out.end(), directory.begin(), directory.end());
    le(out, 0x06054b50, 4);
    // Disk numbers zero, then the entry count for this disk and the total count (the same here),
    // and finally a zero comment length.
    le(out, 0, 4);
    le(out, entries.size(), 2);
    le(out, entries.size(), 2);
    le(out, directory.size(), 4);
    le(out, start, 4);
    le(out, 0, 2);
}
