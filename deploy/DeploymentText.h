// The deployment as a small text file that diffs well and can be edited by
// hand: a header, the map name for reference, then 25 lines of 25 cells.
//
//   veldra-deployment 1
//   # comments and blank lines may stand anywhere
//   map Kursk2
//   G G G . . R R ...      (row 0: cells of columns 0 to 24)
//   ...                    (25 rows, the top row first)
//
// A cell is G (German, byte 1), R (Russian, byte 0), . (neutral, byte 2) or
// the decimal value 0-255 of any other byte. Cells are separated by blanks;
// '#' at the start of a cell begins a comment that runs to the line's end.
// The map name is escaped: bytes outside '!'..'~', and '\' and '#', are
// written as \xNN; it holds at most the 9 bytes of a battle file's. Lines
// end with LF, CR LF or CR; a UTF-8 byte order mark at the start is skipped.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "deploy/DeployCells.h"

namespace veldra {

// The deployment bytes in the battle file's order: cell (column, row) is
// byte CellIndex(column, row).
using DeploymentBytes = std::array<std::uint8_t, kCellCount>;

struct DeploymentText {
    std::string mapName;
    DeploymentBytes cells{};
};

// The first fault of a text that does not read; line and column count from 1,
// the column in bytes.
struct TextFault {
    int line = 0;
    int column = 0;
    std::string message;
};

// Lines longer than this are refused, so that a huge line fails at once.
constexpr std::size_t kMaxDeploymentLine = 4096;

std::string WriteDeploymentText(const DeploymentText& deployment);

// One row of the grid as the text holds it (25 cells, blank-separated, no
// line end).
std::string DeploymentRow(const DeploymentBytes& cells, int row);

// True when text reads as a whole; otherwise fault names the first fault and
// deployment is unchanged.
bool ReadDeploymentText(std::string_view text, DeploymentText& deployment, TextFault& fault);

// The cell list's entries as bytes; false when an entry is no number 0-255 or
// the list does not hold 625 entries.
bool CellsToBytes(const DeployCells& cells, DeploymentBytes& bytes);
DeployCells BytesToCells(const DeploymentBytes& bytes);

// A word of a line and its column, counted from 1.
struct DeploymentWord {
    int column;
    std::string_view text;
};
// The blank-separated words of a line up to a comment, as the reader splits
// them: for texts that hold only cells, read by the same rule.
std::vector<DeploymentWord> DeploymentWords(std::string_view line);

// One cell as the text writes it (G, R, . or the number), and the byte a
// word names, -1 for a word that names none: for texts that hold only cells.
std::string DeploymentCellWord(std::uint8_t value);
int DeploymentCellValue(std::string_view word);

}  // namespace veldra
