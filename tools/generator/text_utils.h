#pragma once
// Small UTF-8 helpers for generated texts: length in characters, clipping to a column's length, and
// the plain-letter forms the office system keeps for searching (no diacritics, upper case).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Cuts s to at most maxChars characters and drops blanks left at the cut.
void clipChars(std::string& s, std::size_t maxChars);
// Each character as its base letter (č -> c, Ľ -> L); characters without one become "?".
std::string foldDiacritics(std::string_view s);
std::string upperAscii(std::string s);
std::string lowerAscii(std::string s);
// The character as a Windows-1252 byte for the PDF's standard encoding, 0 when it has none.
unsigned char winAnsiByte(char32_t c);
// The character at s[i] (the shared lenient decoder) and i advanced past it; a byte that starts no
// sequence comes back as itself.
char32_t nextCodePoint(std::string_view s, std::size_t& i);
std::string utf8Of(char32_t c);
