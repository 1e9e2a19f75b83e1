// The TGA loader: the converter's 24-bit TGA stretched into the map picture.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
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

// The pixels the stretch shows, read from the file: of a picture that is
// reduced, only the rows it samples, each cut down to the sampled columns.
// A 4096 x 4096 overview stretched onto a 25 x 25 map reads 550 of its
// 4096 rows and keeps 550 x 550 of their pixels.
struct Samples {
    std::size_t width = 0;             // pixels per sampled row
    std::vector<std::size_t> rowOf;    // for each target row, its sampled row
    std::vector<std::uint8_t> pixels;  // the sampled rows in file order, bottom row first
};

// Reads into samples the pixels that a stretch of the file's w x h picture
// (pixel rows at kHeaderSize, bottom row first) onto targetW x targetH shows.
bool ReadSamples(std::istream& file, std::size_t w, std::size_t h, std::size_t targetW, std::size_t targetH,
                 Samples& samples) {
    if (targetW == 0 || targetH == 0) return true;  // a picture 1 pixel wide or high shows none
    // The file rows to read, bottom first; target rows, top first, come
    // from them in reverse.
    const std::vector<std::size_t> sourceY = NearestMap(targetH, h);  // never decreasing
    std::vector<std::size_t> fileRows;
    for (std::size_t ty = targetH; ty-- > 0;)
        if (fileRows.empty() || fileRows.back() != h - 1 - sourceY[ty]) fileRows.push_back(h - 1 - sourceY[ty]);
    samples.rowOf.resize(targetH);
    for (std::size_t ty = 0, sampled = fileRows.size(); ty < targetH; ++ty) {
        if (ty == 0 || sourceY[ty] != sourceY[ty - 1]) --sampled;
        samples.rowOf[ty] = sampled;
    }

    const std::size_t rowBytes = w * 3, sampledBytes = targetW * 3;
    const bool wholeRows = targetW == w;  // the columns map one to one
    const std::vector<std::size_t> sourceX = NearestMap(targetW, w);
    samples.width = targetW;
    samples.pixels.resize(fileRows.size() * sampledBytes);
    std::vector<std::uint8_t> row(wholeRows ? 0 : rowBytes);
    // A run of adjacent rows is one seek, and of whole rows one read.
    for (std::size_t first = 0, last = 0; first < fileRows.size(); first = last) {
        for (last = first + 1; last < fileRows.size() && fileRows[last] == fileRows[last - 1] + 1;) ++last;
        file.seekg(static_cast<std::streamoff>(kHeaderSize + fileRows[first] * rowBytes));
        std::uint8_t* sampled = &samples.pixels[first * sampledBytes];
        if (wholeRows) {
            if (!file.read(reinterpret_cast<char*>(sampled),
                           static_cast<std::streamsize>((last - first) * rowBytes)))
                return false;
            continue;
        }
        for (std::size_t i = first; i < last; ++i) {
            if (!file.read(reinterpret_cast<char*>(row.data()), static_cast<std::streamsize>(rowBytes)))
                return false;
            for (std::size_t tx = 0; tx < targetW; ++tx, sampled += 3) {
                const std::uint8_t* source = &row[sourceX[tx] * 3];
                sampled[0] = source[0];
                sampled[1] = source[1];
                sampled[2] = source[2];
            }
        }
    }
    return true;
}

// Puts the samples onto the picture's rectangle (1, 1)-(width, height),
// right and bottom exclusive.
void Stretch(const Samples& samples, MapPicture& picture) {
    const std::size_t W = static_cast<std::size_t>(picture.width);
    const std::size_t bytes = samples.width * 3;
    for (std::size_t ty = 0; ty < samples.rowOf.size(); ++ty)
        std::memcpy(&picture.bgr[((ty + 1) * W + 1) * 3], &samples.pixels[samples.rowOf[ty] * bytes], bytes);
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
    // Only a regular file: opening a named pipe would wait for a writer.
    if (fs::KindOf(fileName) != fs::FileKind::Regular) return false;
    std::ifstream file(fileName, std::ios::binary);
    std::uint8_t header[kHeaderSize];
    if (!file || !file.seekg(0, std::ios::end)) return false;
    const std::streamoff size = file.tellg();
    if (size < static_cast<std::streamoff>(kHeaderSize) || !file.seekg(0) ||
        !file.read(reinterpret_cast<char*>(header), kHeaderSize))
        return false;
    const std::size_t w = header[12] | (header[13] << 8);
    const std::size_t h = header[14] | (header[15] << 8);
    // The converter never writes an empty picture; one cannot be stretched.
    if (w == 0 || h == 0) return false;
    if (static_cast<std::uint64_t>(w) * 3 * h > static_cast<std::uint64_t>(size) - kHeaderSize) return false;

    if (width <= 0 || height <= 0) return false;
    const std::uint64_t bytes = static_cast<std::uint64_t>(width) * height * 3;
    if (bytes > static_cast<std::uint64_t>(std::numeric_limits<std::ptrdiff_t>::max())) return false;

    Samples samples;
    if (!ReadSamples(file, w, h, static_cast<std::size_t>(width) - 1, static_cast<std::size_t>(height) - 1,
                     samples))
        return false;
    // Nothing can fail from here on but the allocation in Resize, which
    // leaves the picture as it was.
    Resize(picture, width, height, static_cast<std::size_t>(bytes));
    Stretch(samples, picture);
    return true;
}

}  // namespace

bool LoadTgaPicture(Ui& ui, MapPicture& picture, const std::string& fileName, int width, int height) {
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
