/*
 * Encodes a byte buffer as standard Base64 and writes it straight into space reserved in the
 * XmlOutput. Every full line takes 57 input bytes and becomes 76 characters plus a line end.
 * writeBase64Lines encodes these full lines in blocks of up to 4096. Each block reserves its space
 * once and then commits exactly the characters it wrote. Any bytes left over go into one last,
 * shorter line: encodeTriples handles the whole triples in it, and encodeTail handles the final
 * one or two bytes with their padding.
 */
#include "base64_lines.h"

#include "xml_output.h"

#include <algorithm>

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kLineBytes = 57; // 57 input bytes make one line of 76 characters
constexpr std::size_t kLineChars = 77; // with its "\n"
// Caps one reservation at 4096 × 77 = 315,392 bytes, however large the payload.
constexpr std::size_t kLinesPerBlock = 4096;

// Encodes n bytes (n a multiple of 3) into 4/3 n characters; returns the end of the output.
char* encodeTriples(const std::uint8_t* in, std::size_t n, char* out)
{
    for (std::size_t i = 0; i < n; i += 3) {
        // Three bytes form one 24-bit number, which is then cut into four 6-bit indexes into
        // kAlphabet, highest bits first.
        const std::uint32_t v = (std::uint32_t(in[i]) << 16) | (std::uint32_t(in[i + 1]) << 8) | in[i + 2];
        out[0] = kAlphabet[(v >> 18) & 63];
        out[1] = kAlphabet[(v >> 12) & 63];
        out[2] = kAlphabet[(v >> 6) & 63];
        out[3] = kAlphabet[v & 63];
        out += 4;
    }
    return out;
}

// The last one or two bytes with their padding.
char* encodeTail(const std::uint8_t* in, std::size_t n, char* out)
{
    // n is 1 or 2, and the missing byte counts as zero. One byte gives two characters and "==",
    // and two bytes give three characters and "=".
    const std::uint32_t v = (std::uint32_t(in[0]) << 16) | (n > 1 ? std::uint32_t(in[1]) << 8 : 0u);
    out[0] = kAlphabet[(v >> 18) & 63];
    out[1] = kAlphabet[(v >> 12) & 63];
    out[2] = n > 1 ? kAlphabet[(v >> 6) & 63] : '=';
    out[3] = '=';
    return out + 4;
}
} // namespace

std::uint64_t writeBase64Lines(XmlOutput& out, const std::uint8_t* data, std::size_t size)
{
    std::uint64_t written = 0;
    std::size_t pos = 0;
    // The test cannot underflow, because pos only grows in steps of 57 while at least 57 bytes
    // remain, so pos never passes size.
    while (size - pos >= kLineBytes) {
        const std::size_t lines = std::min((size - pos) / kLineBytes, kLinesPerBlock);
        char* start = out.reserve(lines * kLineChars);
        char* p = start;
        for (std::size_t i = 0; i < lines; ++i) {
            p = encodeTriples(data + pos, kLineBytes, p);
            *p++ = '\n';
            pos += kLineBytes;
        }
        out.commit(std::size_t(p - start));
        written += std::uint64_t(p - start);
    }
    // Empty input writes nothing and returns 0. A size that is an exact multiple of 57 also ends
    // with no short line.
    if (pos < size) {
        char* start = out.reserve(kLineChars);
        const std::size_t rest = size - pos;
        // Example: 20 bytes left gives whole 18, which is 24 characters. The 2 tail bytes add 4
        // more and the line end 1, so 29 characters in all. Any rest is under 57 bytes, so the
        // line always fits the 77 reserved.
        const std::size_t whole = rest - rest % 3;
        char* p = encodeTriples(data + pos, whole, start);
        if (rest % 3) p = encodeTail(data + pos + whole, rest % 3, p);
        *p++ = '\n';
        out.commit(std::size_t(p - start));
        written += std::uint64_t(p - start);
    }
    return written;
}
