// The TGA loader: the converter's 24-bit TGA stretched into the map picture.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "mappicture/MapConv_.h"
#include "platform/FileSystem.h"

namespace veldra {

namespace {

constexpr std::size_t kHeaderSize = 18;  // no identification field, no colour map
constexpr std::uint8_t kWhite = 0xFF;

// Nearest source index for each of count target indices over a source of
// size: the source pixel whose centre lies nearest the target pixel's centre.
std::vector<std::size_t> NearestMap(std::size_t count, std::size_t size) {
    std::vector<std::size_t> map(count);
    for (std::size_t t = 0; t < count; ++t)
        map[t] = static_cast<std::size_t>((2 * static_cast<std::uint64_t>(t) + 1) * size /
                                          (2 * static_cast<std::uint64_t>(count)));
    return map;
}

// Stretches the w x h rows (bottom row first) onto the picture's rectangle
// (1, 1)-(width, height), right and bottom exclusive.
void Stretch(const std::uint8_t* rows, std::size_t w, std::size_t h, MapPicture& picture) {
    const std::size_t W = static_cast<std::size_t>(picture.width);
    const std::size_t targetW = W - 1, targetH = static_cast<std::size_t>(picture.height) - 1;
    if (targetW == 0 || targetH == 0) return;
    const std::size_t rowBytes = w * 3;
    std::vector<std::size_t> sourceX = NearestMap(targetW, w);
    for (std::size_t& x : sourceX) x *= 3;
    const std::vector<std::size_t> sourceY = NearestMap(targetH, h);
    for (std::size_t ty = 0; ty < targetH; ++ty) {
        std::uint8_t* target = &picture.bgr[((ty + 1) * W + 1) * 3];
        if (ty > 0 && sourceY[ty] == sourceY[ty - 1]) {
            std::memcpy(target, target - W * 3, targetW * 3);
            continue;
        }
        const std::uint8_t* row = rows + (h - 1 - sourceY[ty]) * rowBytes;
        if (targetW == w) {
            std::memcpy(target, row, rowBytes);
            continue;
        }
        for (std::size_t tx = 0; tx < targetW; ++tx, target += 3) {
            const std::uint8_t* source = row + sourceX[tx];
            target[0] = source[0];
            target[1] = source[1];
            target[2] = source[2];
        }
    }
}

// Gives the picture its new size. A resized picture keeps its pixels where
// the old and new sizes overlap and is white elsewhere; inside the target
// rectangle the stretch covers everything, so only row 0 and column 0 can
// show what is kept.
void Resize(MapPicture& picture, int width, int height, std::size_t bytes) {
    if (picture.width == width && picture.height == height && picture.bgr.size() == bytes)
        return;  // kept whole: the stretch overwrites the rest
    std::vector<std::uint8_t> next(bytes, kWhite);
    const std::size_t W = static_cast<std::size_t>(width);
    const std::size_t oldW = static_cast<std::size_t>(std::max(picture.width, 0));
    const std::size_t oldH = static_cast<std::size_t>(std::max(picture.height, 0));
    if (oldW > 0 && oldH > 0 && picture.bgr.size() == oldW * oldH * 3) {
        std::memcpy(next.data(), picture.bgr.data(), std::min(oldW, W) * 3);
        for (std::size_t y = 1; y < std::min<std::size_t>(oldH, height); ++y)
            std::memcpy(&next[y * W * 3], &picture.bgr[y * oldW * 3], 3);
    }
    picture.width = width;
    picture.height = height;
    picture.bgr.swap(next);
}

bool Load(MapPicture& picture, const std::string& fileName, int width, int height) {
    std::vector<std::uint8_t> file;
    if (!fs::ReadWholeFile(fileName, file) || file.size() < kHeaderSize) return false;
    const std::size_t w = file[12] | (file[13] << 8);
    const std::size_t h = file[14] | (file[15] << 8);
    // The converter never writes an empty picture; one cannot be stretched.
    if (w == 0 || h == 0) return false;
    if (static_cast<std::uint64_t>(w) * 3 * h > file.size() - kHeaderSize) return false;

    if (width <= 0 || height <= 0) return false;
    const std::uint64_t bytes = static_cast<std::uint64_t>(width) * height * 3;
    if (bytes > static_cast<std::uint64_t>(std::numeric_limits<std::ptrdiff_t>::max()))
        return false;

    // Nothing can fail from here on but the allocation in Resize, which
    // leaves the picture as it was.
    Resize(picture, width, height, static_cast<std::size_t>(bytes));
    Stretch(file.data() + kHeaderSize, w, h, picture);
    return true;
}

}  // namespace

bool LoadTgaPicture(Ui& ui, MapPicture& picture, const std::string& fileName, int width,
                    int height) {
    bool loaded = false;
    try {
        loaded = Load(picture, fileName, width, height);
    } catch (...) {  // a picture too large for memory fails like any other load
        loaded = false;
    }
    if (!loaded) ui.ShowMessage(ui.Translate("MapPicture", "Error in Tga loading process"));
    return loaded;
}

}  // namespace veldra
