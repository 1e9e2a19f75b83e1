// Text to integer and back, by the one rule the editor uses everywhere:
// optional leading blanks, then an optional sign and decimal digits, or "$"
// and hexadecimal digits; nothing may follow. Out of 32-bit range fails.
#pragma once

#include <cstdint>
#include <string>

namespace veldra {

bool TextToInt(const std::string& text, std::int32_t& value);

// Decimal digits, "-" for negative values, no leading zeros, no blanks.
std::string IntToText(std::int64_t value);

// IntToText of a byte, made once for all 256: a battle's 625 cells are read
// as texts at every Load and every survey of a folder.
const std::string& ByteText(std::uint8_t byte);

}  // namespace veldra
