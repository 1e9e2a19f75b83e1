/*
 * Shows the owner's image and turns mouse events into calls of the owner's handlers. Invalidate
 * only marks the image stale and asks for a repaint; the next paintEvent has RedrawIfNeeded call
 * OnRedraw, then copies the exposed parts of Canvas to the screen. The handlers run inside
 * ReportErrors, painting included.
 */
#include "editor/PaintBox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "editor/Application.h"

namespace veldra {

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    setObjectName("PaintBox");
    // The canvas covers every pixel, so Qt need not clear behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::Invalidate() {
    needsRedraw_ = true;
    update();
}

void TPaintBox::RedrawIfNeeded() {
    if (!needsRedraw_ && Canvas.size() == size()) return;
    if (Canvas.size() != size()) Canvas = QImage(size(), QImage::Format_RGB32);
    // Cleared before OnRedraw runs, so that an Invalidate made during the redraw still counts for
    // the next paint.
    needsRedraw_ = false;
    if (OnRedraw) OnRedraw();
}

void TPaintBox::paintEvent(QPaintEvent* event) {
    ReportErrors([&] {
        RedrawIfNeeded();
        QPainter painter(this);
        for (const QRect& rect : event->region()) painter.drawImage(rect.topLeft(), Canvas, rect);
    });
}

void TPaintBox::resizeEvent(QResizeEvent*) { Invalidate(); }

void TPaintBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) leftPressedHere_ = true;
    const QPoint at = event->position().toPoint();
    ReportErrors([&] {
        if (OnMouseDown) OnMouseDown(event->button(), event->modifiers(), at.x(), at.y());
    });
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    ReportErrors([&] {
        if (OnMouseMove) OnMouseMove(event->buttons(), event->modifiers(), at.x(), at.y());
    });
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // A click is the left button pressed over the view and released over it.
    const bool click = leftPressedHere_ && rect().contains(event->position().toPoint());
    // Cleared before the handlers run, so one press makes at most one click even if a handler
    // throws.
    leftPressedHere_ = false;
    ReportErrors([&] {
        if (click && OnClick) OnClick();
        if (OnLeftRelease) OnLeftRelease();
    });
}

}  // namespace veldra
