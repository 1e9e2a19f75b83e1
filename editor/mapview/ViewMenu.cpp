/*
 * Adds the grid switch and the fit-to-screen command to the window's view menu; both act through
 * the window. The fitting itself is plain arithmetic on sizes, kept apart from the measuring of
 * the window and the screen.
 */
#include "editor/mapview/ViewMenu.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include "editor/window/MapEdit_.h"

namespace veldra {

namespace {

QString Text(const char* source) { return QCoreApplication::translate("ViewMenu", source); }

}  // namespace

// Tries the zooms from the largest down; only the view grows with them. With a view of 400 by 300,
// a toolbar of 40, 10 by 60 around and 1300 by 1000 available, zoom 4 needs a width of 1610, while
// zoom 3 needs 1210 by 1000 and is returned. Zoom 1 is the answer even when it does not fit.
int ZoomToFit(QSize viewSize, int toolbarHeight, QSize around, QSize available, int maxZoom) {
    for (int zoom = maxZoom; zoom > 1; --zoom) {
        const QSize window(viewSize.width() * zoom + around.width(),
                           toolbarHeight + viewSize.height() * zoom + around.height());
        if (window.width() <= available.width() && window.height() <= available.height()) return zoom;
    }
    return 1;
}

ViewMenu::ViewMenu(TfrmMapEdit& window) : window_(window) {
    ShowGrid = window.AddCommand(
        {"MenuView"}, Text(QT_TRANSLATE_NOOP("ViewMenu", "Show &Grid")),
        [this] { window_.SetGridShown(ShowGrid->isChecked()); }, QKeySequence(Qt::CTRL | Qt::Key_G));
    ShowGrid->setObjectName("MenuShowGrid");
    ShowGrid->setCheckable(true);
    ShowGrid->setChecked(window.GridShown());
    ZoomToFitScreen = window.AddCommand(
        {"MenuView"}, Text(QT_TRANSLATE_NOOP("ViewMenu", "Zoom to &Fit Screen")),
        [this] { window_.SetZoom(FitZoom()); }, QKeySequence(Qt::CTRL | Qt::Key_Slash));
    ZoomToFitScreen->setObjectName("MenuZoomToFitScreen");
    window.AddWindowListener(*this);
}

ViewMenu::~ViewMenu() { window_.RemoveWindowListener(*this); }

int ViewMenu::FitZoom() const {
    // Falls back to the primary screen; with no screen at all the zoom is 1.
    const QScreen* screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
    if (!screen) return 1;
    // All the window adds around its client area: the window manager's
    // frame, the menu bar and the status bar.
    const QSize around = window_.frameGeometry().size() - window_.ClientArea()->size();
    return ZoomToFit(window_.PaintBox->ViewSize(), window_.ToolBar->Height(), around,
                     screen->availableGeometry().size(), TfrmMapEdit::kMaxZoom);
}

}  // namespace veldra
