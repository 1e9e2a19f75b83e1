#include "editor/window/PaintBox.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

#include "editor/Application.h"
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
    update();
}

void TPaintBox::RedrawIfNeeded() {
    if (!needsRedraw_ && Canvas.size() == viewSize_) return;
    if (Canvas.size() != viewSize_) Canvas = QImage(viewSize_, QImage::Format_RGB32);
    needsRedraw_ = false;
    if (OnRedraw) OnRedraw();
}

QRect TPaintBox::WidgetRect(const QRect& viewRect) const {
    return QRect(viewRect.topLeft() * zoom_, viewRect.size() * zoom_);
}

QPoint TPaintBox::ViewPoint(const QPointF& widgetPoint) const {
    const QPoint at = widgetPoint.toPoint();
    return QPoint(FloorDiv(at.x(), zoom_), FloorDiv(at.y(), zoom_));
}

void TPaintBox::UpdateView(const QRect& viewRect) { update(WidgetRect(viewRect)); }

void TPaintBox::UpdateView(const QRegion& viewRegion) {
    if (zoom_ == 1) {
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
        RedrawIfNeeded();
        QPainter painter(this);
        // Whole device pixels per view pixel, so that every level is
        // replicated exactly, also on a scaled display.
        const int device = std::max(1, static_cast<int>(std::lround(devicePixelRatioF())));
        const int factor = zoom_ * device;
        for (const QRect& rect : event->region()) {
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
        if (!preview_.empty()) {
            painter.setClipRegion(event->region());
            const int width = kOutlineWidth * zoom_;
            const QColor colour = QColor::fromRgb(kOutlineColour);
            for (const QRect& outline : preview_) {
                const QRect frame = WidgetRect(outline);
                painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), width), colour);
                painter.fillRect(QRect(frame.left(), frame.bottom() - width + 1, frame.width(), width), colour);
                painter.fillRect(QRect(frame.left(), frame.top(), width, frame.height()), colour);
                painter.fillRect(QRect(frame.right() - width + 1, frame.top(), width, frame.height()), colour);
            }
        }
    });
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
