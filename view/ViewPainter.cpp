/*
 * Paints the map view into an image: the map picture over the background, then the grid lines,
 * then the markers. The view's own pixel ratio chooses the way: at 1.0 pixels are copied one to
 * one and markers are masked in; at another ratio the picture is scaled smoothly, edges are
 * rounded and markers are blended. DrawMapPicture has to come before DrawGridAndMarkers because it
 * covers the whole view, while DrawCell restores and redraws a single marker square. Pixels are
 * written straight into the rows as QRgb, so the view needs a format of 32 bits a pixel.
 */
#include "view/ViewPainter.h"

#include <algorithm>
#include <cstring>

#include "session/EditorSession.h"
#include "view/DeviceScale.h"
#include "view/MarkerDrawing.h"

namespace veldra {

namespace {

const QImage* MarkerImage(const MarkerImages& markers, Marker marker) {
    // Any marker but the cross and the star gets index 2, which the two standard images do not
    // reach, so the result is null.
    const std::size_t index = marker == Marker::Cross ? 0 : marker == Marker::Star ? 1 : 2;
    return index < markers.size() ? &markers[index] : nullptr;
}

// With a pitch of 21, column 2 puts the marker's left edge at 2 * 21 + 5 = 47.
QPoint MarkerCorner(int column, int row) {
    return QPoint(column * kCellPitch + kMarkerOffset, row * kCellPitch + kMarkerOffset);
}

// A view drawn at device pixels carries its factor as its pixel ratio.
bool AtDevicePixels(const QImage& view) { return view.devicePixelRatio() != 1.0; }

// The marker square of a cell in device pixels, edges rounded as the grid's.
QRect DeviceSquare(int column, int row, double factor) {
    const QPoint corner = MarkerCorner(column, row);
    // This form of QRect takes the last pixel, not the edge after it, hence the minus ones. At
    // factor 1.25 the square of column 0 lies between edges 6 and 20, so its last pixel is 19.
    return QRect(QPoint(DeviceEdge(corner.x(), factor), DeviceEdge(corner.y(), factor)),
                 QPoint(DeviceEdge(corner.x() + kMarkerSize, factor) - 1,
                        DeviceEdge(corner.y() + kMarkerSize, factor) - 1));
}

// The map picture smoothly scaled to factor, so that no row or column of it
// is doubled; made once for each picture and factor.
const QImage& ScaledPicture(const QImage& picture, double factor) {
    thread_local qint64 key = 0;
    thread_local double keyFactor = 0;
    thread_local QImage scaled;
    // One scaled picture is kept for each thread. A call with another picture or factor replaces
    // it, and with it what an earlier returned reference shows.
    if (picture.cacheKey() != key || factor != keyFactor) {
        // Brought to RGB32 at the end because CopyPicture copies its rows as raw 32-bit pixels.
        scaled = picture
                     .scaled(DeviceEdge(picture.width(), factor), DeviceEdge(picture.height(), factor),
                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_RGB32);
        key = picture.cacheKey();
        keyFactor = factor;
    }
    return scaled;
}

// Copies the scaled picture's pixels into area of view, the background
// where the picture has none.
void CopyPicture(QImage& view, const QImage& scaled, QRgb background, const QRect& area) {
    uchar* const viewBits = view.bits();
    const qsizetype viewStride = view.bytesPerLine();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* target = reinterpret_cast<QRgb*>(viewBits + y * viewStride);
        const bool pictureRow = y < scaled.height();
        // Counts the pixels of this row that the picture can supply. With area from column 10, 20
        // wide, and a picture 18 wide, 8 are copied and 12 filled with background. A null picture
        // has height 0, so every row is background. The area must already lie inside the view.
        const int inPicture = pictureRow ? std::clamp(scaled.width() - area.left(), 0, area.width()) : 0;
        if (inPicture > 0)
            std::memcpy(target + area.left(), reinterpret_cast<const QRgb*>(scaled.constScanLine(y)) + area.left(),
                        static_cast<std::size_t>(inPicture) * 4);
        std::fill(target + area.left() + inPicture, target + area.right() + 1, background);
    }
}

void DrawMarkerAt(QImage& view, Marker marker, int column, int row, double factor) {
    const QRect square = DeviceSquare(column, row, factor);
    // The marker image is rounded up and can be a pixel larger than the square. At factor 1.25 it
    // is 14 wide, but the square of column 1 runs from 33 to 46 and is 13 wide, so the clip keeps
    // the marker within what DrawCell later restores.
    BlendOver(view, MarkerAtFactor(marker, factor), square.left(), square.top(), square);
}

void DrawGridAndMarkersAtDevicePixels(QImage& view, const ViewCells& cells, const MarkerImages& markers,
                                      bool gridLines) {
    const double factor = view.devicePixelRatio();
    const int width = GridLineWidth(factor);
    const QRgb black = qRgb(0, 0, 0);
    uchar* const bits = view.bits();  // as in DrawMasked
    const qsizetype stride = view.bytesPerLine();
    const auto row = [&](int y) { return reinterpret_cast<QRgb*>(bits + y * stride); };
    for (int y = 0; gridLines && y < view.height(); ++y) {
        QRgb* const line = row(y);
        for (int i = 0; i <= cells.columns; ++i) {
            const int left = DeviceEdge(i * kCellPitch, factor);
            // The line after the last cell may reach past the view and is cut there.
            const int right = std::min(left + width, view.width());
            if (left < right) std::fill(line + left, line + right, black);
        }
    }
    for (int j = 0; gridLines && j <= cells.rows; ++j) {
        const int top = DeviceEdge(j * kCellPitch, factor);
        for (int y = top; y < std::min(top + width, view.height()); ++y) std::fill_n(row(y), view.width(), black);
    }
    const int count = static_cast<int>(cells.markers.size());
    for (int i = 0; i < count; ++i) {
        const Marker marker = cells.markers[static_cast<std::size_t>(i)];
        // The image list only decides whether a marker is shown; its shape comes from
        // MarkerAtFactor, not from the listed image.
        if (marker != Marker::None && MarkerImage(markers, marker))
            DrawMarkerAt(view, marker, EntryColumn(i), EntryRow(i), factor);
    }
}

}  // namespace

