#pragma once
// Texts over the cases that matter to code working on UTF-8 bytes, and the way through QString that
// such code must agree with.
#include <QString>
#include <string>
#include <string_view>

inline std::string utf8(const QString& s)
{
    const QByteArray b = s.toUtf8();
    return std::string(b.constData(), std::size_t(b.size()));
}

inline QString zoUtf8(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Valid texts over the cases that matter to the byte paths: ASCII runs around eight and sixteen
// bytes, letters of one, two, three and four bytes, blanks of one and more bytes at either end.
inline const char* const PlatneTexty[] = {
    "",
    "a",
    "Kováč",
    "ABCDEFG",
    "ABCDEFGH",
    "ABCDEFGHI",
    "ABCDEFGHIJKLMNOP",
    "ABCDEFGHIJKLMNOPQ",
    "Žilina ŽILINA žilina",
    "ÁÄČĎÉĚÍĹĽŇÓÔŔŘŠŤÚŮÝŽ",
    "PRÍLIŠ ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY",
    "xxxxxxxÉ",
    "xxxxxxxxxxxxxxxÉxxxxxxxxxxxxxxxxxxxxxxx",
    "Öl Ñandú Łódź ß ẞ",
    "ΑΒΓ Σοφία Жук",
    "Ⱥ Ⱦ ȺȺȺȺ", // two bytes that lower-case to three
    "İstanbul ǅ ǈ",
    "K Å Ω", // Kelvin, Ångström and Ohm signs
    "😀 Ý 𐐀", // four bytes, one of them a capital with a small form
    " \t Novák \r\n",
    "\xC2\xA0Ján\xE2\x80\x83", // no-break space, em space
    "\xE3\x80\x80 a \xC2\x85", // ideographic space, next line
    "\x01Ján\x1F",             // control characters QChar does not count as blanks
    "a\xE2\x80\x8B",           // a zero-width space is no blank either
    "   ",
    "x\xEF\xBB\xBFtext",                          // a byte-order mark inside a text is a character
    "\xEF\xBF\xBE \xEF\xBF\xBF \xF4\x8F\xBF\xBF", // noncharacters, the last code point
};

// Bytes that are no well-formed UTF-8, each in plain text and at the end.
inline const char* const NeplatneTexty[] = {
    "\xFF",
    "a\x80",
    "\xC0\x80",
    "\xC1\xBF",
    "\xC3",
    "\xE0\x80\x80",
    "\xE0\x9F\xBF",
    "\xED\xA0\x80",
    "\xED\xBF\xBF",
    "\xE2\x82",
    "\xF0\x80\x80\x80",
    "\xF0\x8F\xBF\xBF",
    "\xF4\x90\x80\x80",
    "\xF5\x80\x80\x80",
    "\xF8\x88\x80\x80\x80",
    "ok\xC3(",
    "\xE2\x28\xA1",
};

// A byte-order mark at the start: well-formed, but QString drops it.
inline const char* const ZnackaNaZaciatku = "\xEF\xBB\xBFNovák";
