#pragma once
// Code points to and from UTF-8 bytes, for the places that work on a text's bytes directly.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

// Appends the UTF-8 form of one code point.
void PripojKodovyBod(std::string& ioCiel, char32_t iKod);

// The code point of the multi-byte sequence that starts at iText[iOd] and its length in bytes; length 0
// for a malformed or cut sequence (an ASCII byte is no multi-byte sequence either).
std::pair<char32_t, std::size_t> KodovyBodUtf8(std::string_view iText, std::size_t iOd);
