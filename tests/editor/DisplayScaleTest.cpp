// The map view on displays scaled by 1 to 2: the real view rendered at each
// pixel ratio and measured by its pixels (grid line widths, cell sizes, the
// markers' shapes), and the pointer's cell against the cell drawn under it.
#include <QMouseEvent>
#include <cmath>
#include <map>
#include <set>

#include "EditorFixture.h"
#include "editor/toolbox/ToolPictures.h"
#include "editor/window/ToolbarPictures.h"
#include "view/DeviceScale.h"

namespace veldra::testing {
namespace {

struct Scale {
    double ratio;
    int zoom;
};

const Scale kScales[] = {{1, 1}, {1.25, 1}, {1.5, 1}, {1.75, 1}, {2, 1}, {1.25, 2}, {1.5, 3}, {1.75, 3}};

class DisplayScaleTest : public EditorTest {
protected:
    // The view as the window paints it on a display of ratio.
    QImage Render(double ratio) const {
        TPaintBox& box = *window->PaintBox;
        QImage image(DeviceSize(box.size(), ratio), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::magenta);
        box.render(&image);
        return image;
    }

    static bool Black(const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xffffff) == 0; }

    // The runs of black pixels along a row (or a column) that no marker
    // crosses: each run's start and width.
    static std::vector<std::pair<int, int>> BlackRuns(const QImage& image, int at, bool alongRow) {
        std::vector<std::pair<int, int>> runs;
        const int length = alongRow ? image.width() : image.height();
        for (int i = 0; i < length; ++i) {
            const auto black = [&](int k) { return alongRow ? Black(image, k, at) : Black(image, at, k); };
            if (!black(i)) continue;
            const int start = i;
            while (i < length && black(i)) ++i;
            runs.emplace_back(start, i - start);
        }
        return runs;
    }
};

TEST_F(DisplayScaleTest, GridLinesKeepOneWidthAndCellsOneSizeAtEveryScale) {
    TfrmMapEdit& w = StartLoaded();
    for (const Scale& s : kScales) {
        w.SetZoom(s.zoom);
        const QImage image = Render(s.ratio);
        const double factor = s.ratio * s.zoom;
        const int width = std::max(1, static_cast<int>(std::lround(factor)));
        // Between a marker's foot and the next grid line: only lines are black.
        const int between = static_cast<int>(std::floor((3 * 22 + 18.5) * factor));
        for (const bool alongRow : {true, false}) {
            const auto runs = BlackRuns(image, between, alongRow);
            ASSERT_EQ(runs.size(), 26u) << s.ratio << " x" << s.zoom << (alongRow ? " columns" : " rows");
            for (std::size_t k = 0; k < runs.size(); ++k) {
                EXPECT_EQ(runs[k].second, width) << s.ratio << " x" << s.zoom << " line " << k;
                if (k == 0) continue;
                const int pitch = runs[k].first - runs[k - 1].first;
                EXPECT_LE(std::abs(pitch - 22 * factor), 1.0) << s.ratio << " x" << s.zoom << " cell " << k - 1;
            }
        }
        EXPECT_EQ(image.size(), DeviceSize(w.PaintBox->size(), s.ratio)) << "device pixels";
    }
}

TEST_F(DisplayScaleTest, EveryMarkerHasOneShapeAtTheDisplaysResolution) {
    TfrmMapEdit& w = StartLoaded();  // crosses west of column 7, stars east of 17
    for (const Scale& s : kScales) {
        w.SetZoom(s.zoom);
        const QImage image = Render(s.ratio);
        const double factor = s.ratio * s.zoom;
        // A cross's black pixels, seen from its square's corner: the same in
        // every cell, whatever the cell's place falls on between device pixels.
        std::set<std::vector<int>> shapes;
        std::size_t black = 0;
        for (int column = 0; column < 7; ++column) {
            const int left = DeviceEdge(column * 22 + 5, factor);
            const int top = DeviceEdge(4 * 22 + 5, factor);
            std::vector<int> shape;
            for (int y = 0; y < DeviceEdge(11, factor); ++y)
                for (int x = 0; x < DeviceEdge(11, factor); ++x)
                    if (Black(image, left + x, top + y)) shape.push_back(y * 1000 + x);
            black = shape.size();
            shapes.insert(std::move(shape));
        }
        EXPECT_EQ(shapes.size(), 1u) << s.ratio << " x" << s.zoom << ": the cross drawn alike in every cell";
        // The cross's 56 black pixels at 1x over the display's larger area;
        // at a fractional ratio its edges are partly black.
        const double area = 56 * factor * factor;
        EXPECT_GE(static_cast<double>(black), area * 0.5) << s.ratio << " x" << s.zoom;
        EXPECT_LE(static_cast<double>(black), area * 1.01) << s.ratio << " x" << s.zoom;
        if (WholeFactor(s.ratio)) continue;
        // At a fractional ratio its edges are smooth: colours between the
        // picture's four, not blocks of them.
        std::set<QRgb> colours;
        const int left = DeviceEdge(2 * 22 + 5, factor), top = DeviceEdge(20 * 22 + 5, factor);  // a star
        for (int y = 0; y < DeviceEdge(11, factor); ++y)
            for (int x = 0; x < DeviceEdge(11, factor); ++x) colours.insert(image.pixel(left + x, top + y));
        EXPECT_GT(colours.size(), 12u) << s.ratio << " x" << s.zoom;
    }
}

TEST_F(DisplayScaleTest, APointerLandsInTheCellDrawnUnderIt) {
    TfrmMapEdit& w = StartLoaded();
    TPaintBox& box = *w.PaintBox;
    std::vector<QPoint> seen;
    const auto move = box.OnMouseMove;
    box.OnMouseMove = [&](Qt::MouseButtons b, Qt::KeyboardModifiers m, int x, int y) {
        seen.emplace_back(x, y);
        move(b, m, x, y);
    };
    for (const Scale& s : kScales) {
        w.SetZoom(s.zoom);
        const QImage image = Render(s.ratio);  // the view now counts in this ratio
        const int between = static_cast<int>(std::floor((3 * 22 + 18.5) * s.ratio * s.zoom));
        const auto lines = BlackRuns(image, between, true);
        ASSERT_EQ(lines.size(), 26u);
        for (std::size_t k = 1; k + 1 < lines.size(); k += 3) {
            // The last device pixel of cell k - 1 and the first of cell k (its line).
            for (const int x : {lines[k].first - 1, lines[k].first}) {
                const QPointF at((x + 0.5) / s.ratio, (between + 0.5) / s.ratio);
                QMouseEvent event(QEvent::MouseMove, at, box.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                                  Qt::NoModifier);
                seen.clear();
                QApplication::sendEvent(&box, &event);
                ASSERT_EQ(seen.size(), 1u);
                const int drawn = x < lines[k].first ? static_cast<int>(k) - 1 : static_cast<int>(k);
                EXPECT_EQ(seen[0].x() / 22, drawn) << s.ratio << " x" << s.zoom << " device pixel " << x;
                EXPECT_EQ(seen[0].y() / 22, 3) << s.ratio << " x" << s.zoom;
            }
        }
        // A click paints the cell under the pointer: the first pixel inside
        // cell (9, 12), the neutral band, after its grid lines.
        const double factor = s.ratio * s.zoom;
        const int width = std::max(1, static_cast<int>(std::lround(factor)));
        const QPointF at((DeviceEdge(9 * 22, factor) + width + 0.5) / s.ratio,
                         (DeviceEdge(12 * 22, factor) + width + 0.5) / s.ratio);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, box.mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&box, &event);
        }
        EXPECT_EQ(Entry(9, 12), "1") << s.ratio << " x" << s.zoom;
        EXPECT_EQ(Entry(8, 12), "2") << s.ratio << " x" << s.zoom;
        EXPECT_EQ(Entry(9, 11), "2") << s.ratio << " x" << s.zoom;
        Entry(9, 12) = "2";
    }
}

