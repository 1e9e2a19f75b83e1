#include "view/MarkerDrawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "view/Markers.h"

namespace veldra {

namespace {

// In view pixels of the 11 x 11 square, as the pictures lie in it.
void DrawCross(QPainter& p) {
    const QColor black(0, 0, 0);
    const QColor grey(219, 222, 219);
    p.fillRect(QRectF(2, 0, 6, 10), black);
    p.fillRect(QRectF(0, 2, 10, 6), black);
    // The outline in light grey, one pixel inside each arm's edge.
    for (const double at : {3.0, 6.0}) {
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
    p.strokePath(path, QPen(QColor(251, 206, 1), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
}

}  // namespace

const QImage& MarkerAtFactor(Marker marker, double factor) {
    // The view is drawn on the GUI thread; a thread that draws too keeps its own.
    thread_local std::map<std::pair<int, double>, QImage> made;
    static const QImage none;
    if (marker != Marker::Cross && marker != Marker::Star) return none;
    QImage& image = made[{static_cast<int>(marker), factor}];
    if (image.isNull()) {
        const int side = static_cast<int>(std::ceil(kMarkerSize * factor));
        image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(factor, factor);
        if (marker == Marker::Cross)
            DrawCross(p);
        else
            DrawStar(p);
    }
    return image;
}

void BlendOver(QImage& view, const QImage& image, int x, int y, const QRect& clip) {
    const QRect area = QRect(x, y, image.width(), image.height()) & clip & view.rect();
    if (area.isEmpty()) return;
    uchar* const viewBits = view.bits();
    const qsizetype viewStride = view.bytesPerLine();
    for (int vy = area.top(); vy <= area.bottom(); ++vy) {
        const auto* source = reinterpret_cast<const QRgb*>(image.constScanLine(vy - y)) - x;
        auto* target = reinterpret_cast<QRgb*>(viewBits + vy * viewStride);
        for (int vx = area.left(); vx <= area.right(); ++vx) {
            const QRgb s = source[vx];
            const uint a = qAlpha(s);
            if (a == 0) continue;
            if (a == 255) {
                target[vx] = s;
                continue;
            }
            const QRgb d = target[vx];
            const uint keep = 255 - a;
            target[vx] = qRgb(qRed(s) + (qRed(d) * keep + 127) / 255, qGreen(s) + (qGreen(d) * keep + 127) / 255,
                              qBlue(s) + (qBlue(d) * keep + 127) / 255);
        }
    }
}

}  // namespace veldra
