#include "session/tools/LineTool.h"

#include "session/CellLine.h"
#include "session/EditorSession.h"

namespace veldra {

std::vector<GridCell> CellsOnLine(GridCell a, GridCell b) {
    const auto middle = [](int index) { return index * kCellPitch + kCellPitch / 2; };
    return CellsOnSegment(middle(a.column), middle(a.row), middle(b.column), middle(b.row), kCellPitch);
}

std::vector<GridCell> LineTool::CellsBetween(const EditorSession&, GridCell a, GridCell b) const {
    return CellsOnLine(a, b);
}

ToolPreview LineTool::Preview(const EditorSession& session) const {
    if (!Pressed()) return {};
    const GridExtent extent = GridExtent::Of(session.GridColumns, session.GridRows);
    const std::vector<GridCell> line = CellsOnLine(*Pressed(), Current());
    ToolPreview preview;
    for (const GridCell cell : line)
        if (extent.Contains(cell)) preview.push_back(CellBox{cell, cell});
    const std::size_t painted = preview.size();
    for (std::size_t i = 0; i < painted; ++i) {
        const auto mirror = Counterpart(preview[i].first, session.SymmetryInForce(), extent);
        if (!mirror) continue;
        const CellBox box{*mirror, *mirror};
        // A counterpart on the line itself is outlined once.
        bool shown = false;
        for (const CellBox& other : preview) shown = shown || other == box;
        if (!shown) preview.push_back(box);
    }
    return preview;
}

}  // namespace veldra