QImage PictureImage(const MapPicture& picture) {
    // The drawing functions take a null image to mean that there is no map.
    if (picture.Empty()) return QImage();
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    for (int y = 0; y < picture.height; ++y) {
        // Asked anew for each row, so nothing here depends on how the picture lays out its rows.
        const std::uint8_t* source = picture.Pixel(0, y);
        auto* target = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The source has three bytes a pixel with blue first, while qRgb takes red first.
        for (int x = 0; x < picture.width; ++x, source += 3) target[x] = qRgb(source[2], source[1], source[0]);
    }
    return image;
}

void DrawMapPicture(QImage& view, const QImage& picture, const QColor& background) {
    // CopyPicture fills whatever the picture leaves open, so this way needs no fill beforehand.
    // With a null picture there is nothing to scale, and the plain fill below serves both ways.
    if (AtDevicePixels(view) && !picture.isNull()) {
        CopyPicture(view, ScaledPicture(picture, view.devicePixelRatio()), background.rgb(), view.rect());
        return;
    }
    view.fill(background);
    if (picture.isNull()) return;
    // Only the part that view and picture share is copied; the rest keeps the background.
    const int width = std::min(view.width(), picture.width());
    const int height = std::min(view.height(), picture.height());
    for (int y = 0; y < height; ++y)
        std::memcpy(view.scanLine(y), picture.constScanLine(y), static_cast<std::size_t>(width) * 4);
}

