// Map descriptors with binary junk, extents the grid cannot hold, and lines
// missing or malformed: a read gives an extent within the 25 x 25 grid or
// fails with its message, and a failure changes neither value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeUi.h"
#include "Hostile.h"
#include "deploy/MapDescriptor.h"

namespace veldra::hostile {
namespace {

using testing::TempDir;
using testing::WriteText;

// columns and rows are compared only where reads is true; the zeros in the failing cases are
// placeholders.
struct DescriptorCase {
    const char* what;
    std::string text;
    bool reads;
    int columns, rows;
};

// The factor 131 is odd, so the sequence runs through all 256 byte values before it repeats, 16
// times in 4096 bytes. Line ends and NUL bytes are among them, and the text is the same on each
// run.
std::string Junk() {
    std::string junk;
    for (int i = 0; i < 4096; ++i) junk.push_back(static_cast<char>((i * 131 + 7) % 256));
    return junk;
}

// The extents stand on the third and fourth lines, at three units a cell: 75 and 60 give 25 x 20.
// 78 would be 26 and is held at 25, while 2 covers no whole column and fails. The NUL case passes
// its length of 10, because the string would otherwise end at the first NUL.
std::vector<DescriptorCase> DescriptorCases() {
    return {
        {"binary junk", Junk(), false, 0, 0},
        {"extents of 99", "a\nb\n99\n99\n", true, 25, 25},
        {"extents of 78", "a\nb\n78\n78\n", true, 25, 25},
        {"negative extents", "a\nb\n-9\n-9\n", false, 0, 0},
        {"extents that cover no column", "a\nb\n2\n60\n", false, 0, 0},
        {"an empty file", "", false, 0, 0},
        {"two lines only", "a\nb\n", false, 0, 0},
        {"three lines only", "a\nb\n75\n", false, 0, 0},
        {"an empty third line", "a\nb\n\n60\n", false, 0, 0},
        {"NUL bytes for digits", std::string("a\nb\n\0\0\n60\n", 10), false, 0, 0},
        {"a trailing blank", "a\nb\n7 \n60\n", false, 0, 0},
        {"a sign alone", "a\nb\n-\n60\n", false, 0, 0},
        {"a dollar alone", "a\nb\n$\n60\n", false, 0, 0},
        {"carriage returns alone as line ends", "a\rb\r75\r60\r", false, 0, 0},
        {"a first line of two megabytes", std::string(2 << 20, 'x') + "\nb\n75\n60\n", true, 25, 20},
        {"one line of two megabytes", std::string(2 << 20, '7'), false, 0, 0},
    };
}

class HostileDescriptor : public ::testing::TestWithParam<DescriptorCase> {};

TEST_P(HostileDescriptor, GivesAnExtentTheGridHoldsOrFailsWithoutChangingIt) {
    const DescriptorCase& c = GetParam();
    TempDir dir;
    const std::string path = dir.file("Kursk.txt");
    WriteText(path, c.text);
    const Tree before = Picture(dir.path());

    testing::FakeUi ui;
    // Two different start values, neither of them an expected result, so a changed or swapped
    // value shows.
    int columns = 11, rows = 12;
    EXPECT_EQ(GetDepSize(ui, path, columns, rows), c.reads);
    if (c.reads) {
        EXPECT_EQ(columns, c.columns);
        EXPECT_EQ(rows, c.rows);
        EXPECT_TRUE(ui.messages.empty());
    } else {
        EXPECT_EQ(columns, 11);
        EXPECT_EQ(rows, 12);
        // Comparing the whole list also checks that there was exactly one message.
        EXPECT_EQ(ui.messages, std::vector<std::string>{"Unable to obtain deployment size from " + path});
    }
    // Reading must not alter the descriptor or leave a file beside it.
    EXPECT_EQ(Picture(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Hostile, HostileDescriptor, ::testing::ValuesIn(DescriptorCases()),
                         [](const auto& info) { return CaseName(info.param.what); });

// A path without a regular file gets a message of its own, distinct from the one for a descriptor
// that was found but could not be understood.
TEST(HostileDescriptorPath, FolderOrNothingAtThePathIsNotFound) {
    TempDir dir;
    stdfs::create_directory(dir.path() / "Folder.txt");
    // The folder carries the .txt ending, so its name alone does not give it away.
    for (const std::string& path : {dir.file("Folder.txt"), dir.file("Missing.txt")}) {
        testing::FakeUi ui;
        int columns = 11, rows = 12;
        EXPECT_FALSE(GetDepSize(ui, path, columns, rows));
        EXPECT_EQ(ui.messages, std::vector<std::string>{"Unable to find " + path});
        EXPECT_EQ(columns, 11);
        EXPECT_EQ(rows, 12);
    }
}

}  // namespace
}  // namespace veldra::hostile
