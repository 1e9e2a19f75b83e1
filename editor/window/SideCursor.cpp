/*
 * Turns a side into a mouse pointer: picks its marker image, enlarges it by whole steps and wraps
 * it in a QCursor.
 */
#include "editor/window/SideCursor.h"

#include <QPixmap>
#include <cmath>

#include "deploy/DeployCells.h"
#include "editor/window/ToolbarPictures.h"
#include "view/Markers.h"

namespace veldra {

QCursor SideCursor(int side, int zoom, qreal devicePixelRatio) {
    const QImage marker = side == kGerman    ? CrossMarker()
                          : side == kRussian ? StarMarker()
                                             : ToolbarPicture(kPictureNeutral);
    // Rounded to a whole ratio of at least 1, so each marker pixel stays a whole block: 1.25 gives
    // 1, 1.5 gives 2.
    const int device = std::max(1, static_cast<int>(std::lround(devicePixelRatio)));
    const int factor = std::max(1, zoom) * device;
    // Whole factors with no smoothing: the marker's own pixels, enlarged.
    QPixmap pixmap =
        QPixmap::fromImage(marker.scaled(marker.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    pixmap.setDevicePixelRatio(device);
    // QCursor takes the hot spot in logical pixels, so device is left out here.
    const QSize logical = marker.size() * std::max(1, zoom);
    return QCursor(pixmap, logical.width() / 2, logical.height() / 2);
}

}  // namespace veldra
