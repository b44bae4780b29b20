#pragma once
// A text from a transfer quoted in a message or a warning: a name or value of any length is cut to a
// readable line, so that a hostile one of hundreds of megabytes costs no copy of itself.
#include <QString>
#include <string_view>

inline constexpr qsizetype NajviacZnakovVSprave = 200;

// The first NajviacZnakovVSprave characters and "…" when there are more; the whole text otherwise.
QString SkratenyText(std::string_view iUtf8);
QString SkratenyText(const QString& iText);
