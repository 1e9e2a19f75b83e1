// The editor's TGA loader with its stretch, on any file.
//
// The input is the TGA file itself. The loader never reads its bytes 0-11, so
// they choose the call: bytes 0-1 and 2-3 the picture's new width and height
// (negative and zero included), bytes 4-5 the size of the picture the load
// replaces and bytes 6-8 its colour.
#include <cstdint>
#include <string>
#include <vector>

#include "FakeUi.h"
#include "FuzzSupport.h"
#include "mappicture/MapConv_.h"

namespace {

using veldra::MapPicture;

constexpr int kLargestSide = 400;  // keeps one input within milliseconds

int Side(const std::uint8_t* data, std::size_t size, std::size_t at) {
    if (size < at + 2) return 0;
    const auto raw = static_cast<std::int16_t>(data[at] | data[at + 1] << 8);
    return raw % (kLargestSide + 1);
}

std::uint8_t Byte(const std::uint8_t* data, std::size_t size, std::size_t at) { return at < size ? data[at] : 0; }

MapPicture OldPicture(const std::uint8_t* data, std::size_t size) {
    MapPicture picture;
    picture.width = Byte(data, size, 4) % 64;
    picture.height = Byte(data, size, 5) % 64;
    if (picture.Empty()) return MapPicture();
    picture.bgr.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
    for (std::size_t i = 0; i < picture.bgr.size(); ++i) picture.bgr[i] = Byte(data, size, 6 + i % 3);
    return picture;
}

bool Same(const std::uint8_t* a, const std::uint8_t* b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }

const std::uint8_t kWhite[3] = {255, 255, 255};

// Row 0 and column 0 are never painted: they keep the old picture where it
// reached and are white elsewhere.
void CheckEdges(const MapPicture& picture, const MapPicture& old) {
    for (int x = 0; x < picture.width; ++x) {
        const std::uint8_t* expected = x < old.width && old.height > 0 ? old.Pixel(x, 0) : kWhite;
        FUZZ_CHECK(Same(picture.Pixel(x, 0), expected), "row 0 changed");
    }
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* expected = y < old.height && old.width > 0 ? old.Pixel(0, y) : kWhite;
        FUZZ_CHECK(Same(picture.Pixel(0, y), expected), "column 0 changed");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = veldra::fuzz::ScratchFile("picture.tga");
    veldra::fuzz::WriteFile(path, data, size);
    const int width = Side(data, size, 0);
    const int height = Side(data, size, 2);

    const MapPicture old = OldPicture(data, size);
    MapPicture picture = old;
    veldra::testing::FakeUi ui;
    const bool loaded = veldra::LoadTgaPicture(ui, picture, path, width, height);

    // A file holds a picture when it has its header and all h rows of w x 3 bytes.
    const std::size_t w = size >= 18 ? data[12] | data[13] << 8 : 0;
    const std::size_t h = size >= 18 ? data[14] | data[15] << 8 : 0;
    const bool sound = w > 0 && h > 0 && size - 18 >= w * h * 3;
    const bool usable = sound && width > 0 && height > 0;
    FUZZ_CHECK(loaded == usable, "the loader's verdict differs from the file's shape");

    if (!loaded) {
        FUZZ_CHECK(ui.messages == std::vector<std::string>{"Error in Tga loading process"},
                   "a failed load shows its one message");
        FUZZ_CHECK(picture.width == old.width && picture.height == old.height && picture.bgr == old.bgr,
                   "a failed load changed the picture");
        return 0;
    }
    FUZZ_CHECK(ui.messages.empty(), "a load that worked showed a message");
    FUZZ_CHECK(picture.width == width && picture.height == height &&
                   picture.bgr.size() == static_cast<std::size_t>(width) * height * 3,
               "the picture does not have the size asked for");
    CheckEdges(picture, old);

    // Enlarged (or kept), the stretch puts the file's corner pixels on the
    // target's corners; rows are stored bottom row first.
    const int targetW = width - 1, targetH = height - 1;
    const std::uint8_t* pixels = data + 18;
    if (targetW >= static_cast<int>(w) && targetH >= static_cast<int>(h)) {
        const std::uint8_t* topLeft = pixels + (h - 1) * w * 3;
        const std::uint8_t* bottomRight = pixels + (w - 1) * 3;
        FUZZ_CHECK(Same(picture.Pixel(1, 1), topLeft), "the top-left pixel of the map");
        FUZZ_CHECK(Same(picture.Pixel(width - 1, height - 1), bottomRight), "the bottom-right pixel of the map");
    }
    // Every pixel is the file's pixel whose centre lies nearest its own,
    // however few of the file's rows and columns that takes.
    for (int y = 1; y < height; ++y)
        for (int x = 1; x < width; ++x) {
            const std::size_t sx =
                (2 * static_cast<std::size_t>(x - 1) + 1) * w / (2 * static_cast<std::size_t>(targetW));
            const std::size_t sy =
                (2 * static_cast<std::size_t>(y - 1) + 1) * h / (2 * static_cast<std::size_t>(targetH));
            FUZZ_CHECK(Same(picture.Pixel(x, y), pixels + ((h - 1 - sy) * w + sx) * 3),
                       "a pixel is not its nearest");
        }
    return 0;
}
