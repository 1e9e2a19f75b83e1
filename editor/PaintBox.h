// The map view's widget: it shows a backing image that its owner draws, and
// hands the mouse to its owner's handlers.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace veldra {

class TPaintBox : public QWidget {
public:
    explicit TPaintBox(QWidget* parent);

    // The view's current look, the view's size.
    QImage Canvas;

    // Drawn afresh before the next paint: OnRedraw rebuilds Canvas.
    void Invalidate();
    bool NeedsRedraw() const { return needsRedraw_; }
    // Rebuilds the canvas now if it is invalid or no longer the view's size.
    void RedrawIfNeeded();

    std::function<void()> OnRedraw;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)> OnMouseDown;
    std::function<void(Qt::MouseButtons, Qt::KeyboardModifiers, int, int)> OnMouseMove;
    std::function<void()> OnClick;
    // The left button was released, wherever it was pressed; after OnClick.
    std::function<void()> OnLeftRelease;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool needsRedraw_ = true;
    bool leftPressedHere_ = false;
};

}  // namespace veldra