void DrawGridAndMarkers(QImage& view, const QImage& picture, const ViewCells& cells, const MarkerImages& markers,
                        bool gridLines) {
    // Until the first map is loaded the view shows neither grid nor markers.
    if (picture.isNull()) return;
    if (AtDevicePixels(view)) {
        DrawGridAndMarkersAtDevicePixels(view, cells, markers, gridLines);
        return;
    }
    const QRgb black = qRgb(0, 0, 0);
    // One line more than there are cells, to close the last column. It shows only if the view is
    // at least one pixel wider than the cells.
    for (int i = 0; gridLines && i <= cells.columns; ++i) {
        const int x = i * kCellPitch;
        if (x < 0 || x >= view.width()) continue;
        for (int y = 0; y < view.height(); ++y) reinterpret_cast<QRgb*>(view.scanLine(y))[x] = black;
    }
    for (int j = 0; gridLines && j <= cells.rows; ++j) {
        const int y = j * kCellPitch;
        if (y < 0 || y >= view.height()) continue;
        std::fill_n(reinterpret_cast<QRgb*>(view.scanLine(y)), view.width(), black);
    }
    // Every entry, also those outside the grid extent: their markers fall
    // outside the grid and the view clips them.
    const int count = static_cast<int>(cells.markers.size());
    for (int i = 0; i < count; ++i) {
        const Marker marker = cells.markers[static_cast<std::size_t>(i)];
        if (marker == Marker::None) continue;
        if (const QImage* image = MarkerImage(markers, marker)) {
            const QPoint corner = MarkerCorner(EntryColumn(i), EntryRow(i));
            DrawMasked(view, *image, corner.x(), corner.y());
        }
    }
}

void DrawMasked(QImage& view, const QImage& marker, int x, int y) {
    // The marker's own range of pixels that falls in the view. At x = -3 it starts at marker
    // column 3; at x = 95 in a view 100 wide it ends before column 5.
    const int left = std::max(0, -x);
    const int top = std::max(0, -y);
    const int right = std::min(marker.width(), view.width() - x);
    const int bottom = std::min(marker.height(), view.height() - y);
    if (left >= right || top >= bottom) return;  // wholly outside the view
    // The rows found once: scanLine() checks for a detach at every call,
    // which a large brush's hundred cells a step pay for.
    uchar* const viewBits = view.bits();
    const qsizetype viewStride = view.bytesPerLine();
    const uchar* const markerBits = marker.constBits();
    const qsizetype markerStride = marker.bytesPerLine();
    for (int my = top; my < bottom; ++my) {
        const auto* source = reinterpret_cast<const QRgb*>(markerBits + my * markerStride);
        // x is added here, so target[mx] is view column x + mx, which is not negative because mx
        // starts at left.
        auto* target = reinterpret_cast<QRgb*>(viewBits + (y + my) * viewStride) + x;
        // The mask is all or nothing: a pixel with any alpha replaces the view's pixel at full
        // opacity, without blending.
        for (int mx = left; mx < right; ++mx)
            if (qAlpha(source[mx]) != 0) target[mx] = source[mx] | 0xff000000u;
    }
}

