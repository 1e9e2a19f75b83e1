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

    // Sets each edit's cell to its after-value as part of the open stroke
    // named stepName (see EditorSession::Paint).
    virtual void Paint(const std::string& stepName, const CellEdits& edits) = 0;
    // Closes the open stroke into one undo step.
    virtual void EndStroke() = 0;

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
};

}  // namespace veldra
