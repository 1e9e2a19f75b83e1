// The two cell markers of the map view, 11 x 11 pixels each, transparent
// around their shapes.
#pragma once

#include <QImage>

namespace veldra {

constexpr int kMarkerSize = 11;
// A marker's top-left corner lies this far right of and below its cell's corner.
constexpr int kMarkerOffset = 5;

// Image 0: a cross with black arms outlined in light grey (German).
QImage CrossMarker();
// Image 1: a five-pointed red star with a golden-yellow border (Russian).
QImage StarMarker();

}  // namespace veldra
