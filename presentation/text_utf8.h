#pragma once
// Stored texts handled as their UTF-8 bytes where that gives exactly what a detour through QString
// would: a well-formed text decodes and encodes back to the same bytes, so trimming it needs only its
// ends looked at, and it can be copied into a view cell as it is.
#include <string_view>

// Whether iUtf8 goes through QString unchanged: well-formed UTF-8 (no stray or missing continuation
// byte, no overlong form, no surrogate, nothing above U+10FFFF), which does not begin with a byte-order
// mark. Any other text would get replacement characters there, or lose its mark.
bool JePlatneUtf8(std::string_view iUtf8);

// A well-formed text without the characters QString::trimmed removes at its ends (QChar::isSpace).
std::string_view OrezaneUtf8(std::string_view iUtf8);
