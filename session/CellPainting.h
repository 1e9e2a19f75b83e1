// The map view's decisions, toolkit-free: which cell a point names, what a
// click or a drag step does to it, what each entry shows, and Fill.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "session/EditorSession.h"
#include "platform/MessageText.h"
#include "session/PaintTools.h"
#include "platform/Ui.h"

namespace veldra {

// The view's last pointer position, in view pixels.
struct PaintPoint {
    int X = 0;
    int Y = 0;
};

// The names of the steps that painting and Fill add to the undo history.
// Step names, shown translated in the Edit menu.
inline const std::string kPaintStep = QT_TRANSLATE_NOOP("EditStep", "Paint");
inline const std::string kFillStep = QT_TRANSLATE_NOOP("EditStep", "Fill");

enum class Marker { None, Cross, Star };

// The marker a cell's value shows: 0 the star, 1 the cross, any other none.
Marker MarkerOfValue(std::int32_t value);

// The marker an entry shows: "0" the star, "1" the cross, anything else
// (neutral "2", other byte values, empty text) none.
Marker MarkerFor(const std::string& entry);

// A cell whose marker square must be redrawn: restored from the map picture,
// then the marker drawn over it.
struct CellChange {
    int column = 0;
    int row = 0;
    Marker marker = Marker::None;
};

// The entry of the cell under the view point, or nothing when the point lies
// outside the grid or the cell list has no entry for it (no battle read yet).
std::optional<int> CellEntryAt(const EditorSession& session, int x, int y);

// Click painting at the point of the last button press, one stroke of its
// own: nothing while editing is off, outside the grid, or when the cell
// already holds the side. With symmetry, the cell's counterpart takes the
// other side in the same stroke. The cells that changed.
CellEdits PaintClick(EditorSession& session, const PaintPoint& point,
                     Symmetry symmetry = Symmetry::None);

// One drag step: with the left button held and editing on, the point becomes
// the paint point, and every cell on the pointer's path from the drag's
// previous position (only the cell under the point on the first step after
// a press) takes the side, with its counterpart under symmetry. The steps of
// one drag form one stroke; the view ends it when the button is released.
// The cells that changed.
CellEdits PaintDrag(EditorSession& session, PaintPoint& point, BrushDrag& drag, bool leftHeld, int x,
                    int y, Symmetry symmetry = Symmetry::None);

// The Fill command: asks, and on OK sets every cell of the grid extent to
// the current side, one stroke (none when every cell held it). False when
// it was refused because a Load is running; otherwise the whole view must be
// drawn afresh, whatever the answer.
bool FillCells(EditorSession& session, Ui& ui);

}  // namespace veldra
