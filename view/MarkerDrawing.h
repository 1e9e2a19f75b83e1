// The two cell markers as drawings, for views drawn at other than whole
// factors: the same shapes and colours as the 11 x 11 pictures, drawn at the
// display's resolution rather than enlarged with steps.
#pragma once

#include <QImage>
#include <vector>

#include "session/CellPainting.h"

namespace veldra {

// The marker drawn kMarkerSize view pixels square at factor device pixels
// per view pixel, with its top-left corner at the image's origin
// (ARGB32_Premultiplied, smooth edges), and its pixels as runs along its
// rows: opaque runs are copied, the edges between them blended, the rest
// skipped. Null for Marker::None. Made once for each factor.
struct DrawnMarker {
    QImage image;
    struct Run {
        int row = 0;
        int left = 0;
        int count = 0;
        bool opaque = false;
    };
    std::vector<Run> runs;
};
const DrawnMarker& MarkerAtFactor(Marker marker, double factor);

// Blends marker over view (Format_RGB32) with its top-left corner at (x, y),
// both in device pixels, clipped to clip.
void BlendOver(QImage& view, const DrawnMarker& marker, int x, int y, const QRect& clip);

}  // namespace veldra