QRect DrawCell(QImage& view, const QImage& picture, const QColor& background, const CellChange& change,
               const MarkerImages& markers) {
    // Only the marker square is restored. It begins 5 pixels in and is 11 wide, so the grid lines
    // around it stay and need no redrawing.
    const QPoint corner = MarkerCorner(change.column, change.row);
    if (AtDevicePixels(view)) {
        const double factor = view.devicePixelRatio();
        const QRect square = DeviceSquare(change.column, change.row, factor) & view.rect();
        if (square.isEmpty()) return QRect();
        // ScaledPicture is passed by when there is no map; a null image makes CopyPicture lay down
        // background alone.
        if (picture.isNull())
            CopyPicture(view, QImage(), background.rgb(), square);
        else
            CopyPicture(view, ScaledPicture(picture, factor), background.rgb(), square);
        if (MarkerImage(markers, change.marker))
            DrawMarkerAt(view, change.marker, change.column, change.row, factor);
        // Given in view pixels although the painting was in device pixels, and not clipped to the
        // view as the other way's result is.
        return QRect(corner, QSize(kMarkerSize, kMarkerSize));
    }
    const QRect square = QRect(corner, QSize(kMarkerSize, kMarkerSize)) & view.rect();
    const QRgb fill = background.rgb();
    const int pictureWidth = picture.width();
    const int pictureHeight = picture.height();
    // Asking for the bits can make a shared view copy itself, so that is left out when nothing
    // will be written; the loop below then does not run.
    uchar* const viewBits = square.isEmpty() ? nullptr : view.bits();  // as in DrawMasked
    const qsizetype viewStride = view.bytesPerLine();
    const uchar* const pictureBits = picture.constBits();
    const qsizetype pictureStride = picture.bytesPerLine();
    for (int y = square.top(); y <= square.bottom(); ++y) {
        auto* target = reinterpret_cast<QRgb*>(viewBits + y * viewStride);
        const bool pictureRow = y < pictureHeight;
        const auto* source = pictureRow ? reinterpret_cast<const QRgb*>(pictureBits + y * pictureStride) : nullptr;
        for (int x = square.left(); x <= square.right(); ++x)
            target[x] = pictureRow && x < pictureWidth ? source[x] : fill;
    }
    // The square now holds map or background, so the old marker is gone, and a change to
    // Marker::None is already complete.
    if (const QImage* image = MarkerImage(markers, change.marker))
        DrawMasked(view, *image, corner.x(), corner.y());
    return square;
}

QImage ScaleView(const QImage& view, int factor, QRect source) {
    // A null source means the whole view. One that misses the view becomes empty and gives a null
    // image, as does a factor below 1.
    source = source.isNull() ? view.rect() : source & view.rect();
    if (factor < 1 || source.isEmpty()) return QImage();
    QImage scaled(source.width() * factor, source.height() * factor, QImage::Format_RGB32);
    const QImage rgb = view.format() == QImage::Format_RGB32 ? view : view.convertToFormat(QImage::Format_RGB32);
    const std::size_t rowBytes = static_cast<std::size_t>(scaled.width()) * 4;
    for (int y = 0; y < source.height(); ++y) {
        // One row widened, then copied for the block's other rows.
        const auto* from = reinterpret_cast<const QRgb*>(rgb.constScanLine(source.top() + y)) + source.left();
        // This pointer stays good through the later scanLine calls, because scaled is shared with
        // no other image and does not detach.
        auto* first = reinterpret_cast<QRgb*>(scaled.scanLine(y * factor));
        // At factor 3 the pixels A B become A A A B B B, and the loop below repeats that row
        // twice.
        for (int x = 0; x < source.width(); ++x) std::fill_n(first + x * factor, factor, from[x]);
        for (int k = 1; k < factor; ++k) std::memcpy(scaled.scanLine(y * factor + k), first, rowBytes);
    }
    return scaled;
}

QSize ViewSize(int columns, int rows) {
    const PixelSize size = MapViewSize(columns, rows);
    return QSize(size.width, size.height);
}

QImage DrawView(const QImage& picture, const ViewCells& cells, const MarkerImages& markers,
                const QColor& background, int zoom) {
    // A new image has a pixel ratio of 1.0, so both calls below copy pixels one to one, and zoom
    // is applied afterwards to the finished view, grid lines and markers included.
    QImage view(ViewSize(cells.columns, cells.rows), QImage::Format_RGB32);
    // The window's paint, then the view's, as in every paint cycle of the editor.
    DrawMapPicture(view, picture, background);
    DrawGridAndMarkers(view, picture, cells, markers);
    // A zoom of 1 or less returns the view at its actual size.
    return zoom > 1 ? ScaleView(view, zoom) : view;
}

}  // namespace veldra
