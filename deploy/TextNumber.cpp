/*
 * Converts between integers and text. TextToInt reads in one pass: blanks, then a sign or "$",
 * then digits gathered in 64 bits and checked against the limit after each, so the caller's value
 * changes only on success.
 */
#include "deploy/TextNumber.h"

#include <array>
#include <limits>

#include "platform/TextChars.h"

namespace veldra {

namespace {

// A hexadecimal letter is worth 10 or more, so in base 10 it becomes -1, which ends the
// conversion.
int DigitValue(char c, int base) {
    const int digit = HexDigit(c);
    return digit < base ? digit : -1;
}

}  // namespace

bool TextToInt(const std::string& text, std::int32_t& value) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;

    bool negative = false;
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;  // "$" takes no sign
        ++i;
    } else if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) return false;  // no digits at all

    // Accumulate the magnitude; one past the largest positive value is
    // allowed so that the most negative value converts.
    const std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        int digit = DigitValue(text[i], base);
        if (digit < 0) return false;
        // At most 2^31 goes in, so this step cannot overflow 64 bits. "$80000000" gives
        // 2147483648, one above the limit, and fails.
        magnitude = magnitude * base + digit;
        if (magnitude > limit) return false;
    }
    value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return true;
}

std::string IntToText(std::int64_t value) { return std::to_string(value); }

const std::string& ByteText(std::uint8_t byte) {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::array<std::string, 256> kTexts = [] {
        std::array<std::string, 256> texts;
        for (int b = 0; b < 256; ++b) texts[b] = IntToText(b);
        return texts;
    }();
    return kTexts[byte];
}

}  // namespace veldra
