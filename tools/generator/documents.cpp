/*
 * Builds the letter-like payload files and the bulk contents. A letter is always made of the same
 * parts: the office letterhead, an optional case number, date and addressee, the title, then body
 * paragraphs drawn from words::noteSentences until minSize is reached, and a closing. letterLines
 * wraps these parts to fixed-width lines for PDF, plain text and RTF, while letterParagraphs keeps
 * them whole. xmlDocument and htmlDocument build their own markup around paragraph().
 * compressibleText and randomBinary fill bulk payloads to an exact byte size.
 */
#include "documents.h"

#include "rng.h"
#include "slovak_words.h"
#include "text_utils.h"
#include "transfer/utf8.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string_view>

namespace {
// Wrap width in characters and lines per PDF page; a longer letter continues on further pages.
constexpr std::size_t kLineWidth = 88;
constexpr std::size_t kLinesPerPage = 50;

// A paragraph of two to four sentences of the office's usual wording.
std::string paragraph(Rng& rng)
{
    std::string p;
    // Each sentence is picked independently, so the same sentence can repeat within a paragraph.
    const int sentences = int(rng.between(2, 4));
    for (int i = 0; i < sentences; ++i) {
        if (!p.empty()) p += ' ';
        p += rng.pick(words::noteSentences);
    }
    return p;
}

// Word-wraps a paragraph into lines of at most kLineWidth characters.
void wrap(const std::string& text, std::vector<std::string>& lines)
{
    std::string line;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        // Widths are measured with PocetZnakovUtf8 on the line plus the separating space. A word
        // wider than kLineWidth still gets a line of its own and is never split.
        if (!line.empty() && PocetZnakovUtf8(line) + 1 + PocetZnakovUtf8(word) > kLineWidth) {
            lines.push_back(line);
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
        // Steps past the space; after the last word start exceeds text.size(), which ends the
        // loop.
        start = end + 1;
    }
    // Flushes the unfinished last line.
    if (!line.empty()) lines.push_back(line);
}

// The letter as lines: letterhead, case, addressee, title, body paragraphs until minSize, closing.
std::vector<std::string> letterLines(const DocumentInfo& info, Rng& rng, std::size_t perLineOverhead)
{
    std::vector<std::string> lines;
    lines.push_back(std::string("Exekútorský úrad ") + officeName());
    if (!info.caseNumber.empty()) lines.push_back("Číslo spisu: " + info.caseNumber);
    if (!info.date.empty()) lines.push_back("Dátum: " + displayDate(info.date));
    if (!info.addressee.empty()) lines.push_back("Adresát: " + info.addressee);
    lines.push_back("");
    lines.push_back(info.title);
    lines.push_back("");
    std::size_t size = 0;
    // size estimates the encoded file as the bytes of each line plus perLineOverhead for what the
    // format adds per line: 2 for the text format's CRLF, 8 for PDF and RTF.
    for (const auto& l : lines) size += l.size() + perLineOverhead;
    int paragraphs = 0;
    // At least one body paragraph is written even when minSize is 0, and each paragraph is
    // followed by an empty line.
    while (paragraphs < 1 || size < info.minSize) {
        std::vector<std::string> body;
        wrap(paragraph(rng), body);
        body.push_back("");
        for (const auto& l : body) size += l.size() + perLineOverhead;
        lines.insert(lines.end(), body.begin(), body.end());
        ++paragraphs;
    }
    lines.push_back("S pozdravom");
    lines.push_back(officeName());
    return lines;
}

void append(Bytes& out, std::string_view s)
{
    out.insert(out.end(), s.begin(), s.end());
}

// A PDF string literal in the standard Latin encoding; characters it lacks lose their diacritics.
std::string pdfString(std::string_view utf8)
{
    std::string r = "(";
    for (std::size_t i = 0; i < utf8.size();) {
        // nextCodePoint moves i past one UTF-8 sequence.
        const char32_t c = nextCodePoint(utf8, i);
        unsigned char b = winAnsiByte(c);
        // When winAnsiByte has no byte for the code point and returns 0, the first byte of its
        // diacritic-folded UTF-8 text is used instead.
        if (b == 0) b = static_cast<unsigned char>(foldDiacritics(utf8Of(c))[0]);
        // Parentheses and backslash must be escaped inside a PDF literal string; otherwise they
        // would end it early or escape the next character.
        if (b == '(' || b == ')' || b == '\\') r += '\\';
        r += char(b);
    }
    r += ')';
    return r;
}

std::string pageContent(const std::vector<std::string>& lines, std::size_t from, std::size_t to)
{
    // Opens a text object with font F1 at 11 pt and 14 pt leading, starting at (56, 790). Each
    // line is shown with Tj, and T* moves down by one leading.
    std::string s = "BT\n/F1 11 Tf\n14 TL\n56 790 Td\n";
    for (std::size_t i = from; i < to; ++i) {
        s += pdfString(lines[i]);
        s += " Tj T*\n";
    }
    s += "ET\n";
    return s;
}
} // namespace

