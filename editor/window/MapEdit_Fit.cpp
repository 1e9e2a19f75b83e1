// The main window's size: the client area for the grid and the zoom, fitted
// to the screen it is on, and the window kept wholly on it.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include "editor/Application.h"
#include "editor/window/MapEdit_.h"
#include "editor/window/MapEdit_Private.h"
#include "editor/window/WindowFit.h"
#include "view/ViewPainter.h"

namespace veldra {

void TfrmMapEdit::SetClientSize(int width, int height) {
    d_->gridClient = QSize(width, height);
    FitToScreen();
}

void TfrmMapEdit::SizeToGrid(int columns, int rows) {
    const QSize view = ViewSize(columns, rows);
    SetClientSize(view.width(), ToolBar->Height() + view.height());
}

void TfrmMapEdit::AlignControls() {
    // The toolbar across the top, the view below it. At zoom 1 the view
    // fills the client area the window's sizes give; zoomed, it is that
    // area's view enlarged, and the scroll area shows what fits.
    const int top = ToolBar->Height();
    PaintBox->SetView(QSize(d_->gridClient.width(), std::max(0, d_->gridClient.height() - top)), Zoom());
    ToolBar->setGeometry(0, 0, d_->client->width(), top);
    ViewScroller->setGeometry(0, top, d_->client->width(), std::max(0, d_->client->height() - top));
}

void TfrmMapEdit::SetZoom(int zoom) {
    zoom = std::clamp(zoom, 1, kMaxZoom);
    if (zoom == Zoom()) return;
    // The view's centre stays where it was on the map.
    const QPointF centre(
        (ViewScroller->horizontalScrollBar()->value() + ViewScroller->viewport()->width() / 2.0) / Zoom(),
        (ViewScroller->verticalScrollBar()->value() + ViewScroller->viewport()->height() / 2.0) / Zoom());
    PaintBox->SetView(PaintBox->ViewSize(), zoom);
    FitToScreen();
    KeepOnScreen();
    // The scroll bars come and go with the new size through posted events;
    // the view's centre is placed in the viewport they leave.
    QCoreApplication::sendPostedEvents(ViewScroller, QEvent::LayoutRequest);
    ViewScroller->horizontalScrollBar()->setValue(
        static_cast<int>(centre.x() * zoom - ViewScroller->viewport()->width() / 2.0));
    ViewScroller->verticalScrollBar()->setValue(
        static_cast<int>(centre.y() * zoom - ViewScroller->viewport()->height() / 2.0));
    UpdateZoomCommands();
    UpdatePointerCursor();
    d_->TellListeners([zoom](WindowListener& l) { l.ZoomChanged(zoom); });
}

void TfrmMapEdit::UpdateZoomCommands() {
    MenuZoomIn->setEnabled(Zoom() < kMaxZoom);
    MenuZoomOut->setEnabled(Zoom() > 1);
}

void TfrmMapEdit::FitToScreen() {
    const int top = ToolBar->Height();
    const QSize view(d_->gridClient.width(), std::max(0, d_->gridClient.height() - top));
    const QSize wanted(view.width() * Zoom(), top + view.height() * Zoom());
    // The window manager's frame is not ours to size: the client area is.
    const auto setClient = [this](QSize size) {
        d_->client->setFixedSize(size);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        layout()->activate();
    };
    Status->FitWidth(wanted.width());
    setClient(wanted);
    if (QScreen* on = screen()) {
        // What the window adds around its client area: the frame that the
        // window manager draws, and the menu bar (and all else) inside it.
        const QSize around = frameGeometry().size() - geometry().size() + (size() - d_->client->size());
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ViewScroller);
        const QSize fit = FitClientSize(wanted, on->availableGeometry().size() - around, bar);
        // The bar is laid out for the width the window really gets.
        if (fit != wanted) {
            Status->FitWidth(fit.width());
            setClient(fit);
        }
    }
    AlignControls();
}

void TfrmMapEdit::KeepOnScreen() {
    if (!isVisible()) return;
    QScreen* on = screen();
    if (!on) return;
    const QRect frame = frameGeometry();
    const QPoint place = PlaceOnScreen(frame, on->availableGeometry());
    if (place != frame.topLeft()) move(pos() + (place - frame.topLeft()));
}

void TfrmMapEdit::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    ReportErrors([this] { FormResize(); });
}

void TfrmMapEdit::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (d_->shown) return;
    d_->shown = true;
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

}  // namespace veldra
