// Content typing: which kind of file the leading bytes reveal.
#include "store/prilohy.h"

#include <algorithm>
#include <functional>
#include <span>
#include <string_view>

namespace {

using namespace std::string_view_literals;

// Vsade as a Rozsah means the search covers the whole content; obsahuje tests for it before it
// cuts the content short.
constexpr qsizetype Vsade = -1;

// A pattern looked for in the first Rozsah bytes (Vsade: the whole content), case-sensitive.
struct THladanie {
    std::string_view Vzor;
    qsizetype Rozsah;
    const char* Pripona;
};

// Bytes at offset 0; Spresnenia, first match wins, refine the extension; Potvrdenie at its offset
// must also be there or the signature does not count.
struct TPodpis {
    std::string_view Bajty;
    const char* Pripona;
    std::span<const THladanie> Spresnenia = {};
    std::string_view Potvrdenie = {};
    qsizetype PotvrdenieOdsadenie = 0;
};

// The first match wins, so the ASiC media types, which are looked for only in the first 1024
// bytes, come before the folder names, which are looked for in the first 65536 bytes. A zip with
// none of these patterns keeps ".zip".
constexpr THladanie ZipSpresnenia[] = {
    {"application/vnd.etsi.asic-e+zip"sv, 1024, ".asice"},
    {"application/vnd.etsi.asic-s+zip"sv, 1024, ".asics"},
    {"word/"sv, 65536, ".docx"},
    {"xl/"sv, 65536, ".xlsx"},
    {"ppt/"sv, 65536, ".pptx"},
    {"mimetypeapplication/vnd.oasis.opendocument.text"sv, 1024, ".odt"},
};

// Stream names in an OLE directory are UTF-16LE.
constexpr THladanie OleSpresnenia[] = {
    {"W\0o\0r\0k\0b\0o\0o\0k"sv, Vsade, ".xls"},
    {"_\0_\0s\0u\0b\0s\0t\0g"sv, Vsade, ".msg"},
};

// The signatures are tried in this order, and the first whose bytes stand at offset 0 decides. Its
// refinements are then looked for in the content itself, not in the bytes after the signature.
constexpr TPodpis Podpisy[] = {
    {"%PDF"sv, ".pdf"},
    {"PK\x03\x04"sv, ".zip", ZipSpresnenia},
    {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv, ".doc", OleSpresnenia},
    {"\x89PNG"sv, ".png"},
    {"\xFF\xD8\xFF"sv, ".jpg"},
    {"GIF8"sv, ".gif"},
    {"II*\x00"sv, ".tif"},
    {"MM\x00*"sv, ".tif"},
    {"BM"sv, ".bmp"},
    {"\x01\x00\x00\x00"sv, ".emf", {}, " EMF"sv, 40},
    {"0\x82"sv, ".p7m"},
    {"\x1F\x8B"sv, ".gz"},
    {"Rar!"sv, ".rar"},
};

// Text forms, matched after a UTF-8 byte-order mark and leading blanks, ASCII letters in any case.
struct TTextovyTvar {
    std::string_view Zaciatok;
    const char* Pripona;
    std::span<const THladanie> Spresnenia = {};
};

// There are two entries because obsahuje compares case-sensitively, while the text forms match
// letters in any case.
constexpr THladanie XmlSpresnenia[] = {
    {"<html"sv, 4096, ".html"},
    {"<HTML"sv, 4096, ".html"},
};

// The specific forms come before the catch-all "<". For example, "<?xml …><html" matches the
// second form and becomes ".html" only if "<html" lies within the first 4096 bytes; "<!doctype
// HTML" matches the third form because case is ignored.
constexpr TTextovyTvar TextoveTvary[] = {
    {"{\\rtf"sv, ".rtf"}, {"<?xml"sv, ".xml", XmlSpresnenia}, {"<!DOCTYPE html"sv, ".html"}, {"<html"sv, ".html"},
    {"<"sv, ".xml"},      {"MIME-Version"sv, ".eml"},         {"Received:"sv, ".eml"},       {"Return-Path:"sv, ".eml"},
    {"From:"sv, ".eml"},
};

// The size check comes first, so substr never starts past the end. For example, " EMF" at offset
// 40 needs at least 44 bytes of content.
bool naOdsadeni(std::string_view iObsah, qsizetype iOdsadenie, std::string_view iVzor)
{
    return qsizetype(iObsah.size()) >= iOdsadenie + qsizetype(iVzor.size())
           && iObsah.substr(std::size_t(iOdsadenie), iVzor.size()) == iVzor;
}

// Cutting the content to Rozsah means the pattern must lie wholly inside it. For 5000 bytes and a
// Rozsah of 1024, a match that starts at byte 1022 with a length of 5 is not found.
bool obsahuje(std::string_view iObsah, const THladanie& iHladanie)
{
    if (iHladanie.Rozsah != Vsade && qsizetype(iObsah.size()) > iHladanie.Rozsah)
        iObsah = iObsah.substr(0, std::size_t(iHladanie.Rozsah));
    const std::boyer_moore_horspool_searcher hladac(iHladanie.Vzor.begin(), iHladanie.Vzor.end());
    return std::search(iObsah.begin(), iObsah.end(), hladac) != iObsah.end();
}

const char* spresni(std::string_view iObsah, std::span<const THladanie> iSpresnenia, const char* iPripona)
{
    for (const THladanie& h : iSpresnenia)
        if (obsahuje(iObsah, h)) return h.Pripona;
    return iPripona;
}

// Only one byte-order mark is removed. Content that is all blanks gives an empty view, which no
// text form matches.
std::string_view zaciatokTextu(std::string_view iObsah)
{
    if (iObsah.starts_with("\xEF\xBB\xBF"sv)) iObsah.remove_prefix(3);
    const std::size_t prvy = iObsah.find_first_not_of("\t\n\r "sv);
    return prvy == std::string_view::npos ? std::string_view() : iObsah.substr(prvy);
}

char maleAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// Only A to Z are folded to lower case, so bytes above 127 must match exactly.
bool zacinaBezOhladuNaVelkost(std::string_view iText, std::string_view iZaciatok)
{
    return iText.size() >= iZaciatok.size()
           && std::equal(iZaciatok.begin(), iZaciatok.end(), iText.begin(),
                         [](char a, char b) { return maleAscii(a) == maleAscii(b); });
}

// A signature whose confirmation is missing ends the search here with nullptr, so no later
// signature is tried and the text forms get their turn.
const char* priponaPodpisu(std::string_view iObsah)
{
    for (const TPodpis& p : Podpisy) {
        if (!naOdsadeni(iObsah, 0, p.Bajty)) continue;
        if (!p.Potvrdenie.empty() && !naOdsadeni(iObsah, p.PotvrdenieOdsadenie, p.Potvrdenie)) return nullptr;
        return spresni(iObsah, p.Spresnenia, p.Pripona);
    }
    return nullptr;
}

// Refinements are searched in the whole content, including any mark and blanks, not in the trimmed
// text.
const char* priponaTextu(std::string_view iObsah)
{
    const std::string_view text = zaciatokTextu(iObsah);
    for (const TTextovyTvar& t : TextoveTvary)
        if (zacinaBezOhladuNaVelkost(text, t.Zaciatok)) return spresni(iObsah, t.Spresnenia, t.Pripona);
    return nullptr;
}

} // namespace

// Content of 3 bytes or fewer gets an empty result, even where a shorter signature would match.
// Binary signatures are tried before text forms, and the extension comes back with its dot.
QString PriponaPodlaObsahu(const QByteArray& iData)
{
    const std::string_view obsah(iData.constData(), std::size_t(iData.size()));
    if (obsah.size() <= 3) return {};
    const char* pripona = priponaPodpisu(obsah);
    if (!pripona) pripona = priponaTextu(obsah);
    return pripona ? QString::fromLatin1(pripona) : QString();
}
