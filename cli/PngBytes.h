// A picture as the bytes of a PNG file.
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace veldra::cli {

// The PNG quality of a preview: the fastest compression (see PngBytes).
constexpr int kPreviewQuality = 80;

// The image as a PNG file's bytes, compressed for speed; empty when it
// cannot be encoded.
std::vector<std::uint8_t> PngBytes(const QImage& image);

}  // namespace veldra::cli
