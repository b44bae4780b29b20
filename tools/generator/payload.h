#pragma once
// One embedded file of a transfer: its content is built, digested (SHA-256 of the final content),
// optionally gzip-compressed and written as a payload element with Base64 lines.
#include "documents.h"

#include <cstdint>
#include <string>
#include <string_view>

class XmlOutput;

enum class ContentKind { Pdf, Text, Xml, Html, Rtf, Png, Jpeg, Tiff, Docx, Eml, Zip, SignedPdf, Compressible, Random };
// How the "kompresia" attribute is written: left out, "ziadna" or "gzip".
enum class Compression { Absent, None, Gzip };

struct PayloadSpec {
    ContentKind kind = ContentKind::Pdf;
    Compression compression = Compression::Absent;
    std::size_t size = 0;       // bulk kinds: exact size; documents: at least this size
    std::string fileName, mime; // empty: the attribute is left out
    DocumentInfo document;      // what a document is about
    std::uint64_t seed = 0;
};

struct PayloadResult {
    std::uint64_t contentBytes = 0; // final content
    std::uint64_t encodedBytes = 0; // bytes that the Base64 text encodes (compressed when gzip)
    std::uint64_t base64Bytes = 0;  // Base64 characters and line ends written
};

class PayloadWriter {
public:
    explicit PayloadWriter(int zlibLevel) : zlibLevel_(zlibLevel) {}
    PayloadResult write(XmlOutput& out, int depth, std::string_view element, const PayloadSpec& spec);

private:
    void buildContent(const PayloadSpec& spec);
    void gzip();

    int zlibLevel_;
    Bytes content_;
    Bytes packed_;
};

std::string sha256Hex(const std::uint8_t* data, std::size_t size);
