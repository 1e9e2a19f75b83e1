#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "deploy/DeploymentText.h"

namespace veldra {
namespace {

// Every byte value 0-255 somewhere in the grid, the side codes included.
DeploymentText EveryByte(const std::string& mapName) {
    DeploymentText d;
    d.mapName = mapName;
    // 7 shares no factor with 256, so the first 256 cells take 256 different values; cell 37 holds
    // 259 % 256 = 3.
    for (std::size_t k = 0; k < d.cells.size(); ++k) d.cells[k] = static_cast<std::uint8_t>((k * 7) % 256);
    return d;
}

std::string Rows(const std::string& row, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += row + "\n";
    return out;
}

const std::string kNeutralRow = ". . . . . . . . . . . . . . . . . . . . . . . . .";

TEST(DeploymentText, WrittenTextReadsBackExactly) {
    // Map names as a battle may hold them: blanks, the escape and comment
    // characters (also at the start, where "#" would begin a comment),
    // control and high bytes, none at all.
    for (const std::string& name : {std::string("Kursk2"), std::string(" a\\b#c "), std::string("#Kursk"),
                                    std::string("#"), std::string("\x01\x7F\xE9\xFF", 4), std::string()}) {
        const DeploymentText written = EveryByte(name);
        DeploymentText read;
        TextFault fault;
        ASSERT_TRUE(ReadDeploymentText(WriteDeploymentText(written), read, fault))
            << fault.line << ":" << fault.column << " " << fault.message;
        EXPECT_EQ(read.mapName, name);
        EXPECT_EQ(read.cells, written.cells);
    }
}

TEST(DeploymentText, RowsRunAcrossColumnsFromTheTopRow) {
    DeploymentText d;
    d.mapName = "M";
    d.cells.fill(kNeutral);
    d.cells[CellIndex(1, 0)] = kGerman;   // row 0, second cell
    d.cells[CellIndex(0, 2)] = kRussian;  // third row, first cell
    d.cells[CellIndex(24, 24)] = 205;
    const std::string text = WriteDeploymentText(d);
    EXPECT_NE(text.find("\nmap M\n. G . . . . . . . . . . . . . . . . . . . . . . .\n" + kNeutralRow + "\nR . . "),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(". . 205\n"), std::string::npos);
    EXPECT_EQ(text.compare(0, 20, "veldra-deployment 1\n"), 0);
}

TEST(DeploymentText, HandEditedFormsRead) {
    // A byte order mark, CR LF, comments and blank lines anywhere, tabs and
    // runs of blanks, numbers for the side codes, a trailing comment.
    std::string text = "\xEF\xBB\xBF# made by hand\r\nveldra-deployment 1\r\n\r\n  map   Steppe  # ref\r\n";
    text += "1\t0  2 G R . 255 " + std::string(". . . . . . . . . . . . . . . . . .") + " # row 0\r\n";
    text += "# between rows\n" + Rows(kNeutralRow, 24) + "\n# end\n";
    DeploymentText read;
    TextFault fault;
    ASSERT_TRUE(ReadDeploymentText(text, read, fault))
        << fault.line << ":" << fault.column << " " << fault.message;
    EXPECT_EQ(read.mapName, "Steppe");
    const std::uint8_t first[] = {1, 0, 2, 1, 0, 2, 255};
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(read.cells[CellIndex(column, 0)], first[column]) << column;
    EXPECT_EQ(read.cells[CellIndex(24, 24)], kNeutral);
}

TEST(DeploymentText, AFaultLeavesTheDeploymentAsItWas) {
    DeploymentText read = EveryByte("Before");
    const DeploymentText before = read;
    TextFault fault;
    const std::string text = "veldra-deployment 1\nmap X\n" + Rows(kNeutralRow, 24) + "G G x\n";
    ASSERT_FALSE(ReadDeploymentText(text, read, fault));
    EXPECT_EQ(fault.line, 27);
    EXPECT_EQ(fault.column, 5);
    EXPECT_EQ(read.mapName, before.mapName);
    EXPECT_EQ(read.cells, before.cells);
}

// LF (Unix), CR LF (Windows) and a lone CR (old Mac editors) all end a line;
// a fault's line number counts them alike.
TEST(DeploymentText, EverySystemsLineEndsRead) {
    const std::string written = WriteDeploymentText(EveryByte("Steppe"));
    const std::string faulty = "veldra-deployment 1\nmap X\n" + Rows(kNeutralRow, 24) + "G G x\n";
    for (const std::string& end : std::vector<std::string>{"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(end == "\r" ? "CR" : end == "\n" ? "LF" : "CR LF");
        std::string text, bad;
        for (const char c : written) text += c == '\n' ? end : std::string(1, c);
        for (const char c : faulty) bad += c == '\n' ? end : std::string(1, c);
        DeploymentText read;
        TextFault fault;
        ASSERT_TRUE(ReadDeploymentText(text, read, fault))
            << fault.line << ":" << fault.column << " " << fault.message;
        EXPECT_EQ(read.cells, EveryByte("Steppe").cells);
        EXPECT_EQ(read.mapName, "Steppe");
        ASSERT_FALSE(ReadDeploymentText(bad, read, fault));
        EXPECT_EQ(fault.line, 27);
        EXPECT_EQ(fault.column, 5);
    }
}

// A battle file's map name holds 9 bytes: a longer one is in no battle, and
// its escaped form could outgrow the longest line the reader takes (a map
// line of 1,072 bytes, most of them escaped, wrote back as over 4,096).
TEST(DeploymentText, AMapNameLongerThanABattleFileHoldsIsRefused) {
    const std::string rows = Rows(kNeutralRow, 25);
    DeploymentText read;
    TextFault fault;
    const std::string nine(9, '\xE9');
    ASSERT_TRUE(ReadDeploymentText(WriteDeploymentText({nine, {}}), read, fault)) << fault.message;
    EXPECT_EQ(read.mapName, nine);
    for (const std::string& name : {std::string("Stalingrad"), std::string(1068, '\xE9'),
                                    std::string("\\x41\\x41\\x41\\x41\\x41\\x41\\x41\\x41\\x41\\x41")}) {
        SCOPED_TRACE(name.substr(0, 12));
        ASSERT_FALSE(ReadDeploymentText("veldra-deployment 1\nmap " + name + "\n" + rows, read, fault));
        EXPECT_EQ(fault.line, 2);
        EXPECT_EQ(fault.column, 5);
        EXPECT_EQ(fault.message, "the map name is longer than the 9 bytes a battle file's map name can hold");
    }
    EXPECT_EQ(read.mapName, nine);
}

TEST(DeploymentText, CellListConvertsOnlyWhenEveryEntryIsAByte) {
    const DeploymentText d = EveryByte("");
    DeploymentBytes bytes{};
    ASSERT_TRUE(CellsToBytes(BytesToCells(d.cells), bytes));
    EXPECT_EQ(bytes, d.cells);
    DeployCells cells = BytesToCells(d.cells);
    for (const char* bad : {"256", "-1", "x", ""}) {
        cells[3] = bad;
        EXPECT_FALSE(CellsToBytes(cells, bytes)) << bad;
    }
    // One entry short of the 625 cells, though each entry is a valid byte.
    EXPECT_FALSE(CellsToBytes(DeployCells(624, "1"), bytes));
    EXPECT_EQ(bytes, d.cells);  // untouched by the refusals
}

}  // namespace
}  // namespace veldra
