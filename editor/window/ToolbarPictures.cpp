/*
 * Draws the toolbar pictures with QPainter in 22 x 16 coordinates, at whatever display ratio is in
 * force. ToolbarPictureAt sets the shared ratio, calls the drawing functions and puts the old
 * value back; Blank sizes the image by that ratio and Painter scales to it. ToolbarIcon gathers
 * the normal and hot images at every listed ratio into one icon.
 */
#include "editor/window/ToolbarPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QPixmap>
#include <QtMath>
#include <cmath>

namespace veldra {

namespace {

// The picture's size at ratio: its 22 x 16 pixels at the display's
// resolution, each drawing scaled to it rather than enlarged afterwards.
QSize DeviceSize(double ratio) {
    // lround takes halves away from zero: at 1.25 the width 27.5 becomes 28 and the height is
    // exactly 20.
    return QSize(static_cast<int>(std::lround(kToolbarPictureWidth * ratio)),
                 static_cast<int>(std::lround(kToolbarPictureHeight * ratio)));
}

// Read by DeviceSize, Blank and Painter, so it must be set before a drawing starts and stay
// unchanged until it ends. Each thread has its own copy, so drawings on different threads do not
// disturb each other.
thread_local double ratio = 1;  // the ratio the pictures below are drawn at

QImage Blank() {
    QImage image(DeviceSize(ratio), QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so it must be cleared before shapes are drawn on part
    // of it.
    image.fill(Qt::transparent);
    return image;
}

// A painter on image whose coordinates are the picture's 22 x 16 pixels.
struct Painter : QPainter {
    explicit Painter(QImage* image) : QPainter(image) {
        if (ratio != 1) scale(ratio, ratio);
    }
};

// A cross of two bars, each grown by `grow` pixels on every side.
void CrossBars(QPainter& p, int grow, const QColor& colour) {
    // With grow 2 the upright bar is 8 wide and runs from 0 to 16, the full picture height; a
    // larger grow would be clipped.
    p.fillRect(QRect(9 - grow, 2 - grow, 4 + 2 * grow, 12 + 2 * grow), colour);
    p.fillRect(QRect(4 - grow, 6 - grow, 14 + 2 * grow, 4 + 2 * grow), colour);
}

QImage GermanEmblem() {
    QImage image = Blank();
    Painter p(&image);
    // Widest first: each smaller cross leaves a one-pixel rim of the colour beneath it.
    CrossBars(p, 2, QColor(96, 96, 96));
    CrossBars(p, 1, Qt::white);
    CrossBars(p, 0, Qt::black);
    return image;
}

QPolygonF Star(QPointF centre, double outer, double inner) {
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        // Ten corners, 36 degrees apart, alternate between the two radii. Starting at -90 degrees
        // puts the first tip straight up, since y grows downwards: centre (11, 8.4) with radius
        // 7.6 gives (11, 0.8).
        const double angle = -M_PI / 2 + i * M_PI / 5;
        star << QPointF(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    }
    return star;
}

QImage RussianEmblem() {
    QImage image = Blank();
    Painter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(251, 206, 1), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(251, 0, 0));
    p.drawPolygon(Star(QPointF(11, 8.4), 7.6, 3.1));
    return image;
}

QImage NeutralEmblem() {
    QImage image = GermanEmblem();
    const QImage star = RussianEmblem();
    Painter p(&image);
    // Source mode copies transparent pixels too, so the right half of the cross is erased;
    // blending would leave it showing around the star.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const int half = kToolbarPictureWidth / 2;
    p.resetTransform();  // the star's own pixels, one for one
    // Both images are already in device pixels, so the split is too: at 1.25, 11 x 1.25 = 13.75
    // becomes 14.
    const int deviceHalf = static_cast<int>(std::lround(half * ratio));
    p.drawImage(QPoint(deviceHalf, 0), star, QRect(deviceHalf, 0, star.width() - deviceHalf, star.height()));
    // Back to picture coordinates, so that the dividing line over the seam scales like the other
    // shapes.
    if (ratio != 1) p.scale(ratio, ratio);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.fillRect(QRect(half, 1, 1, kToolbarPictureHeight - 2), QColor(64, 64, 64));
    return image;
}

QImage PaintFill() {
    QImage image = Blank();
    Painter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A tipped bucket, paint running out of its mouth and a drop below.
    QPolygonF bucket;
    bucket << QPointF(3.5, 7) << QPointF(10, 1.5) << QPointF(16, 8) << QPointF(9.5, 14.5);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(200, 200, 205));
    p.drawPolygon(bucket);
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: this one
    // starts at 30 degrees and spans 150.
    p.drawArc(QRectF(5, 0.5, 8, 8), 30 * 16, 150 * 16);  // the handle
    // The outline follows the bucket's edge from (10, 1.5) to (16, 8), swings down on the right
    // and curves back to its start, which closes it for filling.
    QPainterPath paint;
    paint.moveTo(10, 1.5);
    paint.lineTo(16, 8);
    paint.cubicTo(18, 9, 19.5, 11, 19, 13.5);
    paint.cubicTo(18, 15.5, 16.5, 14, 17, 12);
    paint.cubicTo(17, 10.5, 14, 6, 10, 1.5);
    p.setPen(QPen(QColor(0, 40, 140), 0.8));
    p.setBrush(QColor(30, 90, 220));
    p.drawPath(paint);
    return image;
}

QImage BlankPage() {
    QImage image = Blank();
    Painter p(&image);
    QPolygon page;
    page << QPoint(5, 1) << QPoint(13, 1) << QPoint(17, 5) << QPoint(17, 15) << QPoint(5, 15);
    p.setPen(QColor(40, 40, 40));
    p.setBrush(Qt::white);
    p.drawPolygon(page);
    // Drawn after the page, so the fold's fill covers the page's slanted corner.
    QPolygon fold;
    fold << QPoint(13, 1) << QPoint(13, 5) << QPoint(17, 5);
    p.setBrush(QColor(200, 200, 200));
    p.drawPolygon(fold);
    return image;
}

QImage FloppyDisk() {
    QImage image = Blank();
    Painter p(&image);
    const QColor body(30, 40, 110);
    p.fillRect(QRect(4, 1, 14, 14), body);
    p.fillRect(QRect(4, 1, 1, 1), Qt::transparent);        // the cut corner stays open
    p.fillRect(QRect(7, 1, 8, 5), QColor(200, 200, 205));  // metal shutter
    p.fillRect(QRect(12, 2, 2, 3), body);                  // its window
    p.fillRect(QRect(6, 8, 10, 7), Qt::white);             // label
    p.fillRect(QRect(7, 10, 8, 1), QColor(150, 150, 150));
    p.fillRect(QRect(7, 12, 8, 1), QColor(150, 150, 150));
    return image;
}

// Works on its own copy and keeps each pixel's alpha, so soft edges stay soft. The star's red
// (251, 0, 0) becomes grey 86.
QImage Grey(QImage image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int grey = qGray(pixel);
            image.setPixel(x, y, qRgba(grey, grey, grey, qAlpha(pixel)));
        }
    return image;
}

}  // namespace

