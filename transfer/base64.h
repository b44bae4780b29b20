#pragma once
// Base64 of the payload elements. Everything outside the alphabet (line breaks, blanks, "=" padding,
// stray characters) is skipped, and the rest is read as one continuous stream of 4-character groups;
// an incomplete final group still yields the whole bytes it holds.
#include <QByteArray>
#include <string_view>

QByteArray DekodujBase64(std::string_view iText);
