// What a painting tool sees of the editor: the cells and their extent, the
// side and the symmetry in force, whether editing is on, and the open stroke
// it paints into. Nothing of the history, the battle's paths or the other
// tools: a tool is tested against this face alone, and whatever the session
// grows beside it stays out of the tools' reach.
#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "deploy/DeployCells.h"
#include "session/CellEdits.h"
#include "session/CellGeometry.h"
#include "session/GridCell.h"
#include "session/Symmetry.h"

namespace veldra {

// A set of cells, by entry.
using CellMask = std::bitset<kCellCount>;

// How a new rectangle or region meets the selection: in its place, added to
// it (Shift) or taken away from it (Ctrl).
enum class SelectMode { Replace, Add, Subtract };
// The mode the keys held at a press ask for (Shift first when both are).
inline SelectMode ModeOf(PaintPoint point) {
    return point.Shift ? SelectMode::Add : point.Ctrl ? SelectMode::Subtract : SelectMode::Replace;
}

class ToolContext {
public:
    virtual ~ToolContext() = default;

    // The cell list: empty until a battle has been read.
    virtual const DeployCells& Cells() const = 0;
    // The map's extent, within the 25 x 25 of the list.
    virtual GridExtent Extent() const = 0;
    // The SideCode that painting applies.
    virtual int Side() const = 0;
    virtual veldra::Symmetry SymmetryInForce() const = 0;
    // Mouse painting accepted: every tool checks it for itself.
    virtual bool EditingOn() const = 0;
    // The cells the tools may touch; null: every cell of the extent. Painting
    // leaves the others as they are, counterparts included.
    virtual const CellMask* Touchable() const { return nullptr; }
    // The brush's footprint, cells square (see BrushFootprint.h): the brush
    // and the line paint it around each cell of their path.
    virtual int BrushSize() const { return 1; }

    // Sets each edit's cell to its after-value as part of the open stroke
    // named stepName (see EditorSession::Paint).
    virtual void Paint(const std::string& stepName, const CellEdits& edits) = 0;
    // Closes the open stroke into one undo step.
    virtual void EndStroke() = 0;

    // The selection, for the tools that select and move cells. Selecting
    // is no undo step; placing floating cells is one.
    virtual const CellMask& SelectedCells() const = 0;
    // The cells, clipped to the extent, meet the selection by mode.
    virtual void Select(const std::vector<GridCell>& cells, SelectMode mode) = 0;
    // Cells float over the map (a paste, a lifted selection).
    virtual bool Floats() const = 0;
    // A floating cell lies over this grid cell.
    virtual bool FloatsOver(GridCell cell) const = 0;
    // The selected cells lifted to float where they are; with copy the
    // cells under them stay. False when nothing is selected or cells
    // float already.
    virtual bool Lift(bool copy) = 0;
    // The floating cells moved by a number of cells.
    virtual void MoveFloating(int columns, int rows) = 0;
    // A paste that follows the pointer sees it over this cell (which may
    // lie outside the grid): it moves as far as the pointer has since.
    virtual void FollowPointer(GridCell cell) = 0;
    // The floating cells placed, as one undo step.
    virtual void PlaceFloating() = 0;

    // The cell a tool may change: inside the extent and, when a mask is in
    // force, in it.
    bool MayTouch(GridCell cell) const;
    // The cell's counterpart under the symmetry in force: the one source of
    // mirrored cells for painting and for the previews alike.
    std::optional<GridCell> CounterpartOf(GridCell cell) const;
    // The counterparts of the cells inside the extent, each once, in order,
    // but for the cells in keep (a stroke's own cells keep their side).
    std::vector<GridCell> CounterpartsOf(const std::vector<GridCell>& cells, const CellMask& keep) const;
    // The entry of the cell under the view point, or nothing when the point
    // lies outside the grid or no battle has been read.
    std::optional<int> EntryAt(PaintPoint point) const;

    // The side the tools apply: Side(), but neutral while the right button
    // works a tool (PointerButtons switches it for the length of a call).
    int PaintSide() const { return paintNeutral_ ? kNeutral : Side(); }
    void PaintNeutral(bool on) { paintNeutral_ = on; }

private:
    bool paintNeutral_ = false;
};

}  // namespace veldra
