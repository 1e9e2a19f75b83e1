// Panning the map view: dragging with the middle button, or with the left
// button while Space is held, scrolls a view larger than the window, the
// map following the pointer; the pointer is a hand meanwhile (an open one
// over the view while Space is held). The drag never reaches the tool in
// force: a pan paints nothing.
#pragma once

#include <QObject>
#include <QPoint>
#include <optional>

namespace veldra {

class TfrmMapEdit;

class ViewPan : public QObject {
public:
    explicit ViewPan(TfrmMapEdit& window);
    ~ViewPan() override;

    bool Panning() const { return button_ != Qt::NoButton; }
    bool SpaceHeld() const { return space_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ViewEvent(QEvent* event);
    void KeyEvent(QObject* watched, QEvent* event);
    // The hand the pointer shows now, or none.
    void ShowHand();

    TfrmMapEdit& window_;
    bool space_ = false;
    Qt::MouseButton button_ = Qt::NoButton;  // the button that pans
    QPoint from_;                            // where the pan's pointer was, on the screen
    QPoint scrolledFrom_;                    // the scroll bars' values then
    std::optional<Qt::CursorShape> hand_;    // the hand put over the application's cursor
};

}  // namespace veldra
