#include "view/ViewPainter.h"

#include <algorithm>
#include <cstring>

#include "session/EditorSession.h"

namespace veldra {

namespace {

const QImage* MarkerImage(const MarkerImages& markers, Marker marker) {
    const std::size_t index = marker == Marker::Cross ? 0 : marker == Marker::Star ? 1 : 2;
    return index < markers.size() ? &markers[index] : nullptr;
}

QPoint MarkerCorner(int column, int row) {
    return QPoint(column * kCellPitch + kMarkerOffset, row * kCellPitch + kMarkerOffset);
}

}  // namespace

QImage PictureImage(const MapPicture& picture) {
    if (picture.Empty()) return QImage();
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* source = picture.Pixel(0, y);
        auto* target = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.width; ++x, source += 3) target[x] = qRgb(source[2], source[1], source[0]);
    }
    return image;
}

void DrawMapPicture(QImage& view, const QImage& picture, const QColor& background) {
    view.fill(background);
    if (picture.isNull()) return;
    const int width = std::min(view.width(), picture.width());
    const int height = std::min(view.height(), picture.height());
    for (int y = 0; y < height; ++y)
        std::memcpy(view.scanLine(y), picture.constScanLine(y), static_cast<std::size_t>(width) * 4);
}

void DrawGridAndMarkers(QImage& view, const QImage& picture, const ViewCells& cells, const MarkerImages& markers,
                        bool gridLines) {
    // Until the first map is loaded the view shows neither grid nor markers.
    if (picture.isNull()) return;
    const QRgb black = qRgb(0, 0, 0);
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
        auto* target = reinterpret_cast<QRgb*>(viewBits + (y + my) * viewStride) + x;
        for (int mx = left; mx < right; ++mx)
            if (qAlpha(source[mx]) != 0) target[mx] = source[mx] | 0xff000000u;
    }
}

QRect DrawCell(QImage& view, const QImage& picture, const QColor& background, const CellChange& change,
               const MarkerImages& markers) {
    const QPoint corner = MarkerCorner(change.column, change.row);
    const QRect square = QRect(corner, QSize(kMarkerSize, kMarkerSize)) & view.rect();
    const QRgb fill = background.rgb();
    const int pictureWidth = picture.width();
    const int pictureHeight = picture.height();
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
    if (const QImage* image = MarkerImage(markers, change.marker))
        DrawMasked(view, *image, corner.x(), corner.y());
    return square;
}

QImage ScaleView(const QImage& view, int factor, QRect source) {
    source = source.isNull() ? view.rect() : source & view.rect();
    if (factor < 1 || source.isEmpty()) return QImage();
    QImage scaled(source.width() * factor, source.height() * factor, QImage::Format_RGB32);
    const QImage rgb = view.format() == QImage::Format_RGB32 ? view : view.convertToFormat(QImage::Format_RGB32);
    const std::size_t rowBytes = static_cast<std::size_t>(scaled.width()) * 4;
    for (int y = 0; y < source.height(); ++y) {
        // One row widened, then copied for the block's other rows.
        const auto* from = reinterpret_cast<const QRgb*>(rgb.constScanLine(source.top() + y)) + source.left();
        auto* first = reinterpret_cast<QRgb*>(scaled.scanLine(y * factor));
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
    QImage view(ViewSize(cells.columns, cells.rows), QImage::Format_RGB32);
    // The window's paint, then the view's, as in every paint cycle of the editor.
    DrawMapPicture(view, picture, background);
    DrawGridAndMarkers(view, picture, cells, markers);
    return zoom > 1 ? ScaleView(view, zoom) : view;
}

}  // namespace veldra
