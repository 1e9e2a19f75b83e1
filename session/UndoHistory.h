// The document's undo history: finished steps, how many of them are done,
// and which point of the history was last loaded or saved. Toolkit-free.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "session/CellEdits.h"

namespace veldra {

// One undoable step: what the user did ("Paint", "Fill", a tool's name) and
// the cells it changed.
struct EditStep {
    std::string name;
    CellEdits edits;
    // Undoing or redoing it redraws the whole view, as the step itself did (a Fill).
    bool wholeView = false;
};

class UndoHistory {
public:
    // Adds a done step after the last done one; the undone steps beyond it
    // can no longer be redone.
    void Add(EditStep step);

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // The step the next Undo or Redo would take; null when there is none.
    const EditStep* NextUndo() const;
    const EditStep* NextRedo() const;

    // Moves one step back or forward and returns that step; null when there
    // is none. Applying it to the cells is the caller's.
    const EditStep* Undo();
    const EditStep* Redo();

    // A fresh history whose empty state is the saved one (after a Load).
    void Clear();
    // The present point of the history is what the file on disk holds.
    void MarkSaved() { saved_ = done_; }
    // True at the point last loaded or saved, also when reached by undo or redo.
    bool AtSaved() const { return saved_ == done_; }

private:
    std::vector<EditStep> steps_;
    std::size_t done_ = 0;  // steps_[0, done_) are applied to the cells
    // done_ at the last Load or Save; none once that point was dropped by Add.
    std::optional<std::size_t> saved_ = 0;
};

}  // namespace veldra
