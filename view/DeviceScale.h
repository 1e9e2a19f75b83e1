// The map view on a display of any pixel ratio: where each view pixel lands
// in device pixels when the view is drawn at a factor of device pixels per
// view pixel (the display's ratio times the zoom). Edges are rounded, so
// every cell is the same size within a device pixel; grid lines keep one
// width, so none comes out thicker than the next. A whole factor gives
// whole blocks, the same as replicating every view pixel.
#pragma once

#include <QSize>
#include <algorithm>
#include <cmath>

namespace veldra {

// Where view pixel v starts, in device pixels.
inline int DeviceEdge(int v, double factor) { return static_cast<int>(std::floor(v * factor + 0.5)); }

// The view pixel whose device pixels hold device pixel x: the inverse of
// DeviceEdge, so that a click lands in the cell drawn under it.
inline int ViewPixelAt(int x, double factor) { return static_cast<int>(std::ceil((x + 0.5) / factor)) - 1; }

// Every grid line's width in device pixels.
inline int GridLineWidth(double factor) { return std::max(1, static_cast<int>(std::lround(factor))); }

// A factor that replicates view pixels into whole blocks.
inline bool WholeFactor(double factor) { return std::abs(factor - std::round(factor)) < 1e-6; }

// The device image that holds a view of viewSize at factor.
inline QSize DeviceSize(QSize viewSize, double factor) {
    return QSize(static_cast<int>(std::ceil(viewSize.width() * factor - 1e-6)),
                 static_cast<int>(std::ceil(viewSize.height() * factor - 1e-6)));
}

}  // namespace veldra
