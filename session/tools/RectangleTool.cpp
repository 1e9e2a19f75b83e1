#include "session/tools/RectangleTool.h"

#include "session/CellRegion.h"
#include "session/EditorSession.h"

namespace veldra {

std::vector<GridCell> RectangleTool::CellsBetween(const EditorSession& session, GridCell a, GridCell b) const {
    return CellsInRectangle(a, b, GridExtent::Of(session.GridColumns, session.GridRows));
}

ToolPreview RectangleTool::Preview(const EditorSession& session) const {
    if (!Pressed()) return {};
    const GridExtent extent = GridExtent::Of(session.GridColumns, session.GridRows);
    const CellBox box = CellBox{extent.Clamp(*Pressed()), extent.Clamp(Current())}.Normal();
    ToolPreview preview{box};
    const auto first = Counterpart(box.first, session.SymmetryInForce(), extent);
    const auto last = Counterpart(box.last, session.SymmetryInForce(), extent);
    if (first && last) {
        // None of its own when the rectangle is its own counterpart.
        const CellBox mirrored = CellBox{*first, *last}.Normal();
        if (!(mirrored == box)) preview.push_back(mirrored);
    }
    return preview;
}

}  // namespace veldra
