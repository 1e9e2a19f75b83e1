/*
 * Works out by plain arithmetic how large the client area may be and where the window frame goes;
 * nothing here touches a window.
 */
#include "editor/window/WindowFit.h"

#include <algorithm>

namespace veldra {

QSize FitClientSize(QSize wanted, QSize max, int scrollBarExtent) {
    QSize fit = wanted;
    bool cutHeight = false, cutWidth = false;
    // Twice: cutting one side may make the other too large for the bar.
    for (int pass = 0; pass < 2; ++pass) {
        if (!cutHeight && fit.height() > max.height()) {
            cutHeight = true;
            fit.setHeight(max.height());
            fit.setWidth(fit.width() + scrollBarExtent);
        }
        if (!cutWidth && fit.width() > max.width()) {
            cutWidth = true;
            fit.setWidth(max.width());
            fit.setHeight(fit.height() + scrollBarExtent);
        }
    }
    // Each side is cut only once, so an added bar can pass max again: 500 x 400 in 510 x 300 with
    // a bar of 17 reaches 510 x 317 and is bounded to 510 x 300.
    return fit.boundedTo(max).expandedTo(QSize(0, 0));
}

QPoint PlaceOnScreen(QRect frame, QRect available) {
    // The outer max wins for an oversized frame, keeping its left edge visible.
    const int x = std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int y = std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    return QPoint(x, y);
}

}  // namespace veldra
