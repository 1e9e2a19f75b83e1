// The main window's private part: the widgets that only the window's own
// handlers touch and the state they keep between events. Included by the
// window's MapEdit_*.cpp files alone (the layers test checks it), so that a
// feature goes through the window's setters and hooks instead.
#pragma once

#include <QAction>
#include <QButtonGroup>
#include <QMenu>
#include <QPointer>
#include <QSize>
#include <QToolButton>
#include <QWidget>
#include <memory>
#include <vector>

#include "editor/QtUi.h"
#include "editor/browser/BattleBrowser.h"
#include "editor/window/MapEdit_.h"
#include "editor/window/WindowListener.h"
#include "session/PointerButtons.h"
#include "view/ViewCells.h"

namespace veldra {

struct TfrmMapEdit::Private {
    QButtonGroup* SideGroup = nullptr;
    QWidget* ToolSeparator = nullptr;
    QMenu* MenuTools = nullptr;
    QMenu* MenuView = nullptr;
    QAction* MenuActualSize = nullptr;
    QMenu* MenuSymmetry = nullptr;
    // The tools' buttons and Tools menu items, and the Symmetry menu's
    // items, in their tables' order.
    std::vector<QToolButton*> ToolButtons;
    std::vector<QAction*> ToolActions;
    std::vector<QAction*> SymmetryActions;

    QWidget* client = nullptr;
    QSize gridClient;  // the client area at zoom 1, unfitted: what the window's sizes give
    std::unique_ptr<QtProgress> progress;
    // What the view shows of the cells, parsed when they change (the
    // session's announcements), not at every paint.
    ViewCells shownCells;
    bool shown = false;
    // The left and the right button handed to the pointer's tool.
    PointerButtons buttons;
    bool gridShown = true;  // the view's grid lines
    bool exitConfirmed = false;
    QPointer<BattleBrowser> browser;
    // Told in the order they were added.
    std::vector<WindowListener*> listeners;

    // A copy of the list: a listener may add or remove listeners while told.
    template <class Tell>
    void TellListeners(Tell tell) const {
        for (WindowListener* listener : std::vector<WindowListener*>(listeners)) tell(*listener);
    }
};

}  // namespace veldra
