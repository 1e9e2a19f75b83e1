/*
 * Walks the text one UTF-8 sequence at a time, copying what can be shown and writing the rest as
 * hexadecimal escapes.
 */
#include "cli/PrintableText.h"

#include "cli/Json.h"
#include "platform/TextChars.h"

namespace veldra::cli {

std::string PrintableText(const std::string& text) {
    std::string shown;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = Utf8Length(text, i);
        // U+0080 to U+009F are C2 80 to C2 9F: controls to a terminal, too.
        const bool c1 = length == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (length == 0 || c1 || c < 0x20 || c == 0x7F) {
            // A byte that starts no valid sequence is escaped alone, and the next one is judged
            // afresh; with a length of 0 the loop would never advance. The bytes 0x61 0x07 come
            // out as a\x07.
            if (length == 0) length = 1;
            for (std::size_t k = i; k < i + length; ++k) {
                const auto b = static_cast<unsigned char>(text[k]);
                shown += "\\x";
                shown += HexChar(b >> 4);
                shown += HexChar(b);
            }
        } else {
            shown.append(text, i, length);
        }
        i += length;
    }
    return shown;
}

}  // namespace veldra::cli
