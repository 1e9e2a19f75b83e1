/*
 * Changes the selection and the cells of a session, with an intermediate state in which a block
 * floats over the map. Lifting or pasting stores the block in session.Floating and leaves
 * DeployCells alone; moving, flipping and swapping then work on that block until Place writes it
 * as one stroke or DropFloating forgets it. Changes to the cells go through ApplyStroke as a list
 * of edits, built by EditsOf for work on a mask and by Place for floating cells. One block can
 * float at a time, so a command that starts another, or that replaces the selection as a whole,
 * places the old one first.
 */
#include "session/SelectionCommands.h"

#include <algorithm>
#include <array>

#include "deploy/TextNumber.h"
#include "session/CellRegion.h"
#include "session/Symmetry.h"

namespace veldra {

namespace {

GridExtent ExtentOf(const EditorSession& session) { return GridExtent::Of(session.GridColumns, session.GridRows); }

// A cell's value as a block keeps it. An entry that is no byte (no battle
// file holds one) is copied as neutral.
int ValueOf(const std::string& entry) {
    std::int32_t value = 0;
    if (!TextToInt(entry, value) || value < 0 || value > 255) return kNeutral;
    return value;
}

// value must be 0 to 255, as the cast would wrap 256 to 0; Place therefore skips kNoCell before it
// asks for a text.
const std::string& EntryText(int value) { return ByteText(static_cast<std::uint8_t>(value)); }

// An unchanged selection is not announced, so repeating the same selection causes no refresh.
void SetSelection(EditorSession& session, const CellMask& cells) {
    if (session.Selection.Cells() == cells) return;
    session.Selection.Assign(cells);
    session.AnnounceState();
}

CellMask ExtentMask(GridExtent extent) {
    CellMask mask;
    for (int column = 0; column < extent.columns; ++column)
        for (int row = 0; row < extent.rows; ++row) mask.set(static_cast<std::size_t>(CellIndex(column, row)));
    return mask;
}

// The edits that give every cell of mask the value that value() names; the
// cells that hold it already are left out.
template <typename Value>
CellEdits EditsOf(const EditorSession& session, const CellMask& mask, Value value) {
    // Texts are compared, not values: an entry "300" reads as neutral in ValueOf, yet still gets
    // an edit when the new value is neutral, which replaces it with a proper byte.
    CellEdits edits;
    for (int entry = 0; entry < kCellCount; ++entry) {
        if (!mask.test(static_cast<std::size_t>(entry))) continue;
        const std::string& before = session.DeployCells[static_cast<std::size_t>(entry)];
        const std::string& after = EntryText(value(ValueOf(before)));
        if (before != after) edits.push_back(CellEdit{EntryColumn(entry), EntryRow(entry), before, after});
    }
    return edits;
}

// The block of the selected cells within their box, and the box's top-left.
ClipboardCells BlockOfSelection(const EditorSession& session) {
    ClipboardCells cells;
    const auto box = session.Selection.Bounds();
    if (!box) return cells;
    cells.column = box->first.column;
    cells.row = box->first.row;
    // Both corners belong to the box, hence the + 1: columns 3 to 5 make a block 3 wide. Cells of
    // the box that are not selected keep what CellBlock::Empty gave them.
    cells.block = CellBlock::Empty(box->last.column - box->first.column + 1, box->last.row - box->first.row + 1);
    for (const GridCell cell : session.Selection.List())
        cells.block.At(cell.column - cells.column, cell.row - cells.row) =
            ValueOf(session.DeployCells[static_cast<std::size_t>(EntryOf(cell))]);
    return cells;
}

// Places what floats as one step named name: the block's cells over the
// extent (unless leaveBlockOut, for a Delete or Cut of floating cells), the
// cells a move left behind neutral, and each one's counterpart under the
// symmetry in force. A cell placed itself outranks one left behind, which
// outranks a counterpart; among the counterparts those of placed cells come
// first. The name must not be the floating cells' own, which go: a caller
// naming the step after them passes a copy.
void Place(EditorSession& session, const std::string& name, bool leaveBlockOut) {
    // Needs floating cells to be there. They are taken out of the session first, so whatever
    // ApplyStroke sets off finds nothing floating any more.
    const FloatingCells floating = std::move(*session.Floating);
    session.Floating.reset();
    const GridExtent extent = ExtentOf(session);
    std::array<int, kCellCount> target;
    std::array<int, kCellCount> rank{};
    target.fill(kNoCell);
    // Collects one value per entry; a later giver wins only with a higher level. Moving columns 3
    // and 4 of a row one to the right places 4 and 5 at level 4; of the vacated 3 and 4, column 4
    // is refused at level 3 and only column 3 turns neutral.
    const auto give = [&](GridCell cell, int value, int level) {
        if (!extent.Contains(cell)) return;
        const auto entry = static_cast<std::size_t>(EntryOf(cell));
        if (rank[entry] >= level) return;
        rank[entry] = level;
        target[entry] = value;
    };
    CellMask placed;
    std::vector<GridCell> placedCells;
    if (!leaveBlockOut) {
        for (int column = 0; column < floating.block.columns; ++column)
            for (int row = 0; row < floating.block.rows; ++row) {
                const int value = floating.block.At(column, row);
                const GridCell cell{floating.at.column + column, floating.at.row + row};
                // A block cell beyond the extent is dropped, while the cell a move took it from
                // still becomes neutral below.
                if (value == kNoCell || !extent.Contains(cell)) continue;
                give(cell, value, 4);
                placed.set(static_cast<std::size_t>(EntryOf(cell)));
                placedCells.push_back(cell);
            }
    }
    // A CellSelection is borrowed here just to turn the mask into a list of cells; the mask is
    // empty for a paste or a lifted copy.
    const std::vector<GridCell> vacated = [&] {
        CellSelection left;
        left.Assign(floating.vacated);
        return left.List();
    }();
    for (const GridCell cell : vacated) give(cell, kNeutral, 3);
    const Symmetry symmetry = session.SymmetryInForce();
    // target can be read back here because a placed cell holds level 4, which no other giver can
    // replace.
    for (const GridCell cell : placedCells)
        if (const auto mirror = Counterpart(cell, symmetry, extent))
            give(*mirror, OtherSide(target[static_cast<std::size_t>(EntryOf(cell))]), 2);
    for (const GridCell cell : vacated)
        if (const auto mirror = Counterpart(cell, symmetry, extent)) give(*mirror, kNeutral, 1);

    // Entries nobody gave a value stay kNoCell and are skipped, as are those that already hold the
    // wanted text.
    CellEdits edits;
    for (int entry = 0; entry < kCellCount; ++entry) {
        const int value = target[static_cast<std::size_t>(entry)];
        if (value == kNoCell) continue;
        const std::string& before = session.DeployCells[static_cast<std::size_t>(entry)];
        if (before != EntryText(value))
            edits.push_back(CellEdit{EntryColumn(entry), EntryRow(entry), before, EntryText(value)});
    }
    // With leaveBlockOut nothing was placed, so this empties the selection. The announcement below
    // is needed even without edits, since the selection and the floating cells have changed.
    session.Selection.Assign(placed);
    session.ApplyStroke(name, edits);
    session.AnnounceState();
}

// Overwrites whatever floats already, so callers place it first (PasteCells) or refuse
// (LiftSelection).
void Float(EditorSession& session, FloatingCells floating) {
    session.Floating = std::move(floating);
    session.AnnounceState();
}

}  // namespace

// The size check guards the rest of the commands: they index DeployCells up to kCellCount - 1
// without looking, and the list is empty until a battle is read.
bool SelectionCommandsEnabled(const EditorSession& session) {
    return !session.Loading && session.DeployCells.size() == static_cast<std::size_t>(kCellCount);
}

bool SelectCells(EditorSession& session, const std::vector<GridCell>& cells, SelectMode mode) {
    if (!SelectionCommandsEnabled(session)) return false;
    // CellSelection checks against the full grid alone, so cells beyond a smaller map are removed
    // here. Replace with no cell left clears the selection.
    const GridExtent extent = ExtentOf(session);
    std::vector<GridCell> inside;
    inside.reserve(cells.size());
    for (const GridCell cell : cells)
        if (extent.Contains(cell)) inside.push_back(cell);
    // Works on a copy, so that SetSelection can compare old and new.
    CellSelection selection = session.Selection;
    selection.Select(inside, mode);
    SetSelection(session, selection.Cells());
    return true;
}

bool SelectRectangle(EditorSession& session, CellBox box, SelectMode mode) {
    return SelectCells(session, CellsInRectangle(box.first, box.last, ExtentOf(session)), mode);
}

bool SelectRegion(EditorSession& session, GridCell start, SelectMode mode) {
    // Checked here as well as in SelectCells, because FloodRegion gets DeployCells before
    // SelectCells could refuse.
    if (!SelectionCommandsEnabled(session)) return false;
    return SelectCells(session, FloodRegion(session.DeployCells, ExtentOf(session), start), mode);
}

bool SelectAll(EditorSession& session) {
    if (!SelectionCommandsEnabled(session)) return false;
    // Placing must come first: Place makes the placed cells the selection and would overwrite the
    // one set below.
    if (session.Floating) PlaceFloating(session);
    SetSelection(session, ExtentMask(ExtentOf(session)));
    return true;
}

bool SelectNone(EditorSession& session) {
    if (!SelectionCommandsEnabled(session)) return false;
    if (session.Floating) PlaceFloating(session);
    SetSelection(session, CellMask());
    return true;
}

bool DeleteSelection(EditorSession& session) {
    if (!SelectionCommandsEnabled(session)) return false;
    // For lifted cells this turns the places they came from neutral; for a paste there are none,
    // so no cell changes.
    if (session.Floating) {
        Place(session, kDeleteStep, true);
        return true;
    }
    if (session.Selection.Empty()) return false;
    session.ApplyStroke(kDeleteStep, EditsOf(session, session.Selection.Cells(), [](int) { return kNeutral; }));
    return true;
}

bool FillSelection(EditorSession& session) {
    if (!SelectionCommandsEnabled(session) || session.Selection.Empty()) return false;
    // Placing makes the placed cells the selection, so these are what gets filled, as a second
    // step after the placing.
    if (session.Floating) PlaceFloating(session);
    const int side = session.CurrentSide;
    session.ApplyStroke(kFillSelectionStep,
                        EditsOf(session, session.Selection.Cells(), [side](int) { return side; }));
    return true;
}

std::optional<CopiedCells> CopyCells(const EditorSession& session) {
    if (!SelectionCommandsEnabled(session)) return std::nullopt;
    CopiedCells copied;
    if (session.Floating) {
        copied.cells =
            ClipboardCells{session.Floating->block, session.Floating->at.column, session.Floating->at.row};
        copied.text = WriteCellBlockText(copied.cells.block);
        return copied;
    }
    if (session.Selection.Empty()) return std::nullopt;
    copied.cells = BlockOfSelection(session);
    // CellsToBytes can fail on an entry that is no byte; the text then falls back to the block
    // form, even with the whole extent selected.
    DeploymentBytes bytes{};
    if (session.Selection.Cells() == ExtentMask(ExtentOf(session)) && CellsToBytes(session.DeployCells, bytes))
        copied.text = WriteDeploymentText(DeploymentText{session.MapName, bytes});
    else
        copied.text = WriteCellBlockText(copied.cells.block);
    return copied;
}

std::optional<CopiedCells> CutCells(EditorSession& session) {
    // Copies before anything is changed; when there is nothing to copy, the cells stay untouched.
    std::optional<CopiedCells> copied = CopyCells(session);
    if (!copied) return std::nullopt;
    if (session.Floating)
        Place(session, kCutStep, true);
    else
        session.ApplyStroke(kCutStep, EditsOf(session, session.Selection.Cells(), [](int) { return kNeutral; }));
    return copied;
}

bool PasteCells(EditorSession& session, const ClipboardCells& cells) {
    if (!SelectionCommandsEnabled(session) || cells.block.Count() == 0) return false;
    // Float would overwrite the cells already floating, so they are placed before the new block is
    // stored.
    if (session.Floating) PlaceFloating(session);
    FloatingCells floating;
    floating.block = cells.block;
    floating.at = GridCell{cells.column, cells.row};
    floating.stepName = kPasteStep;
    floating.followsPointer = true;
    Float(session, std::move(floating));
    return true;
}

bool PasteText(EditorSession& session, std::string_view text, TextFault& fault) {
    // Refusing here leaves fault untouched; it is handed on to ReadCellBlockText alone.
    if (!SelectionCommandsEnabled(session)) return false;
    PastedText pasted;
    if (!ReadCellBlockText(text, pasted, fault)) return false;
    return PasteCells(session, ClipboardCells{std::move(pasted.block), 0, 0});
}

bool LiftSelection(EditorSession& session, bool copy) {
    if (!SelectionCommandsEnabled(session) || session.Floating || session.Selection.Empty()) return false;
    ClipboardCells cells = BlockOfSelection(session);
    FloatingCells floating;
    floating.block = std::move(cells.block);
    floating.at = GridCell{cells.column, cells.row};
    // The cells are not cleared yet, just remembered: DeployCells and the selection stay as they
    // are until Place, which is why DropFloating has nothing to restore.
    if (!copy) floating.vacated = session.Selection.Cells();
    floating.stepName = kMoveStep;
    Float(session, std::move(floating));
    return true;
}

bool MoveFloating(EditorSession& session, int columns, int rows) {
    if (!SelectionCommandsEnabled(session) || !session.Floating) return false;
    FloatingCells& floating = *session.Floating;
    // A block 3 wide on an extent of 25 may start from column -2 to 24. The max with 0 keeps the
    // upper bound from falling below the lower one, for which std::clamp is undefined.
    const GridExtent extent = ExtentOf(session);
    // At least the block's last column and row stay over the grid one way,
    // its first ones the other way.
    const GridCell at{
        std::clamp(floating.at.column + columns, 1 - floating.block.columns, std::max(0, extent.columns - 1)),
        std::clamp(floating.at.row + rows, 1 - floating.block.rows, std::max(0, extent.rows - 1))};
    // Held at the edge, or moved by nothing: still true, but there is nothing to announce.
    if (at == floating.at) return true;
    floating.at = at;
    session.AnnounceState();
    return true;
}

bool FloatingPointerAt(EditorSession& session, GridCell cell) {
    if (!SelectionCommandsEnabled(session) || !session.Floating || !session.Floating->followsPointer) return false;
    FloatingCells& floating = *session.Floating;
    // The old position is copied before it is replaced, as the move is the difference: from (4,4)
    // to (6,3) is two columns right and one row up. The first call only records the cell, so the
    // block does not jump.
    const std::optional<GridCell> last = floating.pointer;
    floating.pointer = cell;
    if (!last) return true;
    return MoveFloating(session, cell.column - last->column, cell.row - last->row);
}

bool PlaceFloating(EditorSession& session) {
    if (!SelectionCommandsEnabled(session) || !session.Floating) return false;
    Place(session, std::string(session.Floating->stepName), false);
    return true;
}

bool DropFloating(EditorSession& session) {
    if (!session.Floating) return false;
    // No edit and no undo step, as the floating cells were not yet written to DeployCells.
    session.Floating.reset();
    session.AnnounceState();
    return true;
}

bool FlipCells(EditorSession& session, Flip flip) {
    if (!SelectionCommandsEnabled(session)) return false;
    // Changes the block alone; its position and step name stay, so the flip becomes part of the
    // later Move or Paste step.
    if (session.Floating) {
        session.Floating->block = Flipped(session.Floating->block, flip);
        session.AnnounceState();
        return true;
    }
    // Lifting without copy records the old cells as vacated, so those no flipped cell lands on
    // become neutral. It returns false when nothing is selected, and so does the flip.
    if (!LiftSelection(session, false)) return false;
    session.Floating->block = Flipped(session.Floating->block, flip);
    Place(session,
          flip == Flip::LeftRight   ? kFlipLeftRightStep
          : flip == Flip::TopBottom ? kFlipTopBottomStep
                                    : kRotate180Step,
          false);
    return true;
}

bool SwapSides(EditorSession& session) {
    if (!SelectionCommandsEnabled(session)) return false;
    if (session.Floating) {
        session.Floating->block = SidesSwapped(session.Floating->block);
        session.AnnounceState();
        return true;
    }
    // The swap goes through EditsOf and not Place, so no counterparts are written under a symmetry
    // and the selection stays as it is.
    const CellMask cells = session.Selection.Empty() ? ExtentMask(ExtentOf(session)) : session.Selection.Cells();
    session.ApplyStroke(kSwapSidesStep, EditsOf(session, cells, [](int value) { return OtherSide(value); }));
    return true;
}

// The block is counted without regard to where it floats, so cells hanging over the map's edge are
// included.
int SelectedCellCount(const EditorSession& session) {
    return session.Floating ? session.Floating->block.Count() : session.Selection.Count();
}

}  // namespace veldra
