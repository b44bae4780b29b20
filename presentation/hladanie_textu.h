#pragma once
// Finding a short text in a long block of bytes, sixteen or eight bytes at a time: a place is looked at closer
// only where both the text's first two bytes stand, so a filter's search through the texts of a whole
// table runs at several bytes per cycle.
#include <string_view>

// Where iHladany first starts in [iOd, iKoniec); iKoniec when nowhere. An empty iHladany is at iOd.
const char* NajdiText(const char* iOd, const char* iKoniec, std::string_view iHladany);

// Whether iText holds iHladany.
inline bool ObsahujeText(std::string_view iText, std::string_view iHladany)
{
    const char* const koniec = iText.data() + iText.size();
    return NajdiText(iText.data(), koniec, iHladany) != koniec;
}
