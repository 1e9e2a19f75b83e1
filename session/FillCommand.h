// The Fill command: the whole grid to the current side, after asking.
#pragma once

#include <string>

#include "platform/MessageText.h"
#include "platform/Ui.h"
#include "session/EditorSession.h"

namespace veldra {

inline const std::string kFillStep = QT_TRANSLATE_NOOP("EditStep", "Fill");

// Asks, and on OK sets every cell of the grid extent to the current side,
// one stroke (none when every cell held it) that redraws the whole view, as
// its undo and redo do. False when it was refused because a Load is
// running; otherwise the whole view must be drawn afresh, whatever the
// answer (the question covered it). With cells selected it asks nothing and
// fills only those (FillSelection).
bool FillCells(EditorSession& session, Ui& ui);

}  // namespace veldra
