#include "editor/window/PaintBox.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

#include "editor/Application.h"
#include "view/DeviceScale.h"
#include "view/ViewPainter.h"

namespace veldra {

namespace {

int FloorDiv(int a, int b) { return a / b - ((a % b != 0) && (a < 0)); }

}  // namespace

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    setObjectName("PaintBox");
    // The canvas covers every pixel, so Qt need not clear behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::SetView(QSize viewSize, int zoom) {
    viewSize = viewSize.expandedTo(QSize(0, 0));
    if (viewSize != viewSize_) Invalidate();
    viewSize_ = viewSize;
    zoom_ = zoom;
    setFixedSize(viewSize * zoom);
    update();
}

void TPaintBox::Invalidate() {
    needsRedraw_ = true;
    deviceNeedsRedraw_ = true;
    update();
}

double TPaintBox::DisplayRatio() const { return ratio_ > 0 ? ratio_ : devicePixelRatioF(); }

bool TPaintBox::DrawnAtDevicePixels() const { return !WholeFactor(DisplayRatio()); }

void TPaintBox::RedrawIfNeeded() {
    if (needsRedraw_ || Canvas.size() != viewSize_) {
        if (Canvas.size() != viewSize_) Canvas = QImage(viewSize_, QImage::Format_RGB32);
        needsRedraw_ = false;
        if (OnRedraw) OnRedraw();
    }
    if (!DrawnAtDevicePixels()) {
        DeviceCanvas = QImage();
        return;
    }
    const double factor = DeviceFactor();
    const QSize size = DeviceSize(viewSize_, factor);
    if (!deviceNeedsRedraw_ && DeviceCanvas.size() == size && DeviceCanvas.devicePixelRatio() == factor) return;
    if (DeviceCanvas.size() != size) DeviceCanvas = QImage(size, QImage::Format_RGB32);
    DeviceCanvas.setDevicePixelRatio(factor);
    deviceNeedsRedraw_ = false;
    if (!OnRedraw) return;
    // The owner draws into Canvas: for this pass Canvas is the device image.
    struct Swapped {
        TPaintBox& box;
        explicit Swapped(TPaintBox& b) : box(b) { std::swap(box.Canvas, box.DeviceCanvas); }
        ~Swapped() { std::swap(box.Canvas, box.DeviceCanvas); }
    } swapped(*this);
    OnRedraw();
}

QRect TPaintBox::WidgetRect(const QRect& viewRect) const {
    const QRect rect(viewRect.topLeft() * zoom_, viewRect.size() * zoom_);
    // Device edges are rounded: the logical pixels around them are touched too.
    return DrawnAtDevicePixels() ? rect.adjusted(-1, -1, 1, 1) : rect;
}

QPoint TPaintBox::ViewPoint(const QPointF& widgetPoint) const {
    // The view pixel drawn under the device pixel the pointer is on; on a
    // display of ratio 1 the pixel at the pointer divided by the zoom.
    const double ratio = DisplayRatio();
    const double factor = DeviceFactor();
    return QPoint(ViewPixelAt(static_cast<int>(std::floor(widgetPoint.x() * ratio)), factor),
                  ViewPixelAt(static_cast<int>(std::floor(widgetPoint.y() * ratio)), factor));
}

void TPaintBox::UpdateView(const QRect& viewRect) { update(WidgetRect(viewRect)); }

void TPaintBox::UpdateView(const QRegion& viewRegion) {
    if (zoom_ == 1 && !DrawnAtDevicePixels()) {
        update(viewRegion);
        return;
    }
    QRegion widgetRegion;
    for (const QRect& rect : viewRegion) widgetRegion += WidgetRect(rect);
    update(widgetRegion);
}

void TPaintBox::SetPreview(const std::vector<QRect>& outlines) {
    if (outlines == preview_) return;
    QRegion changed;
    for (const QRect& rect : preview_) changed += rect;
    preview_ = outlines;
    for (const QRect& rect : preview_) changed += rect;
    UpdateView(changed);
}

QRect TPaintBox::PreviewBounds() const {
    QRect bounds;
    for (const QRect& rect : preview_) bounds |= rect;
    return bounds;
}

void TPaintBox::SetPointerCursor(const QCursor& cursor) {
    cursor_ = cursor;
    setCursor(cursor);
    if (cursorOverridden_) QGuiApplication::changeOverrideCursor(cursor_);
}

void TPaintBox::enterEvent(QEnterEvent*) {
    // The Load command leaves the arrow as the application-wide cursor; over
    // the view the side's marker stands in for it. An hourglass stays.
    const QCursor* current = QGuiApplication::overrideCursor();
    if (current && current->shape() == Qt::ArrowCursor) {
        QGuiApplication::changeOverrideCursor(cursor_);
        cursorOverridden_ = true;
    }
}

void TPaintBox::leaveEvent(QEvent*) {
    const QCursor* current = QGuiApplication::overrideCursor();
    if (cursorOverridden_ && current && current->shape() == cursor_.shape())
        QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
    cursorOverridden_ = false;
    if (OnLeave) ReportErrors(OnLeave);
}

void TPaintBox::paintEvent(QPaintEvent* event) {
    ReportErrors([&] {
        QPainter painter(this);
        // The ratio of what is painted on: the window's backing store, or
        // the image a grab renders into.
        ratio_ = painter.paintEngine()->paintDevice()->devicePixelRatio();
        RedrawIfNeeded();
        if (DrawnAtDevicePixels())
            PaintAtDevicePixels(painter, event->region());
        else
            PaintReplicated(painter, event->region());
        PaintPreview(painter, event->region());
    });
}

