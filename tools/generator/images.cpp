#include "images.h"

#include "rng.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <zlib.h>

#include <algorithm>
#include <stdexcept>

namespace {
constexpr int kWidth = 620; // A4 at 75 dpi
constexpr int kHeight = 877;

void fill(QImage& page, int x, int y, int w, int h, std::uint8_t grey)
{
    for (int row = std::max(0, y); row < std::min(page.height(), y + h); ++row) {
        std::uint8_t* line = page.scanLine(row);
        std::fill(line + std::max(0, x), line + std::min(page.width(), x + w), grey);
    }
}

// A page of a letter as a scanner sees it: slightly grey paper, a dark letterhead, text lines of
// words, and on the first page a round stamp at the bottom.
QImage drawnPage(Rng& rng, int pageNumber)
{
    QImage page(kWidth, kHeight, QImage::Format_Grayscale8);
    page.fill(Qt::white);
    fill(page, 0, 0, kWidth, kHeight, 246);
    const int left = 56, right = kWidth - 56;
    int y = 48;
    if (pageNumber == 0) {
        fill(page, left, y, 260, 14, 40);
        fill(page, left, y + 20, 180, 7, 90);
        y += 60;
    }
    const int lines = int(rng.between(28, 44));
    for (int l = 0; l < lines && y < kHeight - 80; ++l) {
        const bool lastOfParagraph = rng.chance(0.15);
        const int end = lastOfParagraph ? left + int(rng.between(80, right - left - 40)) : right;
        for (int x = left; x < end;) {
            const int word = int(rng.between(12, 64));
            fill(page, x, y, std::min(word, end - x), 7, std::uint8_t(rng.between(30, 80)));
            x += word + 6;
        }
        y += lastOfParagraph ? 26 : 15;
    }
    if (pageNumber == 0) {
        const int cx = right - 70, cy = kHeight - 110, r = 42;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const int d2 = dx * dx + dy * dy;
                if (d2 <= r * r && d2 >= (r - 4) * (r - 4)) page.scanLine(cy + dy)[cx + dx] = 110;
            }
    }
    // The page number in the footer, as a bar as wide as the number.
    fill(page, kWidth / 2 - 4 * (pageNumber + 1), kHeight - 40, 8 * (pageNumber + 1), 6, 60);
    return page;
}

void encoded(const QImage& image, const char* format, int quality, Bytes& out)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image))
        throw std::runtime_error(std::string("cannot write ") + format + ": " + writer.errorString().toStdString());
    const QByteArray& data = buffer.data();
    out.assign(data.begin(), data.end());
}

void le(Bytes& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}
void put32(Bytes& out, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) out[at + std::size_t(i)] = std::uint8_t(value >> (8 * i));
}

Bytes zlibPacked(const QImage& page)
{
    Bytes raw;
    raw.reserve(std::size_t(page.width()) * std::size_t(page.height()));
    for (int row = 0; row < page.height(); ++row)
        raw.insert(raw.end(), page.scanLine(row), page.scanLine(row) + page.width());
    uLongf size = compressBound(uLong(raw.size()));
    Bytes packed(size);
    if (compress2(packed.data(), &size, raw.data(), uLong(raw.size()), 6) != Z_OK)
        throw std::runtime_error("compress2 failed");
    packed.resize(size);
    return packed;
}
} // namespace

void pngDocument(const DocumentInfo&, Rng& rng, Bytes& out)
{
    encoded(drawnPage(rng, 0), "png", -1, out);
}

void jpegDocument(const DocumentInfo&, Rng& rng, Bytes& out)
{
    encoded(drawnPage(rng, 0), "jpeg", 75, out);
}

// Little-endian TIFF, 8-bit grey, one Deflate-compressed strip per page, each page an image file
// directory of its own chained to the next.
void tiffDocument(const DocumentInfo& info, Rng& rng, Bytes& out)
{
    out.clear();
    out.insert(out.end(), {'I', 'I', 42, 0});
    std::size_t link = out.size(); // where the offset of the next directory goes
    le(out, 0, 4);
    std::vector<Bytes> pages;
    std::size_t total = 0;
    while (pages.size() < 2 || (total < info.minSize && pages.size() < 50)) {
        pages.push_back(zlibPacked(drawnPage(rng, int(pages.size()))));
        total += pages.back().size() + 200;
    }
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::size_t strip = out.size();
        out.insert(out.end(), pages[p].begin(), pages[p].end());
        const std::size_t resolution = out.size();
        le(out, 75, 4); // 75/1 per inch
        le(out, 1, 4);
        if (out.size() % 2) out.push_back(0); // directories start on a word boundary
        put32(out, link, std::uint32_t(out.size()));
        struct Entry {
            std::uint16_t tag, type;
            std::uint32_t count, value;
        };
        const Entry entries[] = {
            {254, 4, 1, 2},                              // NewSubfileType: a page of several
            {256, 4, 1, kWidth},                         // ImageWidth
            {257, 4, 1, kHeight},                        // ImageLength
            {258, 3, 1, 8},                              // BitsPerSample
            {259, 3, 1, 8},                              // Compression: Deflate
            {262, 3, 1, 1},                              // PhotometricInterpretation: black is zero
            {273, 4, 1, std::uint32_t(strip)},           // StripOffsets
            {277, 3, 1, 1},                              // SamplesPerPixel
            {278, 4, 1, kHeight},                        // RowsPerStrip
            {279, 4, 1, std::uint32_t(pages[p].size())}, // StripByteCounts
            {282, 5, 1, std::uint32_t(resolution)},      // XResolution
            {283, 5, 1, std::uint32_t(resolution)},      // YResolution
            {296, 3, 1, 2},                              // ResolutionUnit: inch
            {297, 3, 2, std::uint32_t(p) | std::uint32_t(pages.size()) << 16}, // PageNumber
        };
        le(out, std::size(entries), 2);
        for (const Entry& e : entries) {
            le(out, e.tag, 2);
            le(out, e.type, 2);
            le(out, e.count, 4);
            le(out, e.value, 4);
        }
        link = out.size();
        le(out, 0, 4);
    }
}
