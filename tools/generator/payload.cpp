/*
 * Writes one embedded file as an XML element. buildContent fills content_ from the spec's kind
 * with an Rng seeded by spec.seed alone, and write hashes that content, gzips it into packed_ when
 * asked, and emits the attributes and the Base64 lines of whichever buffer is sent. The digest and
 * velkost always describe the uncompressed content, while for gzip the Base64 text carries the
 * compressed bytes. content_ and packed_ live in the writer, so their storage is reused from one
 * payload to the next.
 */
#include "payload.h"

#include "base64_lines.h"
#include "images.h"
#include "packaged_documents.h"
#include "rng.h"
#include "xml_output.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <stdexcept>

std::string sha256Hex(const std::uint8_t* data, std::size_t size)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data, size, digest, &length, EVP_sha256(), nullptr) != 1) throw std::runtime_error("SHA-256 failed");
    static const char hex[] = "0123456789abcdef";
    std::string s;
    // Two lowercase hex digits per byte, high nibble first, giving 64 characters for SHA-256.
    for (unsigned int i = 0; i < length; ++i) {
        s.push_back(hex[digest[i] >> 4]);
        s.push_back(hex[digest[i] & 15]);
    }
    return s;
}

void PayloadWriter::buildContent(const PayloadSpec& spec)
{
    // A fresh stream per payload makes its bytes independent of which payloads were written before
    // it.
    Rng rng(spec.seed);
    DocumentInfo info = spec.document;
    // Document kinds read spec.size as a minimum size; the two bulk kinds below take it as their
    // exact size.
    info.minSize = spec.size;
    switch (spec.kind) {
    case ContentKind::Pdf: pdfDocument(info, rng, content_); break;
    case ContentKind::Text: textDocument(info, rng, content_); break;
    case ContentKind::Xml: xmlDocument(info, rng, content_); break;
    case ContentKind::Html: htmlDocument(info, rng, content_); break;
    case ContentKind::Rtf: rtfDocument(info, rng, content_); break;
    case ContentKind::Png: pngDocument(info, rng, content_); break;
    case ContentKind::Jpeg: jpegDocument(info, rng, content_); break;
    case ContentKind::Tiff: tiffDocument(info, rng, content_); break;
    case ContentKind::Docx: docxDocument(info, rng, content_); break;
    case ContentKind::Eml: emlDocument(info, rng, content_); break;
    case ContentKind::Zip: zipDocument(info, rng, content_); break;
    case ContentKind::SignedPdf: signedDocument(info, rng, content_); break;
    case ContentKind::Compressible: compressibleText(rng, spec.size, content_); break;
    case ContentKind::Random: randomBinary(rng, spec.size, content_); break;
    }
}

void PayloadWriter::gzip()
{
    z_stream z{};
    // windowBits 15 + 16: gzip framing, which is what the transfer's "gzip" means.
    if (deflateInit2(&z, zlibLevel_, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    // The zero-initialised header leaves the modification time and file name empty, so no time
    // stamp enters the output.
    gz_header header{};
    header.os = 255; // "unknown": the same bytes whatever system writes them
    deflateSetHeader(&z, &header);
    // deflateBound covers the whole input in one call, so a single Z_FINISH has to reach
    // Z_STREAM_END; any other result is treated as an error.
    packed_.resize(deflateBound(&z, uLong(content_.size())) + 32);
    z.next_in = content_.data();
    z.avail_in = uInt(content_.size());
    z.next_out = packed_.data();
    z.avail_out = uInt(packed_.size());
    const int rc = deflate(&z, Z_FINISH);
    const std::size_t produced = packed_.size() - z.avail_out;
    deflateEnd(&z);
    if (rc != Z_STREAM_END) throw std::runtime_error("deflate failed");
    packed_.resize(produced);
}

PayloadResult PayloadWriter::write(XmlOutput& out, int depth, std::string_view element, const PayloadSpec& spec)
{
    buildContent(spec);
    const std::string digest = sha256Hex(content_.data(), content_.size());
    const bool packed = spec.compression == Compression::Gzip;
    if (packed) gzip();
    const Bytes& data = packed ? packed_ : content_;

    out.newline(depth);
    out.raw('<');
    out.raw(element);
    // With Compression::Absent the attribute is omitted entirely rather than written as "ziadna".
    if (spec.compression != Compression::Absent) out.raw(packed ? " kompresia=\"gzip\"" : " kompresia=\"ziadna\"");
    out.raw(" velkost=\"");
    out.decimal(std::int64_t(content_.size()));
    out.raw("\" sha256=\"");
    out.raw(digest);
    out.raw('"');
    if (!spec.fileName.empty()) {
        out.raw(" nazovSuboru=\"");
        out.attribute(spec.fileName);
        out.raw('"');
    }
    if (!spec.mime.empty()) {
        out.raw(" mime=\"");
        out.attribute(spec.mime);
        out.raw('"');
    }
    out.raw(">\n");
    PayloadResult result;
    result.contentBytes = content_.size();
    result.encodedBytes = data.size();
    result.base64Bytes = writeBase64Lines(out, data.data(), data.size());
    // The closing tag is indented by two spaces per depth level and follows the Base64 lines.
    for (int i = 0; i < depth; ++i) out.raw("  ");
    out.raw("</");
    out.raw(element);
    out.raw('>');
    return result;
}
