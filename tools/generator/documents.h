#pragma once
// Real small files for the payloads: a PDF 1.4 written by hand (Helvetica text, exact cross-reference
// offsets), UTF-8 text, XML, HTML and RTF, each about a case and growing with paragraphs until it
// reaches the size asked for; and the bulk contents of the payload-heavy transfers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Rng;

struct DocumentInfo {
    std::string title;       // subject of the document
    std::string caseNumber;  // "EX 12/2025", may be empty
    std::string addressee;   // full name of the addressee, may be empty
    std::string date;        // yyyy-mm-dd
    std::size_t minSize = 0; // paragraphs are added until the file has at least this many bytes
};

using Bytes = std::vector<std::uint8_t>;

void pdfDocument(const DocumentInfo& info, Rng& rng, Bytes& out);
void textDocument(const DocumentInfo& info, Rng& rng, Bytes& out);
void xmlDocument(const DocumentInfo& info, Rng& rng, Bytes& out);
void htmlDocument(const DocumentInfo& info, Rng& rng, Bytes& out);
void rtfDocument(const DocumentInfo& info, Rng& rng, Bytes& out);

// The letter as whole paragraphs (for formats that wrap lines themselves): letterhead, case, date,
// addressee, title, body paragraphs until about minSize bytes, closing.
std::vector<std::string> letterParagraphs(const DocumentInfo& info, Rng& rng);
std::string xmlEscaped(std::string_view s);
// "dd.mm.yyyy" of a "yyyy-mm-dd" date.
std::string displayDate(const std::string& iso);

// Text-like bulk content: repeated sentence patterns with random words and numbers mixed in, which
// deflate shrinks to about a quarter.
void compressibleText(Rng& rng, std::size_t size, Bytes& out);
void randomBinary(Rng& rng, std::size_t size, Bytes& out);

// The office that writes the transfers: its letterhead name and company ID.
const char* officeName();
const char* officeIco();
