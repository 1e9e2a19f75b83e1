// Cells on the clipboard: a block of the grid (the bounding box of the copied
// cells, row by row, with a mark for the box's cells that were not copied)
// in two forms.
//
// The text form is the deployment text's cell notation, so that it pastes
// into any text editor and back. A whole grid is the deployment text itself
// (header, map line, 25 rows). A part is its rows alone, one line a row, the
// top row first, after one comment line:
//
//   # veldra cells: 3 x 2, - marks a cell outside the selection
//   G G -
//   . 7 R
//
// G German, R Russian, . neutral, a number 0-255 any other value, and "-" a
// cell of the box that is no part of the block (pasting leaves the cell
// under it alone). Reading takes either form: blank lines and '#' comments
// anywhere, LF, CR LF or CR line ends, a UTF-8 byte order mark at the start;
// every row of a part holds the same number of cells, at most 25 by 25.
//
// The private form keeps, besides the values and the shape, where the block
// was copied from, so that a paste lands in the same place:
//
//   veldra-cells 1
//   at COLUMN ROW
//   size COLUMNS ROWS
//   ROWS lines of COLUMNS cells, as in the text form
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "deploy/DeploymentText.h"

namespace veldra {

// A block's value for a cell of its box that is no part of it.
constexpr int kNoCell = -1;

// A rectangular block of cells with holes; values 0-255 or kNoCell, row by
// row from the top-left cell.
struct CellBlock {
    int columns = 0;
    int rows = 0;
    std::vector<int> values;

    static CellBlock Empty(int columns, int rows) {
        return CellBlock{columns, rows, std::vector<int>(static_cast<std::size_t>(columns * rows), kNoCell)};
    }
    int At(int column, int row) const { return values[static_cast<std::size_t>(row * columns + column)]; }
    int& At(int column, int row) { return values[static_cast<std::size_t>(row * columns + column)]; }
    // The cells that are part of the block.
    int Count() const;
    friend bool operator==(const CellBlock& a, const CellBlock& b) {
        return a.columns == b.columns && a.rows == b.rows && a.values == b.values;
    }
};

// A part's text: the comment line, then the rows.
std::string WriteCellBlockText(const CellBlock& block);

// What a pasted text held: a whole deployment text (whole is true; the block
// is its 25 x 25 cells) or a part. False, with the first fault, for a text
// that is neither, or a part without a single cell.
struct PastedText {
    CellBlock block;
    bool whole = false;
};
bool ReadCellBlockText(std::string_view text, PastedText& pasted, TextFault& fault);

// The private form: the block and the cell its top-left corner was copied
// from (which may lie outside the grid for floating cells).
struct ClipboardCells {
    CellBlock block;
    int column = 0;
    int row = 0;
};
inline constexpr char kClipboardCellsType[] = "application/x-veldra-cells";
std::string WriteClipboardCells(const ClipboardCells& cells);
// False for anything but a well-formed private form of a block of 1 to
// 25 x 25 cells holding at least one cell.
bool ReadClipboardCells(std::string_view text, ClipboardCells& cells);

}  // namespace veldra
