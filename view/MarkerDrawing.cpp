/*
 * Draws the cross and the star as smooth shapes at a given factor and blends them into a 32-bit
 * view. MarkerAtFactor paints a marker once, scans its pixels into runs and keeps both; BlendOver
 * then walks only those runs, so transparent pixels cost nothing when a marker is placed. The
 * blending relies on the premultiplied format chosen when the marker was painted.
 */
#include "view/MarkerDrawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>

#include "view/Markers.h"

namespace veldra {

namespace {

// In view pixels of the 11 x 11 square, as the pictures lie in it.
void DrawCross(QPainter& p) {
    const QColor black(0, 0, 0);
    const QColor grey(219, 222, 219);
    // Both bars end at 10 of the 11 pixels, so the last row and column stay transparent, as they
    // are in the picture.
    p.fillRect(QRectF(2, 0, 6, 10), black);
    p.fillRect(QRectF(0, 2, 10, 6), black);
    // The outline in light grey, one pixel inside each arm's edge.
    for (const double at : {3.0, 6.0}) {
        // The grey lines break off between 4 and 6, which leaves the middle of the cross black.
        for (const auto& [from, to] : {std::pair{0.0, 4.0}, std::pair{6.0, 10.0}}) {
            p.fillRect(QRectF(at, from, 1, to - from), grey);
            p.fillRect(QRectF(from, at, to - from, 1), grey);
        }
    }
}

void DrawStar(QPainter& p) {
    const QPolygonF star({{5.5, 0.0},
                          {7.3, 3.5},
                          {11.0, 3.5},
                          {8.4, 6.6},
                          {10.0, 11.0},
                          {5.5, 8.1},
                          {1.0, 11.0},
                          {2.6, 6.6},
                          {0.0, 3.5},
                          {3.7, 3.5}});
    QPainterPath path;
    path.addPolygon(star);
    path.closeSubpath();
    p.fillPath(path, QColor(251, 0, 0));
    // The border inside the shape's edge, a pixel wide.
    p.setClipPath(path);
    // The pen is 2 wide and centred on the edge; the clip takes away its outer half, so one view
    // pixel remains inside the star.
    p.strokePath(path, QPen(QColor(251, 206, 1), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
}

}  // namespace

// The reference to a drawn marker stays valid while others are added, because a std::map does not
// move its elements, but it belongs to the calling thread and ends with it. Entries are not
// removed, so every new factor adds one.
const DrawnMarker& MarkerAtFactor(Marker marker, double factor) {
    // The view is drawn on the GUI thread; a thread that draws too keeps its own.
    thread_local std::map<std::pair<int, double>, DrawnMarker> made;
    static const DrawnMarker none;
    if (marker != Marker::Cross && marker != Marker::Star) return none;
    // Looking up a new key inserts an empty entry; its null image tells that the marker has still
    // to be drawn.
    DrawnMarker& drawn = made[{static_cast<int>(marker), factor}];
    if (!drawn.image.isNull()) return drawn;
    // Rounded up so that a partly covered last row and column are kept: 11 at factor 1.25 is
    // 13.75, so the side is 14.
    const int side = static_cast<int>(std::ceil(kMarkerSize * factor));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(factor, factor);
        if (marker == Marker::Cross)
            DrawCross(p);
        else
            DrawStar(p);
    }
    for (int y = 0; y < side; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < side;) {
            const uint a = qAlpha(row[x]);
            if (a == 0) {
                ++x;
                continue;
            }
            // A run ends where alpha falls to 0 or changes between full and partial. Alphas 0, 90,
            // 255, 255, 40 give a blended run at 1, an opaque run of two at 2 and a blended run at
            // 4.
            const bool opaque = a == 255;
            const int left = x;
            while (x < side && qAlpha(row[x]) != 0 && (qAlpha(row[x]) == 255) == opaque) ++x;
            drawn.runs.push_back({y, left, x - left, opaque});
        }
    }
    drawn.image = std::move(image);
    return drawn;
}

void BlendOver(QImage& view, const DrawnMarker& marker, int x, int y, const QRect& clip) {
    // Held to the view as well as to clip, so the raw writes below stay inside the view's rows.
    const QRect area = QRect(x, y, marker.image.width(), marker.image.height()) & clip & view.rect();
    if (area.isEmpty()) return;
    uchar* const viewBits = view.bits();
    const qsizetype viewStride = view.bytesPerLine();
    const uchar* const imageBits = marker.image.constBits();
    const qsizetype imageStride = marker.image.bytesPerLine();
    for (const DrawnMarker::Run& run : marker.runs) {
        const int vy = y + run.row;
        const int from = std::max(x + run.left, area.left());
        const int to = std::min(x + run.left + run.count, area.right() + 1);
        if (vy < area.top() || vy > area.bottom() || from >= to) continue;
        // Moved back by x so that source and target take the same view column: with x at 100,
        // image column 3 is source[103].
        const auto* source = reinterpret_cast<const QRgb*>(imageBits + run.row * imageStride) - x;
        auto* target = reinterpret_cast<QRgb*>(viewBits + vy * viewStride);
        if (run.opaque) {
            std::memcpy(target + from, source + from, static_cast<std::size_t>(to - from) * 4);
            continue;
        }
        for (int vx = from; vx < to; ++vx) {
            // Premultiplied: the source plus what shows through of the view.
            const QRgb s = source[vx];
            const QRgb d = target[vx];
            const uint keep = 255 - qAlpha(s);
            // Adding 127 rounds the division to the nearest value. A premultiplied red of 100 at
            // alpha 128 over a red of 200 keeps 127 parts of 255, so it becomes 100 + 100 = 200.
            // qRgb sets alpha to 255.
            target[vx] = qRgb(qRed(s) + (qRed(d) * keep + 127) / 255, qGreen(s) + (qGreen(d) * keep + 127) / 255,
                              qBlue(s) + (qBlue(d) * keep + 127) / 255);
        }
    }
}

}  // namespace veldra
