/*
 * Checks the conversions between text and whole numbers in both directions. One table holds texts
 * that must parse to a 32-bit value, another holds texts that must be refused, and a few values up
 * to the 64-bit minimum must print as plain decimal.
 */
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "deploy/TextNumber.h"

namespace veldra {
namespace {

TEST(TextToInt, AcceptsBlanksSignDecimalOrDollarHex) {
    struct Case {
        const char* text;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"0", 0},
        {"7", 7},
        {"205", 205},
        {"   42", 42},
        {"+5", 5},
        {"-9", -9},
        {" -9", -9},
        {"0007", 7},
        {"$F", 15},
        {"$ff", 255},
        {"$0A", 10},
        {"$7FFFFFFF", 2147483647},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"00000000000000000000012", 12},
    };
    for (const Case& c : cases) {
        // No row expects -1234, so a parse that returns true without storing its number fails the
        // second check.
        std::int32_t value = -1234;
        EXPECT_TRUE(TextToInt(c.text, value)) << '"' << c.text << '"';
        EXPECT_EQ(value, c.expected) << '"' << c.text << '"';
    }
}

TEST(TextToInt, RejectsAnythingElseAndLeavesTheValue) {
    const char* cases[] = {
        "",    " ",   "+",   "-",          "$",           "7 ",        "1x",
        "x1",  "--1", "+-1", "-$F",        "$-F",         "$G",        "0x10",
        "1.0", "\t1", "1\r", "2147483648", "-2147483649", "$80000000", "99999999999999999999",
    };
    // The last entries of the table lie just outside the 32-bit range: $80000000 is 2147483648 and
    // must be refused, not wrapped to a negative.
    for (const char* text : cases) {
        std::int32_t value = 77;
        EXPECT_FALSE(TextToInt(text, value)) << '"' << text << '"';
        EXPECT_EQ(value, 77) << '"' << text << '"';
    }
    std::int32_t value = 0;
    // The explicit length 2 keeps the NUL; the bare literal would end before it and parse as 1.
    EXPECT_FALSE(TextToInt(std::string("1\0", 2), value));  // nothing after the digits, not even NUL
}

TEST(IntToText, DecimalWithMinusAndNoPadding) {
    EXPECT_EQ(IntToText(0), "0");
    EXPECT_EQ(IntToText(205), "205");
    EXPECT_EQ(IntToText(-3), "-3");
    EXPECT_EQ(IntToText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

}  // namespace
}  // namespace veldra
