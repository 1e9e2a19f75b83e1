/*
 * Turns a cell's byte into its colour and back, the two functions being exact inverses. The three
 * sides are matched first; other values are treated as a three-digit number in base 7, red being
 * the lowest digit.
 */
#include "deploy/ZonePalette.h"

#include "deploy/DeployCells.h"

namespace veldra {

namespace {

constexpr ZoneColour kRussianColour{255, 0, 0};
constexpr ZoneColour kGermanColour{0, 0, 255};
constexpr ZoneColour kNeutralColour{255, 255, 255};
constexpr int kStep = 40;   // between two shades of a channel
constexpr int kShades = 7;  // 0 to 240: none is 255, so no shade is a side's colour
constexpr int kFirstOther = 3;

}  // namespace

ZoneColour ZoneColourOf(std::uint8_t value) {
    switch (value) {
    case kRussian: return kRussianColour;
    case kGerman: return kGermanColour;
    case kNeutral: return kNeutralColour;
    default: break;
    }
    // Value 100 gives k = 97, digits 6, 6 and 1, so the colour is (240, 240, 40). k is at most
    // 252, which keeps the blue digit at 5 or less.
    const int k = value - kFirstOther;
    return ZoneColour{static_cast<std::uint8_t>(kStep * (k % kShades)),
                      static_cast<std::uint8_t>(kStep * (k / kShades % kShades)),
                      static_cast<std::uint8_t>(kStep * (k / (kShades * kShades)))};
}

std::optional<std::uint8_t> ZoneValueOf(ZoneColour colour) {
    if (colour == kRussianColour) return static_cast<std::uint8_t>(kRussian);
    if (colour == kGermanColour) return static_cast<std::uint8_t>(kGerman);
    if (colour == kNeutralColour) return static_cast<std::uint8_t>(kNeutral);
    const auto shade = [](std::uint8_t channel) {
        return channel % kStep == 0 && channel / kStep < kShades ? channel / kStep : -1;
    };
    const int r = shade(colour.red), g = shade(colour.green), b = shade(colour.blue);
    if (r < 0 || g < 0 || b < 0) return std::nullopt;
    const int value = kFirstOther + r + kShades * g + kShades * kShades * b;
    // Seven shades in three channels make more colours than there are bytes: (240, 240, 240) gives
    // 345, which the cast would wrap to 89.
    if (value > 255) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

}  // namespace veldra
