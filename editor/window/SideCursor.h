// The pointer over the map view: the current side's marker, so that the
// chosen side is visible where the user paints.
#pragma once

#include <QCursor>

namespace veldra {

// The cross for German, the star for Russian, the neutral toolbar emblem for
// neutral; replicated to the view's zoom and made for the display's pixel
// ratio; its hot spot at the marker's centre.
QCursor SideCursor(int side, int zoom, qreal devicePixelRatio);

}  // namespace veldra
