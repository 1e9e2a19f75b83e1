// The fixed palette of a deployment drawn as a picture, one pixel per cell:
// every byte value has a colour of its own, so that zones painted in any
// image editor read back exactly.
//
//   Russian (0)   #FF0000  red
//   German (1)    #0000FF  blue
//   neutral (2)   #FFFFFF  white
//   any other value v (3 to 255): with k = v - 3, red 40 * (k % 7),
//   green 40 * (k / 7 % 7), blue 40 * (k / 49): shades from #000000 (3)
//   to #0028C8 (255), each channel a multiple of 40 up to 240, so that none
//   is one of the three above.
#pragma once

#include <cstdint>
#include <optional>

namespace veldra {

struct ZoneColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(ZoneColour a, ZoneColour b) {
        return a.red == b.red && a.green == b.green && a.blue == b.blue;
    }
};

ZoneColour ZoneColourOf(std::uint8_t value);

// The value whose colour this is; nothing for a colour outside the palette.
std::optional<std::uint8_t> ZoneValueOf(ZoneColour colour);

}  // namespace veldra
