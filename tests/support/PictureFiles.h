// Small picture files made by the tests: ".ovm" overview pictures and TGA
// files as the converter writes them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace veldra::testing {

struct Bgr {
    std::uint8_t b, g, r;
    bool operator==(const Bgr& o) const { return b == o.b && g == o.g && r == o.r; }
};

inline constexpr Bgr kRed{0, 0, 255}, kBlue{255, 0, 0}, kGreen{0, 255, 0}, kWhite{255, 255, 255}, kBlack{0, 0, 0};

inline void AppendLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The 16-byte head of an overview picture: 8 filler bytes (zeros where
// filler is shorter), then width and height as signed 32-bit little-endian.
inline std::vector<std::uint8_t> OvmHead(std::int32_t width, std::int32_t height,
                                         const std::vector<std::uint8_t>& filler = {}) {
    std::vector<std::uint8_t> out(8, 0);
    for (std::size_t i = 0; i < filler.size() && i < 8; ++i) out[i] = filler[i];
    AppendLe(out, static_cast<std::uint32_t>(width), 4);
    AppendLe(out, static_cast<std::uint32_t>(height), 4);
    return out;
}

// A whole overview picture: the head, then the 16-bit pixel words.
inline std::vector<std::uint8_t> OvmFile(std::int32_t width, std::int32_t height,
                                         const std::vector<std::uint16_t>& words,
                                         const std::vector<std::uint8_t>& filler = {}) {
    std::vector<std::uint8_t> out = OvmHead(width, height, filler);
    for (std::uint16_t word : words) AppendLe(out, word, 2);
    return out;
}

// The pixel words word(x, y) of a w x h picture, rows from the top.
inline std::vector<std::uint16_t> OvmWords(int w, int h, const std::function<std::uint16_t(int, int)>& word) {
    std::vector<std::uint16_t> words;
    if (w > 0 && h > 0) words.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) words.push_back(word(x, y));
    return words;
}

// An overview picture of 16-bit words, word(x, y) with y from the top.
inline std::vector<std::uint8_t> OvmBytes(int w, int h, const std::function<std::uint16_t(int, int)>& word) {
    return OvmFile(w, h, OvmWords(w, h, word));
}

// The 18-byte head of a 24-bit uncompressed TGA as the converter writes it.
inline std::vector<std::uint8_t> TgaHead(int w, int h) {
    std::vector<std::uint8_t> out = {0, 0, 2, 0, 0, 0, 0, 32, 0, 0, 0, 0};
    AppendLe(out, static_cast<std::uint32_t>(w), 2);
    AppendLe(out, static_cast<std::uint32_t>(h), 2);
    out.push_back(24);
    out.push_back(0);
    return out;
}

// A 24-bit uncompressed TGA; pixel(x, y) with y counted from the top.
inline std::vector<std::uint8_t> TgaBytes(int w, int h, const std::function<Bgr(int, int)>& pixel) {
    std::vector<std::uint8_t> bytes = TgaHead(w, h);
    for (int row = h - 1; row >= 0; --row)  // bottom row first
        for (int x = 0; x < w; ++x) {
            const Bgr p = pixel(x, row);
            bytes.insert(bytes.end(), {p.b, p.g, p.r});
        }
    return bytes;
}

}  // namespace veldra::testing
