#include <gtest/gtest.h>

#include <string>

#include "platform/MessageText.h"

namespace veldra {
namespace {

TEST(Substitute, FillsEachPlaceholderWithItsValueOnce) {
    struct Case {
        const char* text;
        std::initializer_list<std::string> values;
        const char* filled;
    };
    const Case cases[] = {
        {"Unable to load %1", {"/g/a.btl"}, "Unable to load /g/a.btl"},
        {"%1 kann nicht geladen werden", {"/g/a.btl"}, "/g/a.btl kann nicht geladen werden"},
        // A translation may put the values in another order.
        {"%2 in %1", {"Maps", "Kursk2"}, "Kursk2 in Maps"},
        {"%1 and %1", {"x"}, "x and x"},
        // Values are never read as templates themselves.
        {"%1 / %2", {"C:\\100%2done", "b"}, "C:\\100%2done / b"},
        {"%1", {"%1"}, "%1"},
        // What is no placeholder with a value stays as written.
        {"%2 left", {"a"}, "%2 left"},
        {"100% sure, %0, %", {"a"}, "100% sure, %0, %"},
        {"", {"a"}, ""},
        {"%9%1", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "91"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Substitute(c.text, c.values), c.filled);
    }
}

TEST(MessageError, SaysTheEnglishTextAndKeepsItsTemplateForTheTranslation) {
    const MessageError error("Kv3Reg", "Invalid data type for '%1'", {"IType"});
    EXPECT_STREQ(error.what(), "Invalid data type for 'IType'");
    EXPECT_STREQ(error.Context(), "Kv3Reg");
    EXPECT_STREQ(error.Source(), "Invalid data type for '%1'");
    EXPECT_EQ(error.Values(), std::vector<std::string>{"IType"});
}

}  // namespace
}  // namespace veldra
