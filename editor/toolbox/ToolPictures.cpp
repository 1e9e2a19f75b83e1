#include "editor/toolbox/ToolPictures.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <cmath>
#include <utility>

#include "editor/window/ToolbarPictures.h"

namespace veldra {

namespace {

void Brush(QPainter& p) {
    // A handle slanting down to the left, a ferrule, and the bristles' tip.
    p.setPen(QPen(QColor(120, 72, 24), 2));
    p.drawLine(17, 1, 10, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 160, 168));
    p.drawPolygon(QPolygon({QPoint(8, 7), QPoint(11, 10), QPoint(9, 12), QPoint(6, 9)}));
    p.setBrush(QColor(200, 30, 30));
    p.drawPolygon(QPolygon({QPoint(6, 9), QPoint(9, 12), QPoint(5, 15), QPoint(3, 15), QPoint(3, 12)}));
}

void Rectangle(QPainter& p) {
    p.fillRect(QRect(5, 3, 12, 10), QColor(251, 206, 1));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(4, 2, 13, 11));
}

void Bucket(QPainter& p) {
    // A tipped pail with paint running out of its mouth.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(190, 190, 200));
    p.drawPolygon(QPolygon({QPoint(6, 4), QPoint(14, 2), QPoint(17, 11), QPoint(9, 13)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 90, 220));
    p.drawPolygon(QPolygon({QPoint(6, 4), QPoint(9, 13), QPoint(5, 15), QPoint(3, 15), QPoint(3, 8)}));
}

void Line(QPainter& p) {
    // A straight stroke from corner to corner, its two end cells marked.
    p.setPen(QPen(QColor(30, 30, 30), 2));
    p.drawLine(5, 12, 16, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawRect(QRect(2, 11, 4, 4));
    p.drawRect(QRect(16, 1, 4, 4));
}

void Marquee(QPainter& p) {
    // A rectangle of black and white dashes, as the view outlines a selection.
    const QRect box(3, 2, 15, 11);
    for (int i = 0; i < 2; ++i) {
        QPen pen(i == 0 ? Qt::white : Qt::black, 1);
        if (i == 1) pen.setDashPattern({2, 2});
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(box);
    }
}

void Wand(QPainter& p) {
    // A stick slanting up to the right, a spark at its tip.
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.drawLine(4, 14, 13, 5);
    p.setPen(QPen(QColor(251, 206, 1), 1));
    p.drawLine(16, 0, 16, 6);
    p.drawLine(13, 3, 19, 3);
    p.drawLine(14, 1, 18, 5);
    p.drawLine(18, 1, 14, 5);
}

QImage Drawn(void (*draw)(QPainter&), double ratio = 1) {
    // At another display ratio the drawing is scaled, not its pixels.
    QImage image(static_cast<int>(std::lround(kToolbarPictureWidth * ratio)),
                 static_cast<int>(std::lround(kToolbarPictureHeight * ratio)), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    if (ratio != 1) p.scale(ratio, ratio);
    draw(p);
    return image;
}

}  // namespace

QImage BrushPicture() { return Drawn(Brush); }
QImage RectanglePicture() { return Drawn(Rectangle); }
QImage FloodFillPicture() { return Drawn(Bucket); }
QImage LinePicture() { return Drawn(Line); }
QImage RectSelectPicture() { return Drawn(Marquee); }
QImage MagicWandPicture() { return Drawn(Wand); }

QImage ToolPictureAt(QImage (*picture)(), double displayRatio) {
    const std::pair<QImage (*)(), void (*)(QPainter&)> drawings[] = {
        {BrushPicture, Brush}, {RectanglePicture, Rectangle}, {FloodFillPicture, Bucket},
        {LinePicture, Line},   {RectSelectPicture, Marquee},  {MagicWandPicture, Wand},
    };
    for (const auto& [named, draw] : drawings)
        if (named == picture) {
            QImage image = Drawn(draw, displayRatio);
            image.setDevicePixelRatio(displayRatio);
            return image;
        }
    // A picture of no drawing here: as it is, shown enlarged.
    return picture ? picture() : QImage();
}

QIcon ToolIcon(QImage (*picture)()) {
    QIcon icon;
    for (const double ratio : kDisplayRatios) icon.addPixmap(QPixmap::fromImage(ToolPictureAt(picture, ratio)));
    return icon;
}

}  // namespace veldra
