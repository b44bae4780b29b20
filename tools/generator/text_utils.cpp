/*
 * Implements the UTF-8 helpers declared alongside it. nextCodePoint wraps the shared lenient
 * decoder and drives foldDiacritics, and clipChars counts characters by skipping continuation
 * bytes. Two lookup tables map the non-ASCII characters a generated text may hold either to a
 * plain ASCII letter or to a Windows-1252 byte. Both tables are searched linearly, so their order
 * is free, and a character absent from them gets the function's default.
 */
#include "text_utils.h"

#include "transfer/utf8.h"

#include <algorithm>

namespace {
struct Fold {
    char32_t from;
    char to;
};
// The letters of Slovak, Czech, Hungarian and German names that a transfer meets.
constexpr Fold kFolds[] = {{U'á', 'a'}, {U'ä', 'a'}, {U'č', 'c'}, {U'ď', 'd'}, {U'é', 'e'}, {U'ě', 'e'}, {U'í', 'i'},
                           {U'ĺ', 'l'}, {U'ľ', 'l'}, {U'ň', 'n'}, {U'ó', 'o'}, {U'ô', 'o'}, {U'ö', 'o'}, {U'ő', 'o'},
                           {U'ŕ', 'r'}, {U'ř', 'r'}, {U'š', 's'}, {U'ť', 't'}, {U'ú', 'u'}, {U'ů', 'u'}, {U'ü', 'u'},
                           {U'ű', 'u'}, {U'ý', 'y'}, {U'ž', 'z'}, {U'Á', 'A'}, {U'Ä', 'A'}, {U'Č', 'C'}, {U'Ď', 'D'},
                           {U'É', 'E'}, {U'Ě', 'E'}, {U'Í', 'I'}, {U'Ĺ', 'L'}, {U'Ľ', 'L'}, {U'Ň', 'N'}, {U'Ó', 'O'},
                           {U'Ô', 'O'}, {U'Ö', 'O'}, {U'Ő', 'O'}, {U'Ŕ', 'R'}, {U'Ř', 'R'}, {U'Š', 'S'}, {U'Ť', 'T'},
                           {U'Ú', 'U'}, {U'Ů', 'U'}, {U'Ü', 'U'}, {U'Ű', 'U'}, {U'Ý', 'Y'}, {U'Ž', 'Z'}, {U'€', 'E'},
                           {U'„', '"'}, {U'“', '"'}, {U'”', '"'}, {U'–', '-'}, {U'—', '-'}};

struct WinAnsi {
    char32_t from;
    unsigned char to;
};
// Windows-1252 positions 80-9F that hold letters or punctuation a Slovak text uses.
constexpr WinAnsi kWinAnsiHigh[] = {{U'€', 0x80}, {U'„', 0x84}, {U'Š', 0x8A}, {U'“', 0x93}, {U'”', 0x94},
                                    {U'–', 0x96}, {U'—', 0x97}, {U'š', 0x9A}, {U'Ž', 0x8E}, {U'ž', 0x9E}};
} // namespace

char32_t nextCodePoint(std::string_view s, std::size_t& i)
{
    const auto [c, n] = KodovyBodUtf8(s, i);
    // A decoder result of length 0 still consumes one byte, so a caller's loop always advances on
    // malformed input.
    if (n == 0) return static_cast<unsigned char>(s[i++]);
    i += n;
    return c;
}

void clipChars(std::string& s, std::size_t maxChars)
{
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (JePokracovanie(static_cast<unsigned char>(s[i]))) continue;
        // Continuation bytes are skipped so that chars counts characters, not bytes. Example:
        // "Exekučný príkaz" with maxChars 10 reaches its eleventh character, r, at byte 12; the
        // last blank is at byte 10, which is at least 12/2, so the text becomes "Exekučný".
        if (chars == maxChars) {
            // Cut at the last word boundary when that keeps most of the text.
            const std::size_t blank = s[i] == ' ' ? i : s.rfind(' ', i);
            // Without a blank in the second half of the kept bytes, the cut falls exactly at the
            // limit, even in the middle of a word.
            s.resize(blank != std::string::npos && blank >= i / 2 ? blank : i);
            break;
        }
        ++chars;
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == ',' || s.back() == '-')) s.pop_back();
}

std::string foldDiacritics(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const char32_t c = nextCodePoint(s, i);
        if (c < 0x80) {
            out.push_back(char(c));
            continue;
        }
        const auto it = std::find_if(std::begin(kFolds), std::end(kFolds), [c](const Fold& f) { return f.from == c; });
        out.push_back(it != std::end(kFolds) ? it->to : '?');
    }
    return out;
}

std::string upperAscii(std::string s)
{
    // Only a–z change; UTF-8 multibyte sequences use bytes of 0x80 and above, so a letter such as
    // č stays lowercase unless it is folded first.
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

std::string lowerAscii(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

unsigned char winAnsiByte(char32_t c)
{
    // Windows-1252 equals the code point below 0x80 and from 0xA0 to 0xFF; only the other
    // characters are looked up.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    const auto it =
        std::find_if(std::begin(kWinAnsiHigh), std::end(kWinAnsiHigh), [c](const WinAnsi& w) { return w.from == c; });
    return it != std::end(kWinAnsiHigh) ? it->to : 0;
}

std::string utf8Of(char32_t c)
{
    std::string s;
    PripojKodovyBod(s, c);
    return s;
}
