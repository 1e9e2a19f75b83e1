// Fitting the main window to its screen: how large its client area may be
// and where the window must lie so that all of it can be reached.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace veldra {

// The client size for the wanted one within max. Where a side is cut, the
// view scrolls along it, and the other side grows by the scroll bar's extent
// so that the bar does not cover the view (as far as max allows).
QSize FitClientSize(QSize wanted, QSize max, int scrollBarExtent);

// Where the window's frame must go so that it lies wholly inside available,
// moved as little as possible; a frame larger than available keeps its
// top-left corner inside.
QPoint PlaceOnScreen(QRect frame, QRect available);

}  // namespace veldra
