// The View menu's Show Grid (Ctrl+G: the view's grid lines shown or hidden,
// the map and the markers staying) and Zoom to Fit Screen (Ctrl+/: the
// largest whole zoom at which the whole window fits the screen's free
// area). The grid is the window's; the item follows it by every road.
#pragma once

#include <QAction>
#include <QSize>

#include "editor/window/WindowListener.h"

namespace veldra {

class TfrmMapEdit;

// The largest zoom from 1 to maxZoom at which a window fits available: its
// view viewSize at 1x times the zoom below a toolbar of toolbarHeight, and
// around that the rest of the window (its frame, menu bar and status bar).
// 1 when none fits.
int ZoomToFit(QSize viewSize, int toolbarHeight, QSize around, QSize available, int maxZoom);

class ViewMenu : private WindowListener {
public:
    explicit ViewMenu(TfrmMapEdit& window);
    ~ViewMenu() override;
    ViewMenu(const ViewMenu&) = delete;
    ViewMenu& operator=(const ViewMenu&) = delete;

    QAction* ShowGrid = nullptr;
    QAction* ZoomToFitScreen = nullptr;

    // What Zoom to Fit Screen sets for the window as it is on its screen.
    int FitZoom() const;

private:
    void GridShownChanged(bool shown) override { ShowGrid->setChecked(shown); }

    TfrmMapEdit& window_;
};

}  // namespace veldra
