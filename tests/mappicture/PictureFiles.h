// Small picture files made by the tests: TGA files as the converter writes
// them and ".ovm" overview pictures.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "TempDir.h"

namespace veldra::testing {

struct Bgr {
    std::uint8_t b, g, r;
    bool operator==(const Bgr& o) const { return b == o.b && g == o.g && r == o.r; }
};

inline constexpr Bgr kRed{0, 0, 255}, kBlue{255, 0, 0}, kGreen{0, 255, 0}, kWhite{255, 255, 255},
    kBlack{0, 0, 0};

// A 24-bit uncompressed TGA; pixel(x, y) with y counted from the top.
inline std::vector<std::uint8_t> TgaBytes(int w, int h, const std::function<Bgr(int, int)>& pixel) {
    std::vector<std::uint8_t> bytes(18, 0);
    bytes[2] = 2;
    bytes[12] = static_cast<std::uint8_t>(w), bytes[13] = static_cast<std::uint8_t>(w >> 8);
    bytes[14] = static_cast<std::uint8_t>(h), bytes[15] = static_cast<std::uint8_t>(h >> 8);
    bytes[16] = 24;
    for (int row = h - 1; row >= 0; --row)  // bottom row first
        for (int x = 0; x < w; ++x) {
            const Bgr p = pixel(x, row);
            bytes.insert(bytes.end(), {p.b, p.g, p.r});
        }
    return bytes;
}

// An overview picture of 16-bit words, word(x, y) with y from the top.
inline std::vector<std::uint8_t> OvmBytes(int w, int h,
                                          const std::function<std::uint16_t(int, int)>& word) {
    std::vector<std::uint8_t> bytes(16, 0);
    for (int i = 0; i < 4; ++i) {
        bytes[8 + i] = static_cast<std::uint8_t>(w >> (8 * i));
        bytes[12 + i] = static_cast<std::uint8_t>(h >> (8 * i));
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint16_t v = word(x, y);
            bytes.push_back(static_cast<std::uint8_t>(v));
            bytes.push_back(static_cast<std::uint8_t>(v >> 8));
        }
    return bytes;
}

}  // namespace veldra::testing