QImage ToolbarPicture(int index) {
    switch (index) {
    case kPictureGerman: return GermanEmblem();
    case kPictureRussian: return RussianEmblem();
    case kPictureNeutral: return NeutralEmblem();
    case kPictureFill: return PaintFill();
    case kPictureLoad: return BlankPage();
    case kPictureSave: return FloppyDisk();
    default: return Blank();
    }
}

QImage HotToolbarPicture(int index) {
    const QImage picture = ToolbarPicture(index);
    // Relies on the side pictures having the lowest indexes; a picture inserted before
    // kPictureNeutral would turn grey as well.
    return index <= kPictureNeutral ? Grey(picture) : picture;
}

QImage ToolbarPictureAt(int index, double displayRatio, bool hot) {
    const double before = ratio;
    ratio = displayRatio;
    QImage picture = hot ? HotToolbarPicture(index) : ToolbarPicture(index);
    ratio = before;
    // Set only after drawing: QPainter scales by an image's pixel ratio itself, which would add to
    // Painter's own scaling.
    picture.setDevicePixelRatio(displayRatio);
    return picture;
}

QIcon ToolbarIcon(int index) {
    QIcon icon;
    for (const double r : kDisplayRatios) {
        // QPixmap needs a QGuiApplication to exist, unlike the QImage functions above.
        icon.addPixmap(QPixmap::fromImage(ToolbarPictureAt(index, r, false)), QIcon::Normal);
        icon.addPixmap(QPixmap::fromImage(ToolbarPictureAt(index, r, true)), QIcon::Active);
    }
    return icon;
}

}  // namespace veldra
