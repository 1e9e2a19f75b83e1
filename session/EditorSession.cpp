/*
 * Applies edits to the loaded battle's cells, gathers them into strokes and turns each stroke into
 * one undoable step. Paint changes the cells at once and notes what they held; EndStroke passes
 * the net changes to History, from which Undo and Redo write them back. Undo, Redo, ApplyStroke
 * and MarkSaved close the open stroke first, so that History has caught up with the cells before
 * they use it. Selecting, lifting and placing cells is handed on to functions outside the class.
 */
#include "session/EditorSession.h"

#include <algorithm>
#include <utility>

#include "deploy/TextNumber.h"
#include "session/SelectionCommands.h"
#include "session/tools/BrushFootprint.h"
#include "session/tools/PasteTool.h"

namespace veldra {

namespace {

// The entry of (column, row) in cells, or -1 when the list has none.
int ListEntry(const DeployCells& cells, int column, int row) {
    // Both coordinates are checked before the index is formed, so a cell off the grid cannot reach
    // another cell's entry.
    if (column < 0 || row < 0 || column >= kGridSize || row >= kGridSize) return -1;
    const int entry = CellIndex(column, row);
    return entry < static_cast<int>(cells.size()) ? entry : -1;
}

}  // namespace

CellEdit EditToSide(const DeployCells& cells, int column, int row, int side) {
    const int entry = ListEntry(cells, column, row);
    return CellEdit{column, row, entry < 0 ? std::string() : cells[static_cast<std::size_t>(entry)],
                    IntToText(side)};
}

EditorSession::Contents EditorSession::Capture() const {
    return Contents{DeployCells, MapName, GridColumns, GridRows, OpenFileName};
}

// Tells no listener and leaves the history, the selection and BattlePath as they are; announcing
// the change is up to the caller.
void EditorSession::Restore(Contents contents) {
    DeployCells = std::move(contents.cells);
    MapName = std::move(contents.mapName);
    GridColumns = contents.columns;
    GridRows = contents.rows;
    OpenFileName = std::move(contents.openFileName);
}

void EditorSession::SetEntry(const CellEdit& edit, const std::string& value) {
    const int entry = ListEntry(DeployCells, edit.column, edit.row);
    if (entry >= 0) DeployCells[static_cast<std::size_t>(entry)] = value;
}

void EditorSession::Paint(const std::string& name, const CellEdits& edits, bool wholeView) {
    if (stroke_.empty()) {
        strokeName_ = name;
        strokeWholeView_ = false;
    }
    // Once one call asks for the whole view, the entire step keeps asking for it, also on undo and
    // redo.
    strokeWholeView_ = strokeWholeView_ || wholeView;
    // Fills the table on first use only; at full size this changes nothing, so the indices of an
    // open stroke survive.
    inStroke_.resize(static_cast<std::size_t>(kCellCount), -1);
    CellEdits changed;  // what the listeners hear: the cells whose entry changed now
    for (const CellEdit& edit : edits) {
        const int entry = ListEntry(DeployCells, edit.column, edit.row);
        if (entry < 0) continue;
        std::string& cell = DeployCells[static_cast<std::size_t>(entry)];
        // Listeners hear the change made by this call, while stroke_ spans the whole stroke. A
        // cell going from "2" to "1" and then "0" is announced twice but kept as one edit from "2"
        // to "0".
        if (cell != edit.after) changed.push_back(CellEdit{edit.column, edit.row, cell, edit.after});
        int& index = inStroke_[static_cast<std::size_t>(entry)];
        // A cell touched again keeps its first before-value.
        if (index < 0) {
            index = static_cast<int>(stroke_.size());
            stroke_.push_back(CellEdit{edit.column, edit.row, cell, edit.after});
        } else {
            stroke_[static_cast<std::size_t>(index)].after = edit.after;
        }
        cell = edit.after;
    }
    if (!changed.empty() || wholeView) {
        AnnounceCells(changed, wholeView);
        AnnounceState();
    }
}

void EditorSession::EndStroke() {
    if (stroke_.empty()) return;
    CellEdits changed;
    changed.reserve(stroke_.size());
    for (CellEdit& edit : stroke_) {
        // Only the touched slots are reset. A slot left set would make the next stroke write to an
        // index of the list cleared below.
        inStroke_[static_cast<std::size_t>(CellIndex(edit.column, edit.row))] = -1;
        if (edit.before != edit.after) changed.push_back(std::move(edit));
    }
    stroke_.clear();
    if (!changed.empty()) History.Add(EditStep{std::move(strokeName_), std::move(changed), strokeWholeView_});
    strokeName_.clear();
    strokeWholeView_ = false;
    AnnounceState();
}

void EditorSession::ApplyStroke(const std::string& name, const CellEdits& edits, bool wholeView) {
    // Without this, the edits would join a stroke still open and end up under its name.
    EndStroke();
    Paint(name, edits, wholeView);
    EndStroke();
}

const EditStep* EditorSession::Undo() {
    if (Loading) return nullptr;
    // The open stroke becomes a step here, so it is the first thing taken back.
    EndStroke();
    // Cells that float are a preview of no step: an undo gives them up and
    // goes no further, taking back the paste or the lift alone.
    if (Floating) {
        Floating.reset();
        AnnounceState();
        return nullptr;
    }
    const EditStep* step = History.Undo();
    if (!step) return nullptr;
    for (auto edit = step->edits.rbegin(); edit != step->edits.rend(); ++edit) SetEntry(*edit, edit->before);
    // The edits go out as recorded: after an undo their after-values are not what the cells hold.
    AnnounceCells(step->edits, step->wholeView);
    AnnounceState();
    AnnounceHistoryMoved(*step, true);
    return step;
}

const EditStep* EditorSession::Redo() {
    if (Loading) return nullptr;
    EndStroke();
    const EditStep* step = History.Redo();
    if (!step) return nullptr;
    // Done only once a step is found, so a Redo with nothing ahead leaves the floating cells in
    // place.
    Floating.reset();
    for (const CellEdit& edit : step->edits) SetEntry(edit, edit.after);
    AnnounceCells(step->edits, step->wholeView);
    AnnounceState();
    AnnounceHistoryMoved(*step, false);
    return step;
}

bool EditorSession::Modified() const {
    if (!History.AtSaved()) return true;
    // History does not know the open stroke yet, so its net changes are looked for here.
    for (const CellEdit& edit : stroke_)
        if (edit.before != edit.after) return true;
    return false;
}

void EditorSession::MarkSaved() {
    // The saved mark must cover the open stroke; closed later, it would add a step and make the
    // saved cells count as modified.
    EndStroke();
    History.MarkSaved();
    AnnounceState();
}

void EditorSession::StartHistory() {
    // The open stroke is dropped, not closed, since its edits belong to the cells held before.
    stroke_.clear();
    strokeName_.clear();
    strokeWholeView_ = false;
    inStroke_.assign(static_cast<std::size_t>(kCellCount), -1);
    History.Clear();
    Selection.Clear();
    Floating.reset();
    AnnounceState();
}

void EditorSession::SetSymmetry(veldra::Symmetry symmetry) {
    symmetry_ = symmetry;
    AnnounceState();
}

void EditorSession::SetBrushSize(int size) {
    size = CheckedBrushSize(size);
    // Compared after the check, so an unsupported size, taken as 1, announces nothing when the
    // brush is already 1.
    if (size == brushSize_) return;
    brushSize_ = size;
    AnnounceState();
}

Tool& EditorSession::AddTool(std::unique_ptr<Tool> tool) {
    tools_.push_back(std::move(tool));
    // The tools are held by pointer, so current_ stays valid when the vector grows.
    if (!current_) current_ = tools_.front().get();
    return *tools_.back();
}

Tool* EditorSession::PointerTool() {
    // Made on first use and kept apart from tools_, so Tools() does not list it and SetTool cannot
    // choose it.
    if (!pasteTool_) pasteTool_ = std::make_unique<PasteTool>();
    if (Floating && Floating->followsPointer) return pasteTool_.get();
    return current_;
}

bool EditorSession::SetTool(std::string_view name) {
    const auto found = std::find_if(tools_.begin(), tools_.end(),
                                    [&](const std::unique_ptr<Tool>& tool) { return tool->Name() == name; });
    if (found == tools_.end()) return false;
    if (current_) current_->Cancel();
    // A paste keeps following the pointer; a lifted selection is put down.
    if (Floating && !Floating->followsPointer) veldra::PlaceFloating(*this);
    current_ = found->get();
    AnnounceState();
    return true;
}

void EditorSession::CancelTool() {
    if (!current_) return;
    current_->Cancel();
    AnnounceState();
}

void EditorSession::Select(const std::vector<GridCell>& cells, SelectMode mode) {
    SelectCells(*this, cells, mode);
}

bool EditorSession::Lift(bool copy) { return LiftSelection(*this, copy); }

void EditorSession::MoveFloating(int columns, int rows) { veldra::MoveFloating(*this, columns, rows); }

void EditorSession::FollowPointer(GridCell cell) { FloatingPointerAt(*this, cell); }

// The qualifier is needed: inside the class the plain name finds this member, which takes no
// session, and hides the free function.
void EditorSession::PlaceFloating() { veldra::PlaceFloating(*this); }

void EditorSession::Escape() {
    // A tool at work shows what it would do.
    const bool busy = current_ && !current_->Preview(*this).empty();
    // The preview has to be read before this call, which gives up the work it shows. One Escape
    // takes back one thing: the tool's work, else the floating cells, else the selection.
    CancelTool();
    if (busy) return;
    if (Floating)
        DropFloating(*this);
    else
        SelectNone(*this);
}

// Duplicates are not looked for: a listener added twice is told twice, and one RemoveListener
// takes out both entries.
void EditorSession::AddListener(SessionListener& listener) { listeners_.push_back(&listener); }

void EditorSession::RemoveListener(SessionListener& listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener), listeners_.end());
}

// A copy of the list: a listener may add or remove listeners while told.
void EditorSession::AnnounceCells(const CellEdits& edits, bool wholeView) {
    // A listener removed during the round is still told in it; one added hears from the next
    // announcement on.
    for (SessionListener* listener : std::vector<SessionListener*>(listeners_))
        listener->CellsChanged(edits, wholeView);
}

void EditorSession::AnnounceState() {
    for (SessionListener* listener : std::vector<SessionListener*>(listeners_)) listener->StateChanged();
}

void EditorSession::AnnounceBattleLoaded() {
    for (SessionListener* listener : std::vector<SessionListener*>(listeners_)) listener->BattleLoaded();
}

void EditorSession::AnnounceHistoryMoved(const EditStep& step, bool undone) {
    for (SessionListener* listener : std::vector<SessionListener*>(listeners_))
        listener->HistoryMoved(step, undone);
}

void EditorSession::AnnounceBattleSaved(const std::string& path) {
    for (SessionListener* listener : std::vector<SessionListener*>(listeners_)) listener->BattleSaved(path);
}

}  // namespace veldra
