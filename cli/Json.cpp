/*
 * Writes texts as JSON strings and recognizes UTF-8 for that. JsonString goes through the text
 * byte by byte, escapes quotes, backslashes and control characters, and treats bytes from 0x80 by
 * the text's kind: as code points of their own, or as UTF-8 where Utf8Length finds a valid
 * sequence.
 */
#include "cli/Json.h"

namespace veldra::cli {

std::size_t Utf8Length(const std::string& text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    // The choice above gives 3 to every lead from 0xF5 on, which begins no valid sequence.
    if (lead >= 0xF5) length = 0;
    if (length == 0 || i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    const unsigned char second = byte(i + 1);
    // Overlong forms, surrogates and code points past U+10FFFF.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second > 0x8F))
        return 0;
    return length;
}

namespace {

// Two bytes reach up to 0x7FF, enough for the single bytes passed here: 0xE9 becomes C3 A9.
void AppendCodePoint(std::string& out, unsigned value) {
    if (value < 0x80) {
        out += static_cast<char>(value);
    } else {
        out += static_cast<char>(0xC0 | (value >> 6));
        out += static_cast<char>(0x80 | (value & 0x3F));
    }
}

}  // namespace

std::string JsonString(const std::string& text, TextKind kind) {
    static const char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (kind == TextKind::Bytes) {
            AppendCodePoint(out, c);
        } else if (const std::size_t length = Utf8Length(text, i)) {
            out.append(text, i, length);
            // The loop adds the last step itself.
            i += length - 1;
        } else {
            out += "\\udc";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out + "\"";
}

}  // namespace veldra::cli
