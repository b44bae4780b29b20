#pragma once
// The form in which the row filter compares texts: lower case, and the Slovak and Czech letters with
// diacritics (á ä č ď é ě í ĺ ľ ň ó ô ŕ ř š ť ú ů ý ž) as plain letters. Every other character is
// only lower-cased, so a German ö stays ö.
#include <QString>
#include <QStringView>
#include <cstddef>
#include <string>
#include <string_view>

// One character at a time, as the rule says: the reference for the faster forms below.
QString NormalizujText(const QString& iText);

// The text without the blanks and control characters around it.
QString OrezText(const QString& iText);

// The normalised form in UTF-8, appended to ioCiel. A byte that starts no well-formed UTF-8 sequence
// is kept as it is.
void PripisNormalizovany(std::string_view iUtf8, std::string& ioCiel);
void PripisNormalizovany(QStringView iText, std::string& ioCiel);

// The same written at o, which has room for MiestoNormalizovaneho(iUtf8.size()) bytes; returns the
// end of what was written. Plain ASCII goes eight bytes at a time.
char* NormalizujUtf8(std::string_view iUtf8, char* o);
// Lower-casing a character of two bytes may give one of three, never more than half as long again.
constexpr std::size_t MiestoNormalizovaneho(std::size_t iBajtov)
{
    return iBajtov + iBajtov / 2 + 8;
}
// The same from UTF-16, written at o, which has room for 3 * iText.size() bytes.
char* NormalizujUtf16(QStringView iText, char* o);