void TPaintBox::PaintReplicated(QPainter& painter, const QRegion& region) {
    // Whole device pixels per view pixel, so that every level is replicated
    // exactly, also on a display scaled by a whole factor.
    const int device = std::max(1, static_cast<int>(std::lround(DisplayRatio())));
    const int factor = zoom_ * device;
    for (const QRect& rect : region) {
        if (factor == 1) {
            painter.drawImage(rect.topLeft(), Canvas, rect);
            continue;
        }
        const QRect source(QPoint(FloorDiv(rect.left(), zoom_), FloorDiv(rect.top(), zoom_)),
                           QPoint(FloorDiv(rect.right(), zoom_), FloorDiv(rect.bottom(), zoom_)));
        QImage scaled = ScaleView(Canvas, factor, source);
        if (scaled.isNull()) continue;
        scaled.setDevicePixelRatio(device);
        painter.setClipRect(rect);
        painter.drawImage(source.topLeft() * zoom_, scaled);
    }
}

void TPaintBox::PaintAtDevicePixels(QPainter& painter, const QRegion& region) {
    const double ratio = DisplayRatio();
    painter.setClipRegion(region);
    for (const QRect& rect : region) {
        // The device pixels under the rectangle, copied one for one.
        const QRect device = QRect(QPoint(static_cast<int>(std::floor(rect.left() * ratio)),
                                          static_cast<int>(std::floor(rect.top() * ratio))),
                                   QPoint(static_cast<int>(std::ceil((rect.right() + 1) * ratio)) - 1,
                                          static_cast<int>(std::ceil((rect.bottom() + 1) * ratio)) - 1)) &
                             DeviceCanvas.rect();
        if (device.isEmpty()) continue;
        // The canvas's own pixels, not a copy, at the display's ratio: one
        // device pixel to one.
        const uchar* const bits = DeviceCanvas.constBits();
        QImage part(bits + device.top() * DeviceCanvas.bytesPerLine() + device.left() * 4, device.width(),
                    device.height(), DeviceCanvas.bytesPerLine(), QImage::Format_RGB32);
        part.setDevicePixelRatio(ratio);
        painter.drawImage(QPointF(device.left() / ratio, device.top() / ratio), part);
    }
}

void TPaintBox::PaintPreview(QPainter& painter, const QRegion& region) {
    if (preview_.empty()) return;
    painter.setClipRegion(region);
    const QColor colour = QColor::fromRgb(kOutlineColour);
    if (!DrawnAtDevicePixels()) {
        const int width = kOutlineWidth * zoom_;
        for (const QRect& outline : preview_) {
            const QRect frame = QRect(outline.topLeft() * zoom_, outline.size() * zoom_);
            painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), width), colour);
            painter.fillRect(QRect(frame.left(), frame.bottom() - width + 1, frame.width(), width), colour);
            painter.fillRect(QRect(frame.left(), frame.top(), width, frame.height()), colour);
            painter.fillRect(QRect(frame.right() - width + 1, frame.top(), width, frame.height()), colour);
        }
        return;
    }
    // In device pixels at the grid's edges, every side as wide as the others.
    const double ratio = DisplayRatio();
    const double factor = DeviceFactor();
    const int width = std::max(1, static_cast<int>(std::lround(kOutlineWidth * factor)));
    const auto fill = [&](int x, int y, int w, int h) {
        painter.fillRect(QRectF(x / ratio, y / ratio, w / ratio, h / ratio), colour);
    };
    for (const QRect& outline : preview_) {
        const int left = DeviceEdge(outline.left(), factor);
        const int top = DeviceEdge(outline.top(), factor);
        const int right = DeviceEdge(outline.right() + 1, factor);
        const int bottom = DeviceEdge(outline.bottom() + 1, factor);
        fill(left, top, right - left, width);
        fill(left, bottom - width, right - left, width);
        fill(left, top, width, bottom - top);
        fill(right - width, top, width, bottom - top);
    }
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) leftPressedHere_ = true;
    const QPoint at = ViewPoint(event->position());
    ReportErrors([&] {
        if (OnMouseDown) OnMouseDown(event->button(), event->modifiers(), at.x(), at.y());
    });
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = ViewPoint(event->position());
    ReportErrors([&] {
        if (OnMouseMove) OnMouseMove(event->buttons(), event->modifiers(), at.x(), at.y());
    });
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = ViewPoint(event->position());
    ReportErrors([&] {
        if (OnMouseUp) OnMouseUp(event->button(), event->modifiers(), at.x(), at.y());
    });
    if (event->button() != Qt::LeftButton) return;
    // A click is the left button pressed over the view and released over it.
    const bool click = leftPressedHere_ && rect().contains(event->position().toPoint());
    leftPressedHere_ = false;
    ReportErrors([&] {
        if (click && OnClick) OnClick();
    });
}

void TPaintBox::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();  // the scroll area scrolls
        return;
    }
    // A notch is 120; touchpads send less, so angles add up to whole notches.
    wheelAngle_ += event->angleDelta().y();
    const int notches = wheelAngle_ / 120;
    wheelAngle_ -= notches * 120;
    event->accept();
    if (notches != 0)
        ReportErrors([&] {
            if (OnZoomWheel) OnZoomWheel(notches > 0 ? 1 : -1);
        });
}

}  // namespace veldra
