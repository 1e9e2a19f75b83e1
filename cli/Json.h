// Texts as JSON strings.
#pragma once

#include <string>

namespace veldra::cli {

// A JSON string, quotes included. Byte texts (a battle's map name, which is
// in the game's single-byte code) give each byte as the code point of the
// same number, so every byte stays exact; paths keep valid UTF-8 as it is
// and give stray bytes the same way.
enum class TextKind { Bytes, Path };
std::string JsonString(const std::string& text, TextKind kind);

}  // namespace veldra::cli
