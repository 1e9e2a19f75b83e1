// Rings drawn inside single cells of the map view, for overlays that mark
// cells one by one (the cells that differ from a compared battle, the
// cells a symmetry finds unfair). Each kind keeps its own inset, so that
// rings of two kinds on one cell are both seen, and none covers the
// cell's marker square or the grid lines. Drawn over the view at its zoom,
// never into the picture.
#pragma once

#include <QPainter>
#include <QRect>
#include <QRgb>

#include "session/GridCell.h"

namespace veldra {

// A ring inset view pixels inside the cell's corner, width pixels wide, on
// all four sides of the cell's 22 x 22 square.
struct OutlineStyle {
    QRgb colour = 0;
    int inset = 0;
    int width = 0;
};

// Between the grid line and the marker square (which starts 5 pixels in):
// the unfair ring outermost, the difference ring next to the marker.
constexpr OutlineStyle kUnfairOutline{0xffff8000, 1, 2};             // orange
constexpr OutlineStyle kDifferenceOutline{0xffff00ff, 3, 2};         // magenta
constexpr OutlineStyle kCurrentDifferenceOutline{0xff00ffff, 3, 2};  // cyan: where F8 went

// The ring's rectangle (its outer edge) in view pixels at actual size.
QRect CellOutlineRect(GridCell cell, const OutlineStyle& style);

// Draws the ring with painter, whose coordinates are the view's widget
// pixels at zoom (a view pixel is a zoom x zoom block).
void DrawCellOutline(QPainter& painter, GridCell cell, const OutlineStyle& style, int zoom);

}  // namespace veldra
