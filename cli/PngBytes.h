// A picture as the bytes of a PNG file.
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace veldra::cli {

// The image as a PNG file's bytes; empty when it cannot be encoded.
std::vector<std::uint8_t> PngBytes(const QImage& image);

}  // namespace veldra::cli
