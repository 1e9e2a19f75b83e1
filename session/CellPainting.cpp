#include "session/CellPainting.h"

#include <algorithm>
#include <cstdint>

#include "deploy/TextNumber.h"

namespace veldra {

namespace {

Marker MarkerForSide(int side) {
    return side == kGerman ? Marker::Cross : side == kRussian ? Marker::Star : Marker::None;
}

// Paints the cell as part of the open stroke and says how to redraw it.
CellChange SetCell(EditorSession& session, int entry) {
    const int column = entry / kGridSize;
    const int row = entry % kGridSize;
    session.Paint(kPaintStep, {EditToSide(session.DeployCells, column, row, session.CurrentSide)});
    return CellChange{column, row, MarkerForSide(session.CurrentSide)};
}

}  // namespace

Marker MarkerFor(const std::string& entry) {
    std::int32_t value = 0;
    if (entry.empty() || entry == "2" || !TextToInt(entry, value)) return Marker::None;
    return value == kRussian ? Marker::Star : value == kGerman ? Marker::Cross : Marker::None;
}

std::optional<int> CellEntryAt(const EditorSession& session, int x, int y) {
    // The point itself is tested, not its quotient: integer division would
    // put x = -5 on column 0.
    const int columns = std::clamp(session.GridColumns, 0, kGridSize);
    const int rows = std::clamp(session.GridRows, 0, kGridSize);
    if (x < 0 || y < 0 || x >= columns * kCellPitch || y >= rows * kCellPitch) return std::nullopt;
    const int entry = CellIndex(x / kCellPitch, y / kCellPitch);
    if (entry >= static_cast<int>(session.DeployCells.size())) return std::nullopt;
    return entry;
}

std::optional<CellChange> PaintClick(EditorSession& session, const PaintPoint& point) {
    if (!session.EditEnabled) return std::nullopt;
    const auto entry = CellEntryAt(session, point.X, point.Y);
    if (!entry) return std::nullopt;
    std::int32_t value = 0;
    if (TextToInt(session.DeployCells[static_cast<std::size_t>(*entry)], value) &&
        value == session.CurrentSide)
        return std::nullopt;
    // A click is a stroke of its own.
    session.EndStroke();
    const CellChange change = SetCell(session, *entry);
    session.EndStroke();
    return change;
}

std::optional<CellChange> PaintDrag(EditorSession& session, PaintPoint& point, bool leftHeld,
                                    int x, int y) {
    if (!leftHeld || !session.EditEnabled) return std::nullopt;
    point = PaintPoint{x, y};
    const auto entry = CellEntryAt(session, x, y);
    if (!entry) return std::nullopt;
    // No comparison: every step repaints the cell under the pointer.
    return SetCell(session, *entry);
}

bool FillCells(EditorSession& session, Ui& ui) {
    if (session.Loading) return false;
    if (ui.ConfirmInformation(ui.Translate("CellPainting", "Clear current deployment?"))) {
        const int columns = std::clamp(session.GridColumns, 0, kGridSize);
        const int rows = std::clamp(session.GridRows, 0, kGridSize);
        CellEdits edits;
        edits.reserve(static_cast<std::size_t>(columns * rows));
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r)
                edits.push_back(EditToSide(session.DeployCells, c, r, session.CurrentSide));
        session.ApplyStroke(kFillStep, edits);
    }
    return true;
}

}  // namespace veldra
