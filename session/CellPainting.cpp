#include "session/CellPainting.h"

#include <algorithm>
#include <cstdint>

#include "deploy/TextNumber.h"

namespace veldra {

Marker MarkerOfValue(std::int32_t value) {
    return value == kRussian ? Marker::Star : value == kGerman ? Marker::Cross : Marker::None;
}

Marker MarkerFor(const std::string& entry) {
    std::int32_t value = 0;
    if (entry.empty() || entry == "2" || !TextToInt(entry, value)) return Marker::None;
    return MarkerOfValue(value);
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

CellEdits PaintClick(EditorSession& session, const PaintPoint& point, Symmetry symmetry) {
    if (!session.EditEnabled) return {};
    const auto entry = CellEntryAt(session, point.X, point.Y);
    if (!entry) return {};
    std::int32_t value = 0;
    if (TextToInt(session.DeployCells[static_cast<std::size_t>(*entry)], value) &&
        value == session.CurrentSide)
        return {};
    const CellEdits edits =
        PaintCells(session.DeployCells, GridExtent::Of(session.GridColumns, session.GridRows),
                   {GridCell{*entry / kGridSize, *entry % kGridSize}}, session.CurrentSide, symmetry);
    // A click is a stroke of its own.
    session.ApplyStroke(kPaintStep, edits);
    return edits;
}

CellEdits PaintDrag(EditorSession& session, PaintPoint& point, BrushDrag& drag, bool leftHeld, int x,
                    int y, Symmetry symmetry) {
    if (!leftHeld || !session.EditEnabled) return {};
    point = PaintPoint{x, y};
    const CellEdits edits = BrushDragStep(session.DeployCells, GridExtent::Of(session.GridColumns, session.GridRows),
                                          drag, x, y, kCellPitch, session.CurrentSide, symmetry);
    session.Paint(kPaintStep, edits);
    return edits;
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
