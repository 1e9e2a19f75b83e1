// The view's zoom: pixel replication by whole factors, also of a part.
#include <gtest/gtest.h>

#include "view/ViewPainter.h"

namespace veldra {
namespace {

// Red grows with the column and green with the row, so a pixel taken from the wrong place shows up
// as another colour; in the sizes used here, at most 7 by 5, neither wraps past 255.
QImage Pattern(int width, int height, QImage::Format format = QImage::Format_RGB32) {
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 20, y * 30, (x * 7 + y * 13) % 256));
    return image;
}

TEST(ScaleView, EveryPixelBecomesAWholeBlock) {
    const QImage view = Pattern(7, 5);
    struct Case {
        int factor;
        QRect source;
    };
    // A null rectangle stands for the whole view. The last one reaches past the edge: of 9 by 9
    // from (5, 3) only 2 by 2 lie in the 7 by 5 view, so factor 2 gives 4 by 4.
    const Case cases[] = {{1, {}}, {2, {}}, {3, {}}, {4, {}}, {3, QRect(2, 1, 3, 4)}, {2, QRect(5, 3, 9, 9)}};
    for (const Case& c : cases) {
        const QRect source = c.source.isNull() ? view.rect() : c.source & view.rect();
        const QImage scaled = ScaleView(view, c.factor, c.source);
        ASSERT_EQ(scaled.size(), source.size() * c.factor) << c.factor;
        for (int y = 0; y < scaled.height(); ++y)
            for (int x = 0; x < scaled.width(); ++x)
                ASSERT_EQ(scaled.pixel(x, y),
                          view.pixel(source.left() + x / c.factor, source.top() + y / c.factor))
                    << "factor " << c.factor << " at " << x << ", " << y;
    }
}

TEST(ScaleView, TakesOtherFormatsAndRefusesWhatCannotBeScaled) {
    const QImage argb = Pattern(4, 4, QImage::Format_ARGB32);
    // With factor 2, pixel 7 falls in block 7 / 2 = 3, the last of 4.
    EXPECT_EQ(ScaleView(argb, 2).pixel(7, 7), argb.pixel(3, 3));
    EXPECT_TRUE(ScaleView(Pattern(4, 4), 0).isNull());
    EXPECT_TRUE(ScaleView(QImage(), 2).isNull());
    EXPECT_TRUE(ScaleView(Pattern(4, 4), 2, QRect(10, 10, 3, 3)).isNull()) << "a part wholly outside";
}

}  // namespace
}  // namespace veldra
