// What the map view draws over the map for a selection and for floating
// cells: the selection's dashed outline along its border, or, while cells
// float, the cells a move leaves behind shown neutral, the floating cells
// translucent with their markers and their own dashed outline. Drawn on
// the view's widget over its picture at the view's zoom, never into the
// picture itself, so that moving the cells repaints only what they cover.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <vector>

#include "session/CellPainting.h"
#include "session/EditorSession.h"
#include "session/Selection.h"
#include "view/Markers.h"

namespace veldra {

struct SelectionPicture {
    // The outline, in grid lines: the selection's, or the floating cells'.
    std::vector<BorderRun> outline;
    struct Cell {
        GridCell cell;
        Marker marker;
    };
    // The floating cells over the grid, and the cells a move leaves behind.
    std::vector<Cell> floating;
    std::vector<GridCell> vacated;
    bool Empty() const { return outline.empty() && floating.empty() && vacated.empty(); }
    friend bool operator==(const SelectionPicture& a, const SelectionPicture& b);
};

// From the session's selection and floating cells; the parts outside the
// map's extent are left out.
SelectionPicture SelectionPictureOf(const EditorSession& session);

// What the picture covers, in view pixels at actual size (the outline's
// band on both sides of its grid line included); null for nothing.
QRect SelectionPictureBounds(const SelectionPicture& picture);

// The dashes: kDash view pixels of light, then of dark, counted from the
// view's origin so that runs meet in step.
constexpr int kDash = 4;
constexpr QRgb kDashLight = 0xffffffff;
constexpr QRgb kDashDark = 0xff000000;
// The wash over a floating cell and the opacity of its marker.
constexpr QRgb kFloatingWash = 0x60ffffff;
constexpr double kFloatingMarkerOpacity = 0.6;

// Draws the picture with painter, whose coordinates are the view's widget
// pixels at zoom (a view pixel is a zoom x zoom block); the map picture and
// background show through the cells a move leaves behind.
void DrawSelectionPicture(QPainter& painter, const SelectionPicture& picture, int zoom, const QImage& map,
                          const QColor& background, const MarkerImages& markers);

}  // namespace veldra
