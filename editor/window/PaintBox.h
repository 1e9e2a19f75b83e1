// The map view's widget: it shows a backing image that its owner draws, at a
// whole zoom factor, and hands the mouse to its owner's handlers in the
// backing image's pixels. On a display of a whole pixel ratio every view
// pixel is a whole block of device pixels; on a fractional one the owner
// draws the view a second time at device pixels (DeviceCanvas), so that
// grid lines keep one width and the markers are drawn at its resolution.
#pragma once

#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <functional>
#include <vector>

namespace veldra {

class TPaintBox : public QWidget {
public:
    explicit TPaintBox(QWidget* parent);

    // The view's current look at 1x, ViewSize() pixels.
    QImage Canvas;

    // Whole factor 1 to 4; the widget is ViewSize() times it.
    int Zoom() const { return zoom_; }
    // Gives the view its 1x size and zoom, and the widget the product.
    void SetView(QSize viewSize, int zoom);
    QSize ViewSize() const { return viewSize_; }

    // On a display of a fractional pixel ratio, the view at device pixels:
    // DeviceSize() of the view at DeviceFactor(), whose pixel ratio it
    // carries so that the view's painting draws it so. Null elsewhere. The
    // owner draws it as it draws Canvas: OnRedraw is called with the two
    // swapped, and a cell drawn into Canvas is drawn into it too.
    QImage DeviceCanvas;
    // The display's pixel ratio the view was last painted at.
    double DisplayRatio() const;
    // Device pixels per view pixel: the display's ratio times the zoom.
    double DeviceFactor() const { return DisplayRatio() * zoom_; }
    // Whether the view is drawn at device pixels rather than replicated.
    bool DrawnAtDevicePixels() const;

    // Drawn afresh before the next paint: OnRedraw rebuilds Canvas.
    void Invalidate();
    bool NeedsRedraw() const { return needsRedraw_; }
    // Rebuilds the canvas now if it is invalid or no longer the view's size.
    void RedrawIfNeeded();
    // Asks for a repaint of a part of the canvas.
    void UpdateView(const QRect& viewRect);
    void UpdateView(const QRegion& viewRegion);

    // The preview a tool asks for, drawn over the view: each rectangle (in
    // canvas pixels) outlined on its edge. It is no part of the canvas:
    // setting it repaints only what it covered and covers.
    void SetPreview(const std::vector<QRect>& outlines);
    const std::vector<QRect>& Preview() const { return preview_; }
    // All that the preview covers; null for none.
    QRect PreviewBounds() const;
    static constexpr QRgb kOutlineColour = 0xffffff00;  // yellow over any map
    static constexpr int kOutlineWidth = 2;

    // The pointer over the view; it also takes the place of the
    // application-wide arrow while the pointer is here.
    void SetPointerCursor(const QCursor& cursor);

    std::function<void()> OnRedraw;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)> OnMouseDown;
    std::function<void(Qt::MouseButtons, Qt::KeyboardModifiers, int, int)> OnMouseMove;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)> OnMouseUp;
    std::function<void()> OnClick;
    // The pointer has left the view.
    std::function<void()> OnLeave;
    // Ctrl+wheel: +1 a step in, -1 a step out.
    std::function<void(int)> OnZoomWheel;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPoint ViewPoint(const QPointF& widgetPoint) const;
    QRect WidgetRect(const QRect& viewRect) const;
    void PaintReplicated(QPainter& painter, const QRegion& region);
    void PaintAtDevicePixels(QPainter& painter, const QRegion& region);
    void PaintPreview(QPainter& painter, const QRegion& region);

    QSize viewSize_;
    int zoom_ = 1;
    bool needsRedraw_ = true;
    bool deviceNeedsRedraw_ = true;
    double ratio_ = 0;  // none painted yet: the widget's own
    bool leftPressedHere_ = false;
    std::vector<QRect> preview_;
    QCursor cursor_;
    bool cursorOverridden_ = false;
    int wheelAngle_ = 0;
};

}  // namespace veldra
