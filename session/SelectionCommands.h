// The commands on the selection and on floating cells: selecting, Delete,
// Fill inside the selection, copy, cut and paste, lifting, moving, flipping
// and placing. Selection changes are no undo steps; every change to the
// cells is one. Each refuses (false) while a Load runs and before a battle
// has been read, and announces what it changed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "deploy/ClipboardText.h"
#include "platform/MessageText.h"
#include "session/EditorSession.h"
#include "session/FloatingCells.h"
#include "session/Selection.h"

namespace veldra {

inline const std::string kDeleteStep = QT_TRANSLATE_NOOP("EditStep", "Delete");
inline const std::string kCutStep = QT_TRANSLATE_NOOP("EditStep", "Cut");
inline const std::string kPasteStep = QT_TRANSLATE_NOOP("EditStep", "Paste");
inline const std::string kMoveStep = QT_TRANSLATE_NOOP("EditStep", "Move");
inline const std::string kFlipLeftRightStep = QT_TRANSLATE_NOOP("EditStep", "Flip Left–Right");
inline const std::string kFlipTopBottomStep = QT_TRANSLATE_NOOP("EditStep", "Flip Top–Bottom");
inline const std::string kRotate180Step = QT_TRANSLATE_NOOP("EditStep", "Rotate 180°");
inline const std::string kSwapSidesStep = QT_TRANSLATE_NOOP("EditStep", "Swap Sides");
inline const std::string kFillSelectionStep = QT_TRANSLATE_NOOP("EditStep", "Fill Selection");

// A battle is read and no Load runs: the commands below may act.
bool SelectionCommandsEnabled(const EditorSession& session);

// The cells (clipped to the map's extent) meet the selection by mode.
bool SelectCells(EditorSession& session, const std::vector<GridCell>& cells, SelectMode mode);
bool SelectRectangle(EditorSession& session, CellBox box, SelectMode mode);
// The region of start's kind, by flood fill's rule.
bool SelectRegion(EditorSession& session, GridCell start, SelectMode mode);
// Every cell of the map's extent.
bool SelectAll(EditorSession& session);
bool SelectNone(EditorSession& session);

// The selected cells neutral; with cells floating, the floating cells
// given up (and the cells a move lifted them from made neutral).
bool DeleteSelection(EditorSession& session);
// The selected cells set to the current side at once (no symmetry, as
// Fill); false when nothing is selected.
bool FillSelection(EditorSession& session);

// What Copy puts on the clipboard: the private form and the text.
struct CopiedCells {
    ClipboardCells cells;
    std::string text;
};
// The floating cells, else the selected ones. With the whole extent
// selected the text is the whole deployment text, exactly as the console
// tool's export writes it; otherwise the part's text. Nothing when there
// is nothing to copy.
std::optional<CopiedCells> CopyCells(const EditorSession& session);
// Copies, then makes the cells neutral (one step); floating cells are given
// up as by Delete.
std::optional<CopiedCells> CutCells(EditorSession& session);

// Floats a block at its cell, to be placed; cells already floating are
// placed first. The floating cells follow the pointer until pressed on.
bool PasteCells(EditorSession& session, const ClipboardCells& cells);
// Deployment text: a whole grid floats at its own place, a part at the
// top-left cell. False, with the fault, for a text that is no deployment
// text; nothing changes then.
bool PasteText(EditorSession& session, std::string_view text, TextFault& fault);

// Lifts the selected cells to float where they are; with copy the cells
// stay, otherwise placing makes them neutral where they were.
bool LiftSelection(EditorSession& session, bool copy);
// Moves the floating cells by a number of cells; the block keeps at least
// one cell over the grid.
bool MoveFloating(EditorSession& session, int columns, int rows);
// The pointer over cell: floating cells that follow the pointer move as far
// as it moved since it was last seen.
bool FloatingPointerAt(EditorSession& session, GridCell cell);
// Places the floating cells (one step): those over the map's extent take
// their values, each one's counterpart under the symmetry in force the
// other side; the cells a move left behind become neutral. The placed cells
// are then the selection.
bool PlaceFloating(EditorSession& session);
// Gives the floating cells up; the cells stay as they were.
bool DropFloating(EditorSession& session);

// Flips the floating cells, or else the selection in place (one step: the
// selected cells lifted, flipped within their box and placed).
bool FlipCells(EditorSession& session, Flip flip);
// German cells become Russian and Russian ones German: the floating cells,
// or the selection, or with nothing selected the whole extent (one step).
bool SwapSides(EditorSession& session);

// What the status bar names: the floating cells, else the selected ones.
int SelectedCellCount(const EditorSession& session);

}  // namespace veldra
