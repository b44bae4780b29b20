#pragma once
// Base64 (RFC 4648 standard alphabet, "=" padding) written straight into the output buffer in lines
// of 76 characters, each ended by "\n", the way the payloads of a transfer are wrapped.
#include <cstddef>
#include <cstdint>

class XmlOutput;

// Writes the encoded lines and returns the number of bytes written (characters and line ends).
std::uint64_t writeBase64Lines(XmlOutput& out, const std::uint8_t* data, std::size_t size);
