// The character classes that the core's text readers share: the blanks
// between words and the hexadecimal digits.
#pragma once

namespace veldra {

// A blank between words: a space or a tab.
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The value of c as a hexadecimal digit, in either case; -1 for any other
// character.
constexpr int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The upper-case hexadecimal digit of value's lowest four bits.
constexpr char HexChar(unsigned value) { return "0123456789ABCDEF"[value & 15]; }

}  // namespace veldra
