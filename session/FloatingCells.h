// Cells that float over the map: a paste, or a selection lifted to be moved
// or flipped. They are a preview until placed: the cells of the battle stay
// as they are, the view draws the block over them (and the cells a move
// leaves behind as neutral), and placing them is one step like a stroke.
#pragma once

#include <optional>
#include <string>

#include "deploy/ClipboardText.h"
#include "session/GridCell.h"
#include "session/Selection.h"

namespace veldra {

struct FloatingCells {
    CellBlock block;
    // The cell under the block's top-left corner; the block may hang over
    // the grid's edges (the cells outside are left out when it is placed).
    GridCell at;
    // The cells a move lifted the block from: neutral once it is placed.
    // None for a paste or a moved copy.
    CellMask vacated;
    // The name of the step placing it makes.
    std::string stepName;
    // A paste follows the pointer until it is pressed on; the cell the
    // pointer was last over, which moves are counted from.
    bool followsPointer = false;
    std::optional<GridCell> pointer;

    // The block's cell over grid cell cell: its value, or kNoCell.
    int ValueAt(GridCell cell) const;
    bool Covers(GridCell cell) const { return ValueAt(cell) != kNoCell; }
};

enum class Flip { LeftRight, TopBottom, Rotate180 };

// The block mirrored within its box.
CellBlock Flipped(const CellBlock& block, Flip flip);
// German cells made Russian and Russian cells German.
CellBlock SidesSwapped(CellBlock block);

}  // namespace veldra
