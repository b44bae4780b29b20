#include "text_utils.h"

#include <algorithm>

namespace {
struct Fold { char32_t from; char to; };
// The letters of Slovak, Czech, Hungarian and German names that a transfer meets.
constexpr Fold kFolds[] = {
    {U'á', 'a'}, {U'ä', 'a'}, {U'č', 'c'}, {U'ď', 'd'}, {U'é', 'e'}, {U'ě', 'e'}, {U'í', 'i'},
    {U'ĺ', 'l'}, {U'ľ', 'l'}, {U'ň', 'n'}, {U'ó', 'o'}, {U'ô', 'o'}, {U'ö', 'o'}, {U'ő', 'o'},
    {U'ŕ', 'r'}, {U'ř', 'r'}, {U'š', 's'}, {U'ť', 't'}, {U'ú', 'u'}, {U'ů', 'u'}, {U'ü', 'u'},
    {U'ű', 'u'}, {U'ý', 'y'}, {U'ž', 'z'}, {U'Á', 'A'}, {U'Ä', 'A'}, {U'Č', 'C'}, {U'Ď', 'D'},
    {U'É', 'E'}, {U'Ě', 'E'}, {U'Í', 'I'}, {U'Ĺ', 'L'}, {U'Ľ', 'L'}, {U'Ň', 'N'}, {U'Ó', 'O'},
    {U'Ô', 'O'}, {U'Ö', 'O'}, {U'Ő', 'O'}, {U'Ŕ', 'R'}, {U'Ř', 'R'}, {U'Š', 'S'}, {U'Ť', 'T'},
    {U'Ú', 'U'}, {U'Ů', 'U'}, {U'Ü', 'U'}, {U'Ű', 'U'}, {U'Ý', 'Y'}, {U'Ž', 'Z'}, {U'€', 'E'},
    {U'„', '"'}, {U'“', '"'}, {U'”', '"'}, {U'–', '-'}, {U'—', '-'}};

struct WinAnsi { char32_t from; unsigned char to; };
// Windows-1252 positions 80-9F that hold letters or punctuation a Slovak text uses.
constexpr WinAnsi kWinAnsiHigh[] = {
    {U'€', 0x80}, {U'„', 0x84}, {U'Š', 0x8A}, {U'“', 0x93}, {U'”', 0x94}, {U'–', 0x96},
    {U'—', 0x97}, {U'š', 0x9A}, {U'Ž', 0x8E}, {U'ž', 0x9E}};
}  // namespace

char32_t nextCodePoint(std::string_view s, std::size_t& i) {
    const unsigned char lead = static_cast<unsigned char>(s[i]);
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
    if (extra <= 0 || i + std::size_t(extra) >= s.size()) {
        ++i;
        return lead;
    }
    char32_t c = lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + std::size_t(k)]) & 0x3F);
    i += std::size_t(extra) + 1;
    return c;
}

std::size_t utf8Length(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

void clipChars(std::string& s, std::size_t maxChars) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        if (chars == maxChars) {
            // Cut at the last word boundary when that keeps most of the text.
            const std::size_t blank = s[i] == ' ' ? i : s.rfind(' ', i);
            s.resize(blank != std::string::npos && blank >= i / 2 ? blank : i);
            break;
        }
        ++chars;
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == ',' || s.back() == '-')) s.pop_back();
}

std::string foldDiacritics(std::string_view s) {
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

std::string upperAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

std::string lowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

unsigned char winAnsiByte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    const auto it = std::find_if(std::begin(kWinAnsiHigh), std::end(kWinAnsiHigh),
                                 [c](const WinAnsi& w) { return w.from == c; });
    return it != std::end(kWinAnsiHigh) ? it->to : 0;
}

std::string utf8Of(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s.push_back(char(c));
    } else if (c < 0x800) {
        s.push_back(char(0xC0 | (c >> 6)));
        s.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        s.push_back(char(0xE0 | (c >> 12)));
        s.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(char(0x80 | (c & 0x3F)));
    } else {
        s.push_back(char(0xF0 | (c >> 18)));
        s.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        s.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(char(0x80 | (c & 0x3F)));
    }
    return s;
}
