#pragma once
// UTF-8 in one place, for the code that works on a text's bytes directly: code points to bytes and
// back, the strict test of well-formed text and its trimming, the word-at-a-time test for ASCII.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// ---- ASCII and sequence structure ----

// The high bit of each byte of a 64-bit word: eight bytes of ASCII have none of them set.
inline constexpr std::uint64_t VysokeBityBajtov = 0x8080808080808080ull;
inline constexpr bool JeAsciiSlovo(std::uint64_t iSlovo)
{
    return (iSlovo & VysokeBityBajtov) == 0;
}
// Whether every byte of the text is ASCII.
bool JeAscii(std::string_view iText);

// A byte that continues a multi-byte sequence (10xxxxxx).
inline constexpr bool JePokracovanie(unsigned char iBajt)
{
    return (iBajt & 0xC0) == 0x80;
}
// The bytes of the sequence a lead byte starts, in a text known to be well-formed.
inline constexpr std::size_t DlzkaPodlaPrvehoBajtu(unsigned char iBajt)
{
    return iBajt < 0x80 ? 1 : iBajt < 0xE0 ? 2 : iBajt < 0xF0 ? 3 : 4;
}
// Characters of a text, every byte that continues no sequence counted as one.
std::size_t PocetZnakovUtf8(std::string_view iText);

// ---- encoding ----

// Writes the UTF-8 form of one code point at o, which has room for four bytes; returns its end.
inline char* ZapisKodovyBod(char* o, char32_t iKod)
{
    if (iKod < 0x80) {
        *o++ = char(iKod);
    } else if (iKod < 0x800) {
        *o++ = char(0xC0 | (iKod >> 6));
        *o++ = char(0x80 | (iKod & 0x3F));
    } else if (iKod < 0x10000) {
        *o++ = char(0xE0 | (iKod >> 12));
        *o++ = char(0x80 | ((iKod >> 6) & 0x3F));
        *o++ = char(0x80 | (iKod & 0x3F));
    } else {
        *o++ = char(0xF0 | (iKod >> 18));
        *o++ = char(0x80 | ((iKod >> 12) & 0x3F));
        *o++ = char(0x80 | ((iKod >> 6) & 0x3F));
        *o++ = char(0x80 | (iKod & 0x3F));
    }
    return o;
}
// Appends the UTF-8 form of one code point.
void PripojKodovyBod(std::string& ioCiel, char32_t iKod);

// ---- decoding ----

// A well-formed character of two bytes at p (before iKoniec): where the letters of Slovak and its
// neighbours lie, so the fast paths look for it first.
inline bool JeDvojbajtovyZnak(const unsigned char* p, const unsigned char* iKoniec)
{
    return p[0] >= 0xC2 && p[0] <= 0xDF && iKoniec - p >= 2 && JePokracovanie(p[1]);
}
inline char32_t DvojbajtovyZnak(const unsigned char* p)
{
    return char32_t(p[0] & 0x1F) << 6 | (p[1] & 0x3F);
}

// Lenient: the code point of the multi-byte sequence that starts at iText[iOd] and its length in
// bytes, with only the lead and continuation bytes examined (an overlong form or an encoded surrogate
// is what it encodes); length 0 for a malformed or cut sequence (an ASCII byte is no multi-byte
// sequence either).
std::pair<char32_t, std::size_t> KodovyBodUtf8(std::string_view iText, std::size_t iOd);
// Whether every sequence is structurally sound in that lenient sense (lead bytes up to F7 only).
bool JeStrukturneUtf8(std::string_view iText);

// Strict: the length of the well-formed sequence at p (before iKoniec), 0 when there is none. Well-
// formed excludes overlong forms, surrogates and values above U+10FFFF.
int DlzkaPlatnehoZnaku(const unsigned char* p, const unsigned char* iKoniec);
// The length of the longest well-formed beginning of iUtf8 (its length when all of it is well-formed).
std::size_t DlzkaPlatnehoZaciatku(std::string_view iUtf8);
// Whether iUtf8 goes through QString unchanged: well-formed UTF-8 that does not begin with a byte-order
// mark. Any other text would get replacement characters there, or lose its mark.
bool JePlatneUtf8(std::string_view iUtf8);

// ---- repair ----

// Appends iText with every byte that begins no well-formed sequence written as U+FFFD: one for each such
// byte, as QString reads the text, so an output agrees with what the window shows.
void PripojSNahradou(std::string& ioCiel, std::string_view iText);
// Well-formed UTF-8 for an output that must be valid in its format: iText itself when it is (the common
// case, checked a word at a time), else its repaired form, kept in ioPomocny.
std::string_view PlatneUtf8(std::string_view iText, std::string& ioPomocny);
// A well-formed text without the characters QString::trimmed removes at its ends (QChar::isSpace).
std::string_view OrezaneUtf8(std::string_view iUtf8);
