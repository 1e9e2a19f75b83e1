/*
 * Draws rings over the map view from a child widget that covers PaintBox and takes its size from
 * it through an event filter. SetCells and SetHighlight store what to draw and mark the touched
 * cells for repainting; paintEvent later draws the rings that meet the dirty area. Cell positions
 * are reckoned unzoomed, then multiplied by the window's zoom.
 */
#include "editor/compare/OutlineLayer.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include "editor/Application.h"
#include "editor/window/MapEdit_.h"
#include "session/CellGeometry.h"

namespace veldra {

OutlineLayer::OutlineLayer(TfrmMapEdit& window, const char* name, OutlineStyle style)
    : QWidget(window.PaintBox), window_(window), style_(style) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(window.PaintBox->rect());
    window.PaintBox->installEventFilter(this);
    show();
}

bool OutlineLayer::eventFilter(QObject* watched, QEvent* event) {
    // The view changes size with the zoom and the map.
    if (watched == window_.PaintBox && event->type() == QEvent::Resize) setGeometry(window_.PaintBox->rect());
    return false;
}

// At zoom 2, the cell in column 3 starts at x = 6 * kCellPitch and is 2 * (kCellPitch + 1) wide.
void OutlineLayer::UpdateCell(GridCell cell) {
    const int zoom = window_.Zoom();
    // The cell's whole square: whatever ring it had or has lies inside.
    const QRect square(cell.column * kCellPitch, cell.row * kCellPitch, kCellPitch + 1, kCellPitch + 1);
    update(QRect(square.topLeft() * zoom, square.size() * zoom));
}

// The exclusive or leaves the cells in just one of the two sets: going from A, B to B, C repaints
// A and C, not B. Cells off the grid have no bit, so they cause no repaint.
void OutlineLayer::SetCells(const std::vector<GridCell>& cells) {
    std::bitset<kCellCount> marked;
    for (const GridCell cell : cells)
        if (cell.column >= 0 && cell.row >= 0 && cell.column < kGridSize && cell.row < kGridSize)
            marked.set(static_cast<std::size_t>(EntryOf(cell)));
    const std::bitset<kCellCount> changed = marked ^ marked_;
    cells_ = cells;
    marked_ = marked;
    for (int entry = 0; entry < kCellCount; ++entry)
        if (changed.test(static_cast<std::size_t>(entry))) UpdateCell(CellOfEntry(entry));
}

// The old cell is repainted too, as it goes back to its plain ring or to none.
void OutlineLayer::SetHighlight(std::optional<GridCell> cell, OutlineStyle style) {
    if (highlight_) UpdateCell(*highlight_);
    highlight_ = cell;
    highlightStyle_ = style;
    if (highlight_) UpdateCell(*highlight_);
}

void OutlineLayer::paintEvent(QPaintEvent* event) {
    if (cells_.empty() && !highlight_) return;
    ReportErrors([&] {
        QPainter painter(this);
        painter.setClipRegion(event->region());
        const int zoom = window_.Zoom();
        const QRect dirty = event->rect();
        const auto draw = [&](GridCell cell, const OutlineStyle& style) {
            const QRect ring = CellOutlineRect(cell, style);
            if (QRect(ring.topLeft() * zoom, ring.size() * zoom).intersects(dirty))
                DrawCellOutline(painter, cell, style, zoom);
        };
        // The highlighted cell is skipped here, so it never gets both rings.
        for (const GridCell cell : cells_)
            if (cell != highlight_) draw(cell, style_);
        if (highlight_) draw(*highlight_, highlightStyle_);
    });
}

}  // namespace veldra