std::string displayDate(const std::string& iso)
{
    // Input shorter than yyyy-mm-dd is returned unchanged; the format is not checked further.
    if (iso.size() < 10) return iso;
    return iso.substr(8, 2) + "." + iso.substr(5, 2) + "." + iso.substr(0, 4);
}

std::string xmlEscaped(std::string_view s)
{
    // Escapes &, <, > and the double quote, which covers element text and double-quoted
    // attributes; apostrophes pass through unchanged.
    std::string r;
    for (char c : s) {
        switch (c) {
        case '&': r += "&amp;"; break;
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        case '"': r += "&quot;"; break;
        default: r += c;
        }
    }
    return r;
}

std::vector<std::string> letterParagraphs(const DocumentInfo& info, Rng& rng)
{
    std::vector<std::string> paragraphs;
    paragraphs.push_back(std::string("Exekútorský úrad ") + officeName());
    if (!info.caseNumber.empty()) paragraphs.push_back("Číslo spisu: " + info.caseNumber);
    if (!info.date.empty()) paragraphs.push_back("Dátum: " + displayDate(info.date));
    if (!info.addressee.empty()) paragraphs.push_back("Adresát: " + info.addressee);
    paragraphs.push_back(info.title);
    std::size_t size = 0;
    for (const auto& p : paragraphs) size += p.size();
    // size counts only the paragraphs' bytes, with no separators, and at least one body paragraph
    // is always added.
    for (int n = 0; n < 1 || size < info.minSize; ++n) {
        paragraphs.push_back(paragraph(rng));
        size += paragraphs.back().size();
    }
    paragraphs.push_back("S pozdravom");
    paragraphs.push_back(officeName());
    return paragraphs;
}

const char* officeName()
{
    return "JUDr. Peter Kováč, súdny exekútor";
}
const char* officeIco()
{
    return "42156789";
}

void pdfDocument(const DocumentInfo& info, Rng& rng, Bytes& out)
{
    // The overhead of 8 bytes per line counts toward minSize for the text that pageContent adds
    // around each line.
    const std::vector<std::string> lines = letterLines(info, rng, 8);
    // Page count is rounded up: 120 lines give 3 pages of at most 50 lines.
    const std::size_t pages = (lines.size() + kLinesPerPage - 1) / kLinesPerPage;
    // The second comment line holds bytes above 127, the usual marker that the file contains
    // binary data.
    std::string pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> offsets;
    // Each object records its starting byte offset for the cross-reference table and is numbered
    // by its position, starting at 1.
    auto object = [&](const std::string& body) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    object("<< /Type /Catalog /Pages 2 0 R >>");
    std::string kids;
    // Numbering is fixed: 1 is the catalog, 2 the page tree, 3 the font, then page p is object 4 +
    // 2p and its content is 5 + 2p. With 2 pages, Kids lists 4 and 6 and the contents are 5 and 7.
    for (std::size_t p = 0; p < pages; ++p) kids += std::to_string(4 + 2 * p) + " 0 R ";
    object("<< /Type /Pages /Kids [ " + kids + "] /Count " + std::to_string(pages) + " >>");
    object("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    for (std::size_t p = 0; p < pages; ++p) {
        object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 3 0 R >> >> "
               "/Contents "
               + std::to_string(5 + 2 * p) + " 0 R >>");
        const std::string content =
            pageContent(lines, p * kLinesPerPage, std::min(lines.size(), (p + 1) * kLinesPerPage));
        // /Length is the byte count of the content between "stream\n" and "endstream".
        object("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream");
    }
    // startxref must give the byte offset where "xref" begins.
    const std::size_t xref = pdf.size();
    // The count includes free object 0. Each entry is exactly 20 bytes: a 10-digit offset,
    // generation 00000, 'n', a space and a newline, so the 24-byte buffer holds it.
    pdf += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t offset : offsets) {
        char entry[24];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        pdf += entry;
    }
    pdf += "trailer\n<< /Size " + std::to_string(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
           + std::to_string(xref) + "\n%%EOF\n";
    out.assign(pdf.begin(), pdf.end());
}

void textDocument(const DocumentInfo& info, Rng& rng, Bytes& out)
{
    out.clear();
    // Lines end in CRLF, which matches the overhead of 2 used in the size estimate.
    for (const auto& line : letterLines(info, rng, 2)) {
        append(out, line);
        append(out, "\r\n");
    }
}

