// The map picture: the bitmap the map view draws under the grid and from
// which it restores cells. 24 bits per pixel, blue, green, red, rows from
// the top with no padding.
#pragma once

#include <cstdint>
#include <vector>

namespace veldra {

struct MapPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bgr;  // width * height * 3 bytes

    bool Empty() const { return width <= 0 || height <= 0; }
    const std::uint8_t* Pixel(int x, int y) const {
        return bgr.data() + (static_cast<std::size_t>(y) * width + x) * 3;
    }
};

}  // namespace veldra
