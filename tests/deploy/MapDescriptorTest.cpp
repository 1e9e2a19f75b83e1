#include <string>

#include <gtest/gtest.h>

#include "FakeUi.h"
#include "TempDir.h"
#include "deploy/MapDescriptor.h"

namespace veldra {
namespace {

using testing::FakeUi;
using testing::TempDir;
using testing::WriteText;

class MapDescriptor : public ::testing::Test {
protected:
    // Runs GetDepSize on a descriptor with the given text; the extent
    // starts at 11 by 12 so that an untouched out-parameter shows.
    bool Read(const std::string& text) {
        WriteText(path, text);
        columns = 11;
        rows = 12;
        return GetDepSize(ui, path, columns, rows);
    }

    TempDir dir;
    std::string path = dir.file("Kursk2.txt");
    FakeUi ui;
    int columns = 0, rows = 0;
};

TEST_F(MapDescriptor, ReadsTheFirstTwoCharactersOfLinesThreeAndFour) {
    struct Case {
        const char* width;
        const char* height;
        int columns, rows;
    };
    // Extents beyond the 25 x 25 grid are bounded to it.
    const Case cases[] = {
        {"75", "60", 25, 20}, {"7", "74", 2, 24}, {"3", "3", 1, 1},           {"120", "77", 4, 25},
        {" 9", "+9", 3, 3},   {"$F", "$a", 5, 3}, {"75 wide", "60x", 25, 20}, {"99", "78", 25, 25},
    };
    for (const Case& c : cases) {
        for (const char* eol : {"\r\n", "\n"}) {
            const std::string text = std::string("Kursk2") + eol + "line two" + eol + c.width + eol + c.height +
                                     eol + "$$ not a number" + eol + "more" + eol;
            ASSERT_TRUE(Read(text)) << c.width << " / " << c.height;
            EXPECT_EQ(columns, c.columns) << c.width;
            EXPECT_EQ(rows, c.rows) << c.height;
        }
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MapDescriptor, UnreadableFieldsFailAndLeaveTheExtent) {
    const char* cases[] = {
        "a\r\nb\r\n7 \r\n60\r\n",  // trailing blank after the digit
        "a\r\nb\r\n75\r\n",        // three lines only
        "a\r\nb\r\n75",            // ... without a line end
        "a\r\nb\r\n75\r\n\r\n",    // empty line 4
        "a\r\nb\r\n\r\n60\r\n",    // empty line 3
        "a\r\nb\r\n75\r\nxx\r\n",  // line 4 not a number
        "a\r\nb\r\n$\r\n60\r\n",   // "$" with no digit
        "",
        // Extents that cover no cell: under 3, or negative.
        "a\r\nb\r\n2\r\n60\r\n",
        "a\r\nb\r\n75\r\n0\r\n",
        "a\r\nb\r\n-9\r\n-1\r\n",
        "a\r\nb\r\n-3\r\n60\r\n",
    };
    for (const char* text : cases) {
        ui.messages.clear();
        EXPECT_FALSE(Read(text)) << text;
        EXPECT_EQ(ui.messages, std::vector<std::string>{"Unable to obtain deployment size from " + path}) << text;
        EXPECT_EQ(columns, 11) << text;
        EXPECT_EQ(rows, 12) << text;
    }
}

TEST_F(MapDescriptor, MissingDescriptorSaysUnableToFind) {
    for (const std::string& missing : {dir.file("Nowhere.txt"), dir.path().string()}) {
        ui.messages.clear();
        columns = 11;
        EXPECT_FALSE(GetDepSize(ui, missing, columns, rows));
        EXPECT_EQ(ui.messages, std::vector<std::string>{"Unable to find " + missing});
        EXPECT_EQ(columns, 11);
    }
}

}  // namespace
}  // namespace veldra