void xmlDocument(const DocumentInfo& info, Rng& rng, Bytes& out)
{
    out.clear();
    append(out, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Sprava>\n  <Hlavicka>\n");
    append(out, "    <Predmet>" + xmlEscaped(info.title) + "</Predmet>\n");
    if (!info.caseNumber.empty()) append(out, "    <CisloSpisu>" + xmlEscaped(info.caseNumber) + "</CisloSpisu>\n");
    if (!info.date.empty()) append(out, "    <Datum>" + info.date + "</Datum>\n");
    if (!info.addressee.empty()) append(out, "    <Adresat>" + xmlEscaped(info.addressee) + "</Adresat>\n");
    append(out, "  </Hlavicka>\n  <Obsah>\n");
    int n = 0;
    // Writes at least two items; unlike the line-based letters, the check uses the real output
    // size, so the file ends just past minSize plus the closing tags.
    while (n < 2 || out.size() < info.minSize) {
        ++n;
        append(out,
               "    <Polozka poradie=\"" + std::to_string(n) + "\">" + xmlEscaped(paragraph(rng)) + "</Polozka>\n");
    }
    append(out, "  </Obsah>\n</Sprava>\n");
}

void htmlDocument(const DocumentInfo& info, Rng& rng, Bytes& out)
{
    out.clear();
    append(out, "<!DOCTYPE html>\n<html lang=\"sk\">\n<head><meta charset=\"utf-8\"><title>" + xmlEscaped(info.title)
                    + "</title></head>\n<body>\n<h1>" + xmlEscaped(info.title) + "</h1>\n<table>\n");
    if (!info.addressee.empty())
        append(out, "<tr><th>Obchodné meno</th><td>" + xmlEscaped(info.addressee) + "</td></tr>\n");
    if (!info.date.empty()) append(out, "<tr><th>Dátum výpisu</th><td>" + displayDate(info.date) + "</td></tr>\n");
    append(out, "</table>\n");
    int n = 0;
    // Writes at least one paragraph, then more until the real output reaches minSize.
    while (n < 1 || out.size() < info.minSize) {
        ++n;
        append(out, "<p>" + xmlEscaped(paragraph(rng)) + "</p>\n");
    }
    append(out, "</body>\n</html>\n");
}

void rtfDocument(const DocumentInfo& info, Rng& rng, Bytes& out)
{
    out.clear();
    // Header: ANSI, one font table entry (Arial) as f0, and 11 pt text, since fs counts
    // half-points.
    append(out, "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs22\n");
    for (const auto& line : letterLines(info, rng, 8)) {
        std::string rtf;
        for (std::size_t i = 0; i < line.size();) {
            const char32_t c = nextCodePoint(line, i);
            if (c == '\\' || c == '{' || c == '}') rtf += '\\';
            if (c < 0x80) rtf += char(c);
            else rtf += "\\u" + std::to_string(int(static_cast<std::int16_t>(c))) + "?";
        }
        append(out, rtf + "\\par\n");
    }
    append(out, "}\n");
}

namespace {
// Sentence patterns of a payment and correspondence log; "#" takes a number, "~" a random word.
const char* const kPatterns[] = {"Platba prijatá na depozitný účet exekútora, variabilný symbol #, suma # EUR, ~ ~.",
                                 "Zásielka č. # bola doručená adresátovi dňa #, ~ ~ ~.",
                                 "Povinný uhradil splátku podľa splátkového kalendára, zostatok # EUR, ~.",
                                 "Žiadosť o súčinnosť odoslaná pod číslom #, odpoveď očakávaná do # dní, ~ ~.",
                                 "Exekučný príkaz č. # nadobudol právoplatnosť, ~ ~ ~ ~.",
                                 "Záznam o telefonáte s povinným, číslo hovoru #, ~ ~.",
                                 "Vyúčtovanie trov exekúcie k spisu EX #, hotové výdavky # EUR, ~.",
                                 "Lustrácia v registri vozidiel, požiadavka #, výsledok: ~ ~ ~."};
} // namespace

void compressibleText(Rng& rng, std::size_t size, Bytes& out)
{
    out.clear();
    out.reserve(size + 256);
    std::string line;
    while (out.size() < size) {
        line.clear();
        // Each line is one pattern, with '#' replaced by a number below 100000 and '~' by a word
        // from words::common. All other bytes, multi-byte UTF-8 included, are copied through
        // unchanged.
        for (const char* p = rng.pick(std::span<const char* const>(kPatterns)); *p; ++p) {
            if (*p == '#') line += std::to_string(rng.below(100000));
            else if (*p == '~') line += rng.pick(words::common);
            else line += *p;
        }
        // Appends a suffix such as " [123456/42]" followed by CRLF.
        line += " [" + std::to_string(rng.below(1000000)) + "/" + std::to_string(rng.below(100)) + "]\r\n";
        append(out, line);
    }
    // Whole lines are appended until size is reached, and the output is then cut to exactly size
    // bytes, which shortens the last line.
    out.resize(size);
}

void randomBinary(Rng& rng, std::size_t size, Bytes& out)
{
    // Exactly size bytes, every one written by rng.fill.
    out.resize(size);
    rng.fill(out.data(), size);
}
