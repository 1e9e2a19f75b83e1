/*
 * Paints the selection at once, or the whole grid extent after a question, with the whole-grid
 * edits gathered first and applied as one stroke.
 */
#include "session/FillCommand.h"

#include <algorithm>

#include "session/SelectionCommands.h"

namespace veldra {

bool FillCells(EditorSession& session, Ui& ui) {
    if (session.Loading) return false;
    // A selection says which cells: no question, only those cells.
    if (!session.Selection.Empty()) {
        FillSelection(session);
        return true;
    }
    if (ui.ConfirmInformation(ui.Translate("CellPainting", "Clear current deployment?"))) {
        // Clamped so that the loops stay within the cell list and a negative size cannot turn into
        // a huge reserve.
        const int columns = std::clamp(session.GridColumns, 0, kGridSize);
        const int rows = std::clamp(session.GridRows, 0, kGridSize);
        CellEdits edits;
        edits.reserve(static_cast<std::size_t>(columns * rows));
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r)
                edits.push_back(EditToSide(session.DeployCells, c, r, session.CurrentSide));
        session.ApplyStroke(kFillStep, edits, true);
    } else {
        session.AnnounceCells({}, true);
    }
    return true;
}

}  // namespace veldra
