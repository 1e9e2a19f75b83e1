/*
 * Draws a battle's view at full size, shrinks it to a thumbnail by averaging blocks of pixels, and
 * converts thumbnails to and from the form the picture cache keeps. ThumbnailSize foretells the
 * size that DrawThumbnail produces, which lets the survey check a cached picture without drawing.
 * Both must therefore round in the same way.
 */
#include "editor/browser/BattleThumbnail.h"

#include <cstring>

#include "view/Markers.h"
#include "view/ViewCells.h"
#include "view/ViewPainter.h"

namespace veldra {

// Rounds up so that a partial block at the edge still gets a pixel: at a shrink of 4, a view 101
// pixels wide gives (101 + 3) / 4 = 26.
QSize ThumbnailSize(int columns, int rows) {
    const QSize view = ViewSize(columns, rows);
    return QSize((view.width() + kThumbnailShrink - 1) / kThumbnailShrink,
                 (view.height() + kThumbnailShrink - 1) / kThumbnailShrink);
}

QImage DrawThumbnail(const MapPicture& picture, const BattleSummary& summary, const QColor& background) {
    // Made on the first call and kept for all later ones.
    static const MarkerImages markers = StandardMarkers();
    const QImage view = DrawView(PictureImage(picture), ViewCellsOf(summary.columns, summary.rows, summary.cells),
                                 markers, background, 1);
    return ShrinkByAveraging(view, kThumbnailShrink);
}

// Each target pixel is the mean of a block of factor by factor source pixels, fewer at the right
// and bottom edges. A source 10 pixels wide at factor 4 gives 3 columns made from 4, 4 and 2
// pixels of each row.
QImage ShrinkByAveraging(const QImage& view, int factor) {
    if (view.isNull() || factor < 1) return QImage();
    // The rows are read as QRgb values below, which needs 32 bits for each pixel.
    const QImage source =
        view.format() == QImage::Format_RGB32 ? view : view.convertToFormat(QImage::Format_RGB32);
    const int width = (source.width() + factor - 1) / factor;
    const int height = (source.height() + factor - 1) / factor;
    QImage shrunk(width, height, QImage::Format_RGB32);
    std::vector<unsigned> sums(static_cast<std::size_t>(width) * 3);
    std::vector<unsigned> counts(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        // The sums serve one target row at a time and must start from zero for each.
        std::fill(sums.begin(), sums.end(), 0u);
        std::fill(counts.begin(), counts.end(), 0u);
        for (int sy = y * factor; sy < std::min(source.height(), (y + 1) * factor); ++sy) {
            const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
            for (int sx = 0; sx < source.width(); ++sx) {
                const std::size_t x = static_cast<std::size_t>(sx / factor);
                sums[x * 3] += static_cast<unsigned>(qRed(row[sx]));
                sums[x * 3 + 1] += static_cast<unsigned>(qGreen(row[sx]));
                sums[x * 3 + 2] += static_cast<unsigned>(qBlue(row[sx]));
                ++counts[x];
            }
        }
        auto* target = reinterpret_cast<QRgb*>(shrunk.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const unsigned n = counts[static_cast<std::size_t>(x)];
            const auto mean = [&](int channel) {
                // Adding half of n rounds to the nearest value: a sum of 1000 over 16 pixels gives
                // 1008 / 16 = 63. The size is rounded up, so each block holds at least one pixel
                // and n is not zero.
                return static_cast<int>((sums[static_cast<std::size_t>(x) * 3 + channel] + n / 2) / n);
            };
            target[x] = qRgb(mean(0), mean(1), mean(2));
        }
    }
    return shrunk;
}

// A null thumbnail gives an empty picture. The rows are packed without gaps, four bytes a pixel in
// the machine's own order, as ThumbnailImage reads them back.
CachedPicture ThumbnailPixels(const QImage& thumbnail) {
    CachedPicture pixels;
    if (thumbnail.isNull()) return pixels;
    const QImage rgb = thumbnail.convertToFormat(QImage::Format_RGB32);
    pixels.width = rgb.width();
    pixels.height = rgb.height();
    pixels.channels = 4;
    const std::size_t rowBytes = static_cast<std::size_t>(rgb.width()) * 4;
    pixels.pixels.resize(rowBytes * static_cast<std::size_t>(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(pixels.pixels.data() + rowBytes * static_cast<std::size_t>(y), rgb.constScanLine(y), rowBytes);
    return pixels;
}

QImage ThumbnailImage(const CachedPicture& pixels) {
    // The null image returned here has no size, so the survey turns it down and draws the
    // thumbnail again.
    if (pixels.channels != 4 || pixels.width <= 0 || pixels.height <= 0) return QImage();
    QImage image(pixels.width, pixels.height, QImage::Format_RGB32);
    const std::size_t rowBytes = static_cast<std::size_t>(pixels.width) * 4;
    for (int y = 0; y < pixels.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::memcpy(row, pixels.pixels.data() + rowBytes * static_cast<std::size_t>(y), rowBytes);
        for (int x = 0; x < pixels.width; ++x) row[x] |= 0xff000000u;  // opaque, whatever was stored
    }
    return image;
}

}  // namespace veldra
