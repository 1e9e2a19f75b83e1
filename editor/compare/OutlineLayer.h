// Cells marked one by one over the map view: a see-through widget on the
// view that draws a ring (view/CellOutlines) in each of its cells, and one
// cell, when given, in a style of its own. Setting the cells repaints only
// the cells whose rings came or went. The mouse goes through it to the view.
#pragma once

#include <QWidget>
#include <bitset>
#include <optional>
#include <vector>

#include "deploy/DeployCells.h"
#include "session/GridCell.h"
#include "view/CellOutlines.h"

namespace veldra {

class TfrmMapEdit;

class OutlineLayer : public QWidget {
public:
    OutlineLayer(TfrmMapEdit& window, const char* name, OutlineStyle style);

    void SetCells(const std::vector<GridCell>& cells);
    const std::vector<GridCell>& Cells() const { return cells_; }
    // The one cell drawn in style instead (one of Cells() or not); nothing for none.
    void SetHighlight(std::optional<GridCell> cell, OutlineStyle style);
    std::optional<GridCell> Highlight() const { return highlight_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateCell(GridCell cell);

    TfrmMapEdit& window_;
    OutlineStyle style_;
    std::vector<GridCell> cells_;
    std::bitset<kCellCount> marked_;
    std::optional<GridCell> highlight_;
    OutlineStyle highlightStyle_;
};

}  // namespace veldra
