/*
 * Turns the session's selection or floating cells into a SelectionPicture and paints that over the
 * map view. SelectionPictureOf is the one step that reads the session; the bounds and the drawing
 * work from the picture alone, so two pictures can be compared to see whether anything changed.
 * Positions stay in view pixels until the moment of painting, when they are multiplied by zoom.
 * Vacated cells are painted first, floating cells over them and the dashes last, since the layers
 * may overlap.
 */
#include "view/SelectionOverlay.h"

#include <algorithm>

namespace veldra {

namespace {

const QImage* MarkerImage(const MarkerImages& markers, Marker marker) {
    // Marker::None gets index 2, past the end of the two standard images, and so yields null like
    // a marker the list lacks.
    const std::size_t index = marker == Marker::Cross ? 0 : marker == Marker::Star ? 1 : 2;
    return index < markers.size() ? &markers[index] : nullptr;
}

// The cell's square inside its grid lines, in view pixels.
QRect Inside(GridCell cell) {
    return QRect(cell.column * kCellPitch + 1, cell.row * kCellPitch + 1, kCellPitch - 1, kCellPitch - 1);
}

// A run's band: three pixels across, centred on its grid line, from its
// first cell edge to its last one's far end (the corner pixel included).
QRect Band(const BorderRun& run) {
    const int along = run.from * kCellPitch;
    const int length = (run.to - run.from) * kCellPitch + 1;
    const int across = run.line * kCellPitch - 1;
    return run.horizontal ? QRect(along, across, length, 3) : QRect(across, along, 3, length);
}

QRect Scaled(const QRect& rect, int zoom) { return QRect(rect.topLeft() * zoom, rect.size() * zoom); }

void DrawOutline(QPainter& painter, const std::vector<BorderRun>& runs, int zoom) {
    const QColor light = QColor::fromRgba(kDashLight);
    const QColor dark = QColor::fromRgba(kDashDark);
    for (const BorderRun& run : runs) {
        const QRect band = Band(run);
        const int first = run.horizontal ? band.left() : band.top();
        const int last = run.horizontal ? band.right() : band.bottom();
        // Dash by dash, each from where the view's count of dashes starts one.
        for (int at = first; at <= last;) {
            // A dash ends at the next multiple of kDash, not kDash pixels after its start. A run
            // from 21 first gets a dark dash of 21 to 23, since 21 / 4 is the odd 5, then a light
            // one of 24 to 27. The last dash is cut at the run's end.
            const int end = std::min(last + 1, (at / kDash + 1) * kDash);
            const QRect dash = run.horizontal ? QRect(at, band.top(), end - at, band.height())
                                              : QRect(band.left(), at, band.width(), end - at);
            painter.fillRect(Scaled(dash, zoom), (at / kDash) % 2 == 0 ? light : dark);
            at = end;
        }
    }
}

}  // namespace

bool operator==(const SelectionPicture& a, const SelectionPicture& b) {
    const auto sameCells = [](const std::vector<SelectionPicture::Cell>& x,
                              const std::vector<SelectionPicture::Cell>& y) {
        // Cells are compared pair by pair in list order, so the same cells in another order count
        // as different.
        return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                          [](const auto& p, const auto& q) { return p.cell == q.cell && p.marker == q.marker; });
    };
    return a.outline == b.outline && sameCells(a.floating, b.floating) && a.vacated == b.vacated;
}

SelectionPicture SelectionPictureOf(const EditorSession& session) {
    SelectionPicture picture;
    const GridExtent extent = session.Extent();
    // Without floating cells the picture is the selection's outline alone; once cells float, the
    // selection itself is not read.
    if (!session.Floating) {
        picture.outline = OutlineOf(session.Selection.Cells());
        return picture;
    }
    const FloatingCells& floating = *session.Floating;
    for (int entry = 0; entry < kCellCount; ++entry)
        if (floating.vacated.test(static_cast<std::size_t>(entry)) && extent.Contains(CellOfEntry(entry)))
            picture.vacated.push_back(CellOfEntry(entry));
    // Only what lies over the grid is drawn, its outline too: the part
    // hanging over the edge is left out when the cells are placed.
    const auto over = [&](int column, int row) {
        // Takes block coordinates and adds the block's position to test the grid: block column 2
        // of a block at column -1 is grid column 1.
        return floating.block.At(column, row) != kNoCell &&
               extent.Contains(GridCell{floating.at.column + column, floating.at.row + row});
    };
    for (int column = 0; column < floating.block.columns; ++column)
        for (int row = 0; row < floating.block.rows; ++row)
            if (over(column, row))
                picture.floating.push_back({GridCell{floating.at.column + column, floating.at.row + row},
                                            MarkerOfValue(floating.block.At(column, row))});
    picture.outline = OutlineOf(floating.block.columns, floating.block.rows, over);
    for (BorderRun& run : picture.outline) {
        run.line += run.horizontal ? floating.at.row : floating.at.column;
        const int shift = run.horizontal ? floating.at.column : floating.at.row;
        run.from += shift;
        run.to += shift;
    }
    return picture;
}

QRect SelectionPictureBounds(const SelectionPicture& picture) {
    // Uniting a null rectangle with another gives the other, so an empty picture keeps a null
    // result.
    QRect bounds;
    for (const BorderRun& run : picture.outline) bounds |= Band(run);
    for (const SelectionPicture::Cell& cell : picture.floating) bounds |= Inside(cell.cell);
    for (const GridCell cell : picture.vacated) bounds |= Inside(cell);
    return bounds;
}

void DrawSelectionPicture(QPainter& painter, const SelectionPicture& picture, int zoom, const QImage& map,
                          const QColor& background, const MarkerImages& markers) {
    for (const GridCell cell : picture.vacated) {
        // Neutral: the map shows where the marker stood.
        const QRect square(cell.column * kCellPitch + kMarkerOffset, cell.row * kCellPitch + kMarkerOffset,
                           kMarkerSize, kMarkerSize);
        // The part of the marker square that the map picture covers. Where that is not the whole
        // square, the background goes down first and the map part over it.
        const QRect source = square & map.rect();
        if (source != square) painter.fillRect(Scaled(square, zoom), background);
        if (!source.isEmpty()) painter.drawImage(Scaled(source, zoom), map, source);
    }
    if (!picture.floating.empty()) {
        // One look per marker, washed and translucent, made at the zoom
        // once: each cell is then a plain copy with blending.
        QImage looks[3];
        for (const Marker marker : {Marker::None, Marker::Cross, Marker::Star}) {
            // One pixel less than the pitch, to match Inside and leave the grid lines unwashed.
            QImage look(QSize(kCellPitch - 1, kCellPitch - 1) * zoom, QImage::Format_ARGB32_Premultiplied);
            look.fill(QColor::fromRgba(kFloatingWash));
            if (const QImage* image = MarkerImage(markers, marker)) {
                QPainter p(&look);
                p.setOpacity(kFloatingMarkerOpacity);
                // The look starts one pixel in from the cell's corner, so the marker's offset of 5
                // becomes 4 here.
                p.drawImage(Scaled(QRect(QPoint(kMarkerOffset - 1, kMarkerOffset - 1), image->size()), zoom),
                            *image);
            }
            looks[static_cast<int>(marker)] = std::move(look);
        }
        for (const SelectionPicture::Cell& cell : picture.floating)
            painter.drawImage(Inside(cell.cell).topLeft() * zoom, looks[static_cast<int>(cell.marker)]);
    }
    DrawOutline(painter, picture.outline, zoom);
}

}  // namespace veldra
