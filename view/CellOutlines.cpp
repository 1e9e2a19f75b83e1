/*
 * Paints a coloured ring inside one map cell as four filled bars, worked out in view pixels and
 * multiplied by zoom only when painted.
 */
#include "view/CellOutlines.h"

#include "session/CellGeometry.h"

namespace veldra {

QRect CellOutlineRect(GridCell cell, const OutlineStyle& style) {
    // The plus one takes in the next cell's grid line: with a pitch of 21, inset 0 gives a side of
    // 22 and inset 1 a side of 20.
    const int side = kCellPitch - 2 * style.inset + 1;
    return QRect(cell.column * kCellPitch + style.inset, cell.row * kCellPitch + style.inset, side, side);
}

void DrawCellOutline(QPainter& painter, GridCell cell, const OutlineStyle& style, int zoom) {
    const QRect ring = CellOutlineRect(cell, style);
    const int w = style.width;
    const QColor colour = QColor::fromRgba(style.colour);
    const auto fill = [&](int x, int y, int width, int height) {
        painter.fillRect(QRect(x * zoom, y * zoom, width * zoom, height * zoom), colour);
    };
    fill(ring.left(), ring.top(), ring.width(), w);
    fill(ring.left(), ring.bottom() - w + 1, ring.width(), w);
    // The side bars leave out the rows of the top and bottom bars, so no pixel is painted twice,
    // which a translucent colour would show.
    fill(ring.left(), ring.top() + w, w, ring.height() - 2 * w);
    fill(ring.right() - w + 1, ring.top() + w, w, ring.height() - 2 * w);
}

}  // namespace veldra
