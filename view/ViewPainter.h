// Drawing the map view into its backing image (Format_RGB32, the view's
// size): the map picture, the grid lines, the markers, and single cells; the
// view scaled by a whole factor for zoom; and the whole view at once, for
// programs without a window. QtGui only, no widgets.
//
// A view image whose pixel ratio is not 1 is drawn at device pixels, that
// ratio being the device pixels per view pixel (the display's ratio times
// the zoom): the map picture smoothly scaled, grid lines of one width at
// rounded edges (DeviceScale.h), the markers as drawings at that
// resolution. At 1 every function draws the 1x view pixel for pixel.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include "mappicture/MapPicture.h"
#include "session/CellPainting.h"
#include "view/Markers.h"
#include "view/ViewCells.h"

namespace veldra {

// The map picture as an RGB32 image; null for an empty picture.
QImage PictureImage(const MapPicture& picture);

// The window's part: the map picture unscaled at the view's origin, the
// background wherever it does not reach.
void DrawMapPicture(QImage& view, const QImage& picture, const QColor& background);

// The view's part: with a map picture, grid lines every 22 pixels across the
// whole view (unless gridLines is off: the map shows there) and every entry's
// marker at its own cell, clipped by the view.
void DrawGridAndMarkers(QImage& view, const QImage& picture, const ViewCells& cells, const MarkerImages& markers,
                        bool gridLines = true);

// Draws marker over the view with its top-left corner at (x, y), leaving the
// view as it was under transparent pixels and outside the view.
void DrawMasked(QImage& view, const QImage& marker, int x, int y);

// Redraws one cell's marker square: copied from the map picture (background
// where the picture has no pixel), then the cell's marker. The rectangle
// that changed.
QRect DrawCell(QImage& view, const QImage& picture, const QColor& background, const CellChange& change,
               const MarkerImages& markers);

// The view at a whole zoom factor: each pixel of the source rectangle of the
// 1x view (the whole view when source is null) becomes a factor x factor
// block, so that every zoom level is exact. Factor 1 gives the rectangle's
// pixels unchanged.
QImage ScaleView(const QImage& view, int factor, QRect source = QRect());

// The view's size for a grid of columns x rows: the cells, the closing grid
// line and one pixel of background.
QSize ViewSize(int columns, int rows);

// The whole view as the editor shows it after loading the battle: the map
// picture (as PictureImage gives it), grid lines and markers, zoomed as the
// editor zooms.
QImage DrawView(const QImage& picture, const ViewCells& cells, const MarkerImages& markers,
                const QColor& background, int zoom);

}  // namespace veldra
