// The zone palette: every byte value its own colour, read back exactly, and
// a colour outside it refused.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "deploy/DeployCells.h"
#include "deploy/ZonePalette.h"

namespace veldra {
namespace {

TEST(ZonePalette, EveryValueHasAColourOfItsOwnThatReadsBack) {
    std::set<std::tuple<int, int, int>> seen;
    for (int value = 0; value < 256; ++value) {
        const ZoneColour colour = ZoneColourOf(static_cast<std::uint8_t>(value));
        EXPECT_TRUE(seen.insert({colour.red, colour.green, colour.blue}).second) << value;
        const std::optional<std::uint8_t> back = ZoneValueOf(colour);
        ASSERT_TRUE(back.has_value()) << value;
        EXPECT_EQ(*back, value);
    }
}

TEST(ZonePalette, TheSidesHaveTheDocumentedColours) {
    EXPECT_EQ(ZoneColourOf(kRussian), (ZoneColour{255, 0, 0}));
    EXPECT_EQ(ZoneColourOf(kGerman), (ZoneColour{0, 0, 255}));
    EXPECT_EQ(ZoneColourOf(kNeutral), (ZoneColour{255, 255, 255}));
    EXPECT_EQ(ZoneColourOf(3), (ZoneColour{0, 0, 0}));
    EXPECT_EQ(ZoneColourOf(255), (ZoneColour{0, 40, 200}));
}

TEST(ZonePalette, ColoursOutsideThePaletteAreRefused) {
    const ZoneColour outside[] = {
        {1, 0, 0},        // not a multiple of the step
        {255, 0, 255},    // a side's channel mixed with another
        {0, 80, 240},     // the shades past value 255
        {240, 240, 240},  // the same
        {254, 254, 254},  // near white
    };
    for (const ZoneColour& colour : outside)
        EXPECT_FALSE(ZoneValueOf(colour).has_value())
            << int(colour.red) << "," << int(colour.green) << "," << int(colour.blue);
}

}  // namespace
}  // namespace veldra
