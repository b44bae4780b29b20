#pragma once
// Typed conversions of value texts straight from the UTF-8 read buffer, for the loader's hot path.
// The rules and errors are those of HodnotaZTextu (prenos_model.h): leading and trailing characters up
// to U+0020 are trimmed, EConvertError for a malformed value, ERangeError for a negative date or time
// component. Nothing is allocated unless the text holds non-ASCII characters or the conversion fails.
#include <QtGlobal>
#include <string_view>

qint64 TextNaCele(std::string_view iText);      // ptId, ptCele
bool TextNaBool(std::string_view iText);        // ptBool: "1" or "true" in any case
double TextNaDesatinne(std::string_view iText); // ptDesatinne, ptRealne
qint32 TextNaDatum(std::string_view iText);     // ptDatum: Julian day (QDate::toJulianDay)
qint32 TextNaCas(std::string_view iText);       // ptCas: milliseconds of the day
qint64 TextNaDatumCas(std::string_view iText);  // ptDatumCas: Julian day * 86400000 + ms of the day

inline constexpr qint64 MsZaDen = 86400000;
