// A session as a Load leaves it, for the document's and the tools' tests,
// and the pointer's moves a tool hears from the window.
#pragma once

#include <string>
#include <vector>

#include "session/EditorSession.h"

namespace veldra::testing {

// 625 neutral cells, a grid of columns x rows, editing on, a fresh history.
inline EditorSession LoadedSession(int columns, int rows) {
    EditorSession s;
    s.GridColumns = columns;
    s.GridRows = rows;
    s.EditEnabled = true;
    s.DeployCells.assign(kCellCount, "2");
    s.StartHistory();
    return s;
}

// The view point at the middle of cell (column, row).
inline PaintPoint CentreOf(int column, int row) {
    return PaintPoint{column * kCellPitch + kCellPitch / 2, row * kCellPitch + kCellPitch / 2};
}

// What the window passes on for a press at the first point, moves with the
// button held through the others, the release at the last, and the click
// there that a release over the view makes.
inline void PressDragRelease(Tool& tool, EditorSession& s, const std::vector<PaintPoint>& points) {
    tool.Press(s, points.front());
    for (std::size_t i = 1; i < points.size(); ++i) tool.Drag(s, points[i]);
    tool.Release(s, points.back());
    tool.Click(s, points.back());
}

// The cells that differ from neutral, as "column,row=entry" texts.
inline std::vector<std::string> PaintedCells(const EditorSession& s) {
    std::vector<std::string> painted;
    for (int entry = 0; entry < static_cast<int>(s.DeployCells.size()); ++entry)
        if (s.DeployCells[static_cast<std::size_t>(entry)] != "2")
            painted.push_back(std::to_string(EntryColumn(entry)) + "," + std::to_string(EntryRow(entry)) + "=" +
                              s.DeployCells[static_cast<std::size_t>(entry)]);
    return painted;
}

}  // namespace veldra::testing
