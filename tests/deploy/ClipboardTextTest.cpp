// The clipboard's two forms of a block of cells: the text a user may paste
// into any text editor and back (a whole deployment text, or a part with
// its "-" holes), and the private form that keeps the block's place.
#include <string>

#include <gtest/gtest.h>

#include "deploy/ClipboardText.h"

namespace veldra {
namespace {

// A block from its rows, words as the text writes them.
CellBlock Block(int columns, int rows, std::vector<int> values) {
    return CellBlock{columns, rows, std::move(values)};
}

constexpr int N = kNoCell;

// n words on one line.
std::string Repeat(const std::string& word, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += (i > 0 ? " " : "") + word;
    return out;
}

TEST(ClipboardText, APartWritesItsRowsAfterOneCommentAndReadsBackExactly) {
    // Every kind of value: the three sides, other bytes at both ends, holes.
    const CellBlock block = Block(3, 2, {kGerman, kRussian, N, kNeutral, 7, 255});
    const std::string text = WriteCellBlockText(block);
    EXPECT_EQ(text,
              "# veldra cells: 3 x 2, - marks a cell outside the selection\n"
              "G R -\n"
              ". 7 255\n");
    PastedText pasted;
    TextFault fault;
    ASSERT_TRUE(ReadCellBlockText(text, pasted, fault)) << fault.message;
    EXPECT_FALSE(pasted.whole);
    EXPECT_EQ(pasted.block, block);
}

TEST(ClipboardText, AWholeDeploymentTextReadsAsTheWholeGrid) {
    DeploymentText deployment;
    deployment.mapName = "Kursk2";
    for (std::size_t k = 0; k < deployment.cells.size(); ++k)
        deployment.cells[k] = static_cast<std::uint8_t>(k % 256);
    // As a text editor may leave it: CR LF line ends and a byte order mark.
    std::string text = "\xEF\xBB\xBF";
    for (const char c : WriteDeploymentText(deployment))
        text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    PastedText pasted;
    TextFault fault;
    ASSERT_TRUE(ReadCellBlockText(text, pasted, fault)) << fault.message;
    EXPECT_TRUE(pasted.whole);
    ASSERT_EQ(pasted.block.columns, kGridSize);
    ASSERT_EQ(pasted.block.rows, kGridSize);
    for (int column = 0; column < kGridSize; ++column)
        for (int row = 0; row < kGridSize; ++row)
            ASSERT_EQ(pasted.block.At(column, row),
                      deployment.cells[static_cast<std::size_t>(CellIndex(column, row))])
                << column << "," << row;
}

TEST(ClipboardText, PartsAsAUserMayTypeThemRead) {
    struct Case {
        const char* what;
        std::string text;
        CellBlock block;
    };
    const Case cases[] = {
        {"one cell, no comment, no line end", "R", Block(1, 1, {kRussian})},
        {"blank lines, comments, tabs, CR line ends", "\r# mine\rG\t.  # tail\r\r- 3\r",
         Block(2, 2, {kGerman, kNeutral, N, 3})},
        {"other values written as numbers", "0 1 2", Block(3, 1, {kRussian, kGerman, kNeutral})},
        {"a whole row of 25", Repeat("G", 25), Block(25, 1, std::vector<int>(25, kGerman))},
    };
    for (const Case& c : cases) {
        PastedText pasted;
        TextFault fault;
        ASSERT_TRUE(ReadCellBlockText(c.text, pasted, fault)) << c.what << ": " << fault.message;
        EXPECT_FALSE(pasted.whole) << c.what;
        EXPECT_EQ(pasted.block, c.block) << c.what;
    }
}

TEST(ClipboardText, TextThatIsNoDeploymentIsRefusedAtItsFirstFault) {
    struct Case {
        const char* what;
        std::string text;
        int line;
        int column;
    };
    std::string tall;
    for (int row = 0; row < 26; ++row) tall += "G\n";
    const Case cases[] = {
        {"prose", "Dear scenario maker,\nhere is my zone", 1, 1},
        {"nothing at all", "", 1, 1},
        {"only comments", "# nothing\n\n", 1, 1},
        {"every cell a hole", "- -\n- -\n", 1, 1},
        {"a value beyond a byte", "G 256", 1, 3},
        {"rows of two lengths", "G G\nG\n", 2, 1},
        {"more than 25 cells in a row", Repeat("G", 26), 1, 51},
        {"more than 25 rows", tall, 26, 1},
        {"a deployment text with a fault", "veldra-deployment 1\nmap X\nG\n", 3, 0},
        {"a line too long to be a row", std::string(5000, ' ') + "G", 1, 4097},
    };
    for (const Case& c : cases) {
        PastedText pasted;
        pasted.block = Block(1, 1, {kGerman});
        TextFault fault;
        EXPECT_FALSE(ReadCellBlockText(c.text, pasted, fault)) << c.what;
        EXPECT_EQ(fault.line, c.line) << c.what << ": " << fault.message;
        if (c.column > 0) {
            EXPECT_EQ(fault.column, c.column) << c.what << ": " << fault.message;
        }
        EXPECT_FALSE(fault.message.empty()) << c.what;
        EXPECT_EQ(pasted.block, Block(1, 1, {kGerman})) << c.what << ": left as it was";
    }
}

TEST(ClipboardText, ThePrivateFormKeepsTheBlockAndItsPlace) {
    const ClipboardCells cells{Block(2, 3, {kGerman, N, 9, kRussian, N, kNeutral}), -1, 24};
    const std::string text = WriteClipboardCells(cells);
    ClipboardCells read;
    ASSERT_TRUE(ReadClipboardCells(text, read)) << text;
    EXPECT_EQ(read.block, cells.block);
    EXPECT_EQ(read.column, -1);
    EXPECT_EQ(read.row, 24);
}

TEST(ClipboardText, APrivateFormThatDoesNotHoldTogetherIsRefused) {
    const std::string good = "veldra-cells 1\nat 2 3\nsize 2 1\nG R\n";
    ClipboardCells read;
    ASSERT_TRUE(ReadClipboardCells(good, read));
    for (const std::string& text : {
             std::string("veldra-cells 2\nat 2 3\nsize 2 1\nG R\n"),       // another version
             std::string("veldra-cells 1\nat 2\nsize 2 1\nG R\n"),         // a place without its row
             std::string("veldra-cells 1\nat 25 0\nsize 2 1\nG R\n"),      // off the grid
             std::string("veldra-cells 1\nat -25 0\nsize 2 1\nG R\n"),     // off the grid the other way
             std::string("veldra-cells 1\nat 2 3\nsize 3 1\nG R\n"),       // fewer cells than the size says
             std::string("veldra-cells 1\nat 2 3\nsize 2 2\nG R\n"),       // fewer rows
             std::string("veldra-cells 1\nat 2 3\nsize 2 1\nG R\nG R\n"),  // more rows
             std::string("veldra-cells 1\nat 2 3\nsize 26 1\nG R\n"),      // too large a block
             std::string("veldra-cells 1\nat 2 3\nsize 2 1\n- -\n"),       // no cell in it
             std::string("veldra-cells 1\nat x 3\nsize 2 1\nG R\n"),       // no number
         }) {
        ClipboardCells cells{Block(1, 1, {kGerman}), 5, 5};
        EXPECT_FALSE(ReadClipboardCells(text, cells)) << text;
        EXPECT_EQ(cells.column, 5) << text << ": left as it was";
    }
}

}  // namespace
}  // namespace veldra
