#pragma once
// The form in which the row filter compares texts: lower case, and the Slovak and Czech letters with
// diacritics (á ä č ď é ě í ĺ ľ ň ó ô ŕ ř š ť ú ů ý ž) as plain letters. Every other character is
// only lower-cased, so a German ö stays ö.
#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

QString NormalizujText(const QString& iText);

// The text without the blanks and control characters around it.
QString OrezText(const QString& iText);

// The normalised form in UTF-8, appended to ioCiel. A byte that starts no well-formed UTF-8 sequence
// is kept as it is.
void PripisNormalizovany(std::string_view iUtf8, std::string& ioCiel);
void PripisNormalizovany(QStringView iText, std::string& ioCiel);
