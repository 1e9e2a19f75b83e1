// The two cell markers of the map view, 11 x 11 pixels each, transparent
// around their shapes, and the list of them the view draws from.
#pragma once

#include <QImage>
#include <vector>

namespace veldra {

constexpr int kMarkerSize = 11;
// A marker's top-left corner lies this far right of and below its cell's corner.
constexpr int kMarkerOffset = 5;

// Image 0: a cross with black arms outlined in light grey (German).
QImage CrossMarker();
// Image 1: a five-pointed red star with a golden-yellow border (Russian).
QImage StarMarker();

// The marker images the view draws, in the order of the editor's marker
// image list: image 0 the cross, image 1 the star (ARGB32, alpha 0 a masked
// pixel). A marker whose image the list lacks is not drawn.
using MarkerImages = std::vector<QImage>;

// Both markers, in that order.
MarkerImages StandardMarkers();

}  // namespace veldra
