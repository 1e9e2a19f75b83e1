// Texts as JSON strings.
#pragma once

#include <cstddef>
#include <string>

namespace veldra::cli {

// A JSON string, quotes included. Byte texts (a battle's map name, which is
// in the game's single-byte code) give each byte as the code point of the
// same number, so every byte stays exact. Paths keep valid UTF-8 as it is
// and give each stray byte B (0x80 to 0xFF) as the lone surrogate \udcBB
// (U+DC00 + B), as Python's "surrogateescape" does: no valid UTF-8 gives
// such a code point, so a reader gets back every byte of the name, and a
// stray 0xFF can never pass for a "ÿ" in UTF-8.
enum class TextKind { Bytes, Path };
std::string JsonString(const std::string& text, TextKind kind);

// The length of the valid UTF-8 sequence that begins at text[i] (1 for
// ASCII), 0 when a stray byte stands there.
std::size_t Utf8Length(const std::string& text, std::size_t i);

}  // namespace veldra::cli
