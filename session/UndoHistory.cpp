/*
 * Undo and redo move done_ along one list of steps, which changes only in Add and Clear.
 */
#include "session/UndoHistory.h"

#include <utility>

namespace veldra {

void UndoHistory::Add(EditStep step) {
    steps_.resize(done_);
    // Saved at 3 and undone to 1, the history would reach 3 again with different steps, so the
    // mark has to go.
    if (saved_ && *saved_ > done_) saved_.reset();
    steps_.push_back(std::move(step));
    ++done_;
}

const EditStep* UndoHistory::NextUndo() const { return CanUndo() ? &steps_[done_ - 1] : nullptr; }

const EditStep* UndoHistory::NextRedo() const { return CanRedo() ? &steps_[done_] : nullptr; }

const EditStep* UndoHistory::Undo() {
    if (!CanUndo()) return nullptr;
    return &steps_[--done_];
}

const EditStep* UndoHistory::Redo() {
    if (!CanRedo()) return nullptr;
    return &steps_[done_++];
}

void UndoHistory::Clear() {
    steps_.clear();
    done_ = 0;
    saved_ = 0;
}

}  // namespace veldra
