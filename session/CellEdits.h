// The one kind of change the cells know: a list of cell edits.
//
// Every tool's stroke is one of these lists: a click, a drag from press to
// release, a Fill, and each painting tool's stroke. The document applies the
// list as one step of its undo history and undoes and redoes it whole.
#pragma once

#include <string>
#include <vector>

#include "deploy/DeployCells.h"

namespace veldra {

// One cell's change: where it is, and its entry before and after.
struct CellEdit {
    int column = 0;
    int row = 0;
    std::string before;
    std::string after;
};

using CellEdits = std::vector<CellEdit>;

// The edit that gives cell (column, row) the side; before is the cell's
// entry now, empty when the list has no such cell.
CellEdit EditToSide(const DeployCells& cells, int column, int row, int side);

}  // namespace veldra
