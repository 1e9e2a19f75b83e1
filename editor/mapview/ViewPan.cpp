#include "editor/mapview/ViewPan.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include "editor/window/MapEdit_.h"

namespace veldra {

ViewPan::ViewPan(TfrmMapEdit& window) : window_(window) {
    // Space is held wherever the focus is, so the keys are watched on their
    // way; and the view's mouse before any filter of its own sees it.
    qApp->installEventFilter(this);
}

ViewPan::~ViewPan() {
    qApp->removeEventFilter(this);
    if (hand_) QApplication::restoreOverrideCursor();
}

bool ViewPan::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: KeyEvent(watched, event); return false;
    default: break;
    }
    if (watched != window_.PaintBox) return false;
    return ViewEvent(event);
}

void ViewPan::KeyEvent(QObject* watched, QEvent* event) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Space || key->isAutoRepeat()) return;
    // Only the window's own keys: a dialog's Space is its own.
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (!widget || widget->window() != &window_) return;
    space_ = event->type() == QEvent::KeyPress;
    ShowHand();
}

bool ViewPan::ViewEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (Panning()) return true;  // another button while panning does nothing
        const bool pans = mouse->button() == Qt::MiddleButton || (mouse->button() == Qt::LeftButton && space_);
        if (!pans) return false;
        button_ = mouse->button();
        from_ = mouse->globalPosition().toPoint();
        scrolledFrom_ = QPoint(window_.ViewScroller->horizontalScrollBar()->value(),
                               window_.ViewScroller->verticalScrollBar()->value());
        ShowHand();
        return true;
    }
    case QEvent::MouseMove: {
        if (!Panning()) return false;
        // The map follows the pointer: the view scrolls against it.
        const QPoint moved = static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - from_;
        window_.ViewScroller->horizontalScrollBar()->setValue(scrolledFrom_.x() - moved.x());
        window_.ViewScroller->verticalScrollBar()->setValue(scrolledFrom_.y() - moved.y());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (!Panning()) return false;
        if (static_cast<QMouseEvent*>(event)->button() == button_) {
            button_ = Qt::NoButton;
            ShowHand();
        }
        return true;
    }
    case QEvent::Enter:
    case QEvent::Leave:
        // The view's own pointer comes back once the hand is gone.
        if (!Panning()) {
            const bool entering = event->type() == QEvent::Enter;
            if (!entering && hand_) {
                QApplication::restoreOverrideCursor();
                hand_.reset();
            } else if (entering) {
                ShowHand();
            }
        }
        return false;
    default: return false;
    }
}

void ViewPan::ShowHand() {
    std::optional<Qt::CursorShape> hand;
    if (Panning())
        hand = Qt::ClosedHandCursor;
    else if (space_ && window_.PaintBox->underMouse())
        hand = Qt::OpenHandCursor;
    if (hand == hand_) return;
    if (hand && hand_)
        QApplication::changeOverrideCursor(*hand);
    else if (hand)
        QApplication::setOverrideCursor(*hand);
    else
        QApplication::restoreOverrideCursor();
    hand_ = hand;
}

}  // namespace veldra
