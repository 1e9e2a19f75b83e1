// The two cell markers as drawings, for views drawn at other than whole
// factors: the same shapes and colours as the 11 x 11 pictures, drawn at the
// display's resolution rather than enlarged with steps.
#pragma once

#include <QImage>

#include "session/CellPainting.h"

namespace veldra {

// The marker drawn kMarkerSize view pixels square at factor device pixels
// per view pixel, with its top-left corner at the image's origin
// (ARGB32_Premultiplied, smooth edges); null for Marker::None. Made once
// for each factor.
const QImage& MarkerAtFactor(Marker marker, double factor);

// Blends image over view (Format_RGB32) with its top-left corner at (x, y),
// both in device pixels, clipped to clip.
void BlendOver(QImage& view, const QImage& image, int x, int y, const QRect& clip);

}  // namespace veldra
