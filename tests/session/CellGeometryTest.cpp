// The picture and view sizes every program derives from the cell pitch: the
// converter makes the overview the picture's size, the window and the
// browser size themselves by the view's.
#include "session/CellGeometry.h"

#include <gtest/gtest.h>

namespace veldra {
namespace {

TEST(CellGeometry, PictureHoldsTheCellsAndTheClosingLineAndTheViewOnePixelMore) {
    struct Case {
        int columns, rows;
        PixelSize picture, view;
    };
    const Case cases[] = {
        {0, 0, {1, 1}, {2, 2}},                                             // no cells: the closing lines alone
        {1, 1, {23, 23}, {24, 24}},       {10, 8, {221, 177}, {222, 178}},  // the sample's Hamlet
        {25, 25, {551, 551}, {552, 552}},                                   // the whole grid
        {25, 3, {551, 67}, {552, 68}},                                      // width and height apart
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MapPictureSize(c.columns, c.rows), c.picture) << c.columns << " x " << c.rows;
        EXPECT_EQ(MapViewSize(c.columns, c.rows), c.view) << c.columns << " x " << c.rows;
    }
    static_assert(MapPictureSize(2, 1) == PixelSize{45, 23}, "usable in constant expressions");
}

}  // namespace
}  // namespace veldra
