#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mappicture/SplitCommandLine.h"

namespace veldra {
namespace {

using Args = std::vector<std::string>;

TEST(SplitCommandLine, FollowsTheWindowsRules) {
    const std::vector<std::pair<std::string, Args>> cases = {
        // The conversion run's own form, on both platforms.
        {R"("C:\Ed\Exe\Kv2Tga.exe" "D:\Game\Maps\Kursk2.ovm" "Kursk2.tga")",
         {R"(C:\Ed\Exe\Kv2Tga.exe)", R"(D:\Game\Maps\Kursk2.ovm)", "Kursk2.tga"}},
        {R"("/opt/my editor/Exe/kv2tga" "/games/Kv3 maps/K.ovm" "K.tga")",
         {"/opt/my editor/Exe/kv2tga", "/games/Kv3 maps/K.ovm", "K.tga"}},
        {"p  a\tb \t c  ", {"p", "a", "b", "c"}},
        {R"(p "a b" c"d e"f)", {"p", "a b", "cd ef"}},
        {R"(p "" x)", {"p", "", "x"}},
        {R"(p "a""b" "")", {"p", R"(a"b)", ""}},
        // Backslashes count only before a quote.
        {R"(p a\b a\\b)", {"p", R"(a\b)", R"(a\\b)"}},
        {R"(p a\"b a\\\"b)", {"p", R"(a"b)", R"(a\"b)"}},
        {R"(p a\\"b c" "d\\")", {"p", R"(a\b c)", R"(d\)"}},
        {R"(p "unterminated arg)", {"p", "unterminated arg"}},
        // In the program name quotes only group and backslashes are plain.
        {R"("C:\dir\"x y)", {R"(C:\dir\x)", "y"}},
        {R"(C:\a\"b" c)", {R"(C:\a\b)", "c"}},
        {R"(  "lead" x)", {"lead", "x"}},
        {"", {}},
        {" \t ", {}},
    };
    for (const auto& [line, expected] : cases) EXPECT_EQ(SplitCommandLine(line), expected) << line;
}

}  // namespace
}  // namespace veldra