TEST(ToolbarPicturesAtScale, DrawnAtEachDisplaysResolution) {
    for (const double ratio : kDisplayRatios) {
        const QImage german = ToolbarPictureAt(kPictureGerman, ratio);
        EXPECT_EQ(german.size(),
                  QSize(static_cast<int>(std::lround(22 * ratio)), static_cast<int>(std::lround(16 * ratio))))
            << ratio;
        EXPECT_EQ(german.devicePixelRatio(), ratio);
        if (ratio == 1) {
            EXPECT_EQ(german, ToolbarPicture(kPictureGerman));
        }
        // The cross's black bars, 14 pixels across and 12 down at 1x, as
        // long at the display's resolution: drawn for it, not enlarged by a
        // rounded factor.
        const auto blackRun = [&](bool across) {
            int longest = 0, run = 0;
            const int length = across ? german.width() : german.height();
            for (int i = 0; i < length; ++i) {
                const QRgb p = across ? german.pixel(i, static_cast<int>(8 * ratio))
                                      : german.pixel(static_cast<int>(11 * ratio), i);
                run = qAlpha(p) == 255 && (p & 0xffffff) == 0 ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            return longest;
        };
        EXPECT_NEAR(blackRun(true), 14 * ratio, 1.0) << ratio;
        EXPECT_NEAR(blackRun(false), 12 * ratio, 1.0) << ratio;
        // The rectangle tool's black frame: 13 x 11 at 1x.
        const QImage rectangle = ToolPictureAt(RectanglePicture, ratio);
        EXPECT_EQ(rectangle.size(), german.size()) << ratio;
        if (ratio == 1) {
            EXPECT_EQ(rectangle, RectanglePicture());
        }
        int frameRow = 0;  // the frame's top edge: the blackest row of the upper half
        for (int y = 0; y < rectangle.height() / 2; ++y) {
            int black = 0;
            for (int x = 0; x < rectangle.width(); ++x)
                black += (rectangle.pixel(x, y) & 0xffffff) == 0 && qAlpha(rectangle.pixel(x, y)) > 128;
            frameRow = std::max(frameRow, black);
        }
        EXPECT_NEAR(frameRow, 14 * ratio, 2.0) << ratio;
        EXPECT_EQ(ToolIcon(RectanglePicture)
                      .pixmap(QSize(22, 16), ratio)
                      .toImage()
                      .convertToFormat(QImage::Format_ARGB32),
                  rectangle.convertToFormat(QImage::Format_ARGB32))
            << ratio;
        const QPixmap shown = ToolbarIcon(kPictureGerman).pixmap(QSize(22, 16), ratio);
        EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_ARGB32),
                  german.convertToFormat(QImage::Format_ARGB32))
            << ratio << ": the icon's picture for the ratio";
    }
}

}  // namespace
}  // namespace veldra::testing
