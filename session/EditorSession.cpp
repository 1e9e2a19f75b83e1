/*
 * Applies cell edits to the session's cells and gathers them into strokes that become undo steps.
 * Paint changes the cells at once and records them in stroke_, where inStroke_ gives each entry's
 * position, or -1 when it is not in the stroke. EndStroke passes the net changes to History, and
 * undo, redo and saving call it first so that no painted change is left out.
 */
#include "session/EditorSession.h"

#include <utility>

#include "deploy/TextNumber.h"

namespace veldra {

namespace {

// The entry of (column, row) in cells, or -1 when the list has none.
int ListEntry(const DeployCells& cells, int column, int row) {
    // Checked before the index is formed, since a row past the end could otherwise name a cell of
    // the next column.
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

// Only the contents are replaced; the open stroke and the history stay until StartHistory clears
// them.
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

void EditorSession::Paint(const std::string& name, const CellEdits& edits) {
    // The first call names the stroke; names passed while it holds edits are ignored.
    if (stroke_.empty()) strokeName_ = name;
    inStroke_.resize(static_cast<std::size_t>(kCellCount), -1);
    for (const CellEdit& edit : edits) {
        const int entry = ListEntry(DeployCells, edit.column, edit.row);
        if (entry < 0) continue;
        std::string& cell = DeployCells[static_cast<std::size_t>(entry)];
        int& index = inStroke_[static_cast<std::size_t>(entry)];
        // A cell touched again keeps its first before-value.
        if (index < 0) {
            // Taken before the push, when the size is the new edit's position; index is a
            // reference, so this also updates inStroke_.
            index = static_cast<int>(stroke_.size());
            // The before-value comes from the cell itself, not from edit.before. A cell "2"
            // painted "0" and then "1" ends as one edit from "2" to "1".
            stroke_.push_back(CellEdit{edit.column, edit.row, cell, edit.after});
        } else {
            stroke_[static_cast<std::size_t>(index)].after = edit.after;
        }
        cell = edit.after;
    }
}

void EditorSession::EndStroke() {
    CellEdits changed;
    changed.reserve(stroke_.size());
    for (CellEdit& edit : stroke_) {
        // Reset for unchanged edits too, or the next stroke would take the cell as already
        // recorded.
        inStroke_[static_cast<std::size_t>(CellIndex(edit.column, edit.row))] = -1;
        // A cell painted away and back has equal values and is dropped; if none remain, no step is
        // added.
        if (edit.before != edit.after) changed.push_back(std::move(edit));
    }
    stroke_.clear();
    if (!changed.empty()) History.Add(EditStep{std::move(strokeName_), std::move(changed)});
    strokeName_.clear();
}

void EditorSession::ApplyStroke(const std::string& name, const CellEdits& edits) {
    // A drag still open becomes a step of its own instead of merging with these edits.
    EndStroke();
    Paint(name, edits);
    EndStroke();
}

const EditStep* EditorSession::Undo() {
    if (Loading) return nullptr;
    // An unfinished stroke with net changes thus becomes the step that is undone.
    EndStroke();
    const EditStep* step = History.Undo();
    if (step)
        for (auto edit = step->edits.rbegin(); edit != step->edits.rend(); ++edit)
            SetEntry(*edit, edit->before);
    return step;
}

const EditStep* EditorSession::Redo() {
    if (Loading) return nullptr;
    EndStroke();
    const EditStep* step = History.Redo();
    if (step)
        for (const CellEdit& edit : step->edits) SetEntry(edit, edit.after);
    return step;
}

bool EditorSession::Modified() const {
    if (!History.AtSaved()) return true;
    // The open stroke is not in History yet, so its net changes are checked here.
    for (const CellEdit& edit : stroke_)
        if (edit.before != edit.after) return true;
    return false;
}

void EditorSession::MarkSaved() {
    // Ended first, so the saved mark covers the stroke instead of falling before it.
    EndStroke();
    History.MarkSaved();
}

void EditorSession::StartHistory() {
    stroke_.clear();
    strokeName_.clear();
    // Cleared along with stroke_, because old positions would point into an emptied list.
    inStroke_.assign(static_cast<std::size_t>(kCellCount), -1);
    History.Clear();
}

}  // namespace veldra
