// The TGA loader: orientation, nearest-pixel stretch into (1, 1)-(W, H),
// the white top row and left column, and refusal of broken files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeUi.h"
#include "PictureFiles.h"
#include "TempDir.h"
#include "mappicture/MapConv_.h"

namespace veldra {
namespace {

using namespace veldra::testing;

// Each test writes small TGA files into a temporary folder, loads them through the fixture and
// reads the resulting MapPicture back pixel by pixel. Several images encode their own coordinates
// as colours, so a loaded pixel tells which source pixel it was taken from. The picture and the
// message list live in the fixture and last from one load to the next within a test, which the
// reload and failure tests depend on. This string is the one message a failed load must report.
const std::string kError = "Error in Tga loading process";

Bgr At(const MapPicture& p, int x, int y) {
    const std::uint8_t* q = p.Pixel(x, y);
    return {q[0], q[1], q[2]};
}

void ExpectWhiteEdges(const MapPicture& p) {
    for (int x = 0; x < p.width; ++x) ASSERT_EQ(At(p, x, 0), kWhite) << "x " << x;
    for (int y = 0; y < p.height; ++y) ASSERT_EQ(At(p, 0, y), kWhite) << "y " << y;
}

// Source coordinates carried in the colour: x in blue and green, y in red.
Bgr Coded(int x, int y) {
    // x needs two bytes because widths go beyond 255: 4000 becomes blue 160 and green 15. y has
    // one byte, so rows stay distinct only up to a height of 256.
    return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(x >> 8), static_cast<std::uint8_t>(y)};
}

class TgaLoad : public ::testing::Test {
protected:
    TempDir dir;
    FakeUi ui;
    MapPicture picture;

    // Calls with the same name share one path, so a test that needs several files side by side
    // must pass different names.
    std::string Write(const std::vector<std::uint8_t>& bytes, const std::string& name = "m.tga") {
        WriteBytes(dir.file(name), bytes);
        return dir.file(name);
    }
    bool Load(const std::string& path, int w, int h) { return LoadTgaPicture(ui, picture, path, w, h); }
};

TEST_F(TgaLoad, FirstFileRowIsTheBottomRow) {
    // 3 x 2: the row at byte 18 red, the next blue; bytes behind the rows are ignored.
    std::vector<std::uint8_t> bytes(18, 0);
    bytes[2] = 2, bytes[12] = 3, bytes[14] = 2, bytes[16] = 24;
    for (int i = 0; i < 3; ++i) bytes.insert(bytes.end(), {0, 0, 255});
    for (int i = 0; i < 3; ++i) bytes.insert(bytes.end(), {255, 0, 0});
    bytes.insert(bytes.end(), {1, 2, 3, 4});
    ASSERT_TRUE(Load(Write(bytes), 4, 3));  // target exactly 3 x 2
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_EQ(picture.width, 4);
    ASSERT_EQ(picture.height, 3);
    ASSERT_EQ(picture.bgr.size(), 4u * 3 * 3);
    for (int x = 1; x < 4; ++x) {
        // The second row in the file is the upper one, so blue lands in row 1, just below the
        // white edge, and red in row 2.
        EXPECT_EQ(At(picture, x, 1), kBlue);
        EXPECT_EQ(At(picture, x, 2), kRed);
    }
    ExpectWhiteEdges(picture);
}

TEST_F(TgaLoad, GridOfTenByFiveFillsTwentyTwoPixelsPerCell) {
    ASSERT_TRUE(Load(Write(TgaBytes(10, 5, Coded)), 221, 111));
    ASSERT_EQ(picture.width, 221);
    ASSERT_EQ(picture.height, 111);
    // Inside the edges the target is 220 x 110, so a source pixel covers 220 / 10 = 110 / 5 = 22
    // pixels each way; x = 23 gives (23 - 1) / 22 = 1, the second column.
    for (int y = 1; y <= 110; ++y)
        for (int x = 1; x <= 220; ++x)
            ASSERT_EQ(At(picture, x, y), Coded((x - 1) / 22, (y - 1) / 22)) << x << "," << y;
    ExpectWhiteEdges(picture);
}

TEST_F(TgaLoad, EnlargesAndReducesByNearestPixel) {
    struct Case {
        int w, h, W, H;
    };
    // The sizes enlarge, reduce, or do one on each axis, as 7 x 256 to 59 x 119 does; no height
    // exceeds what Coded can carry.
    for (const Case c : {Case{3, 2, 45, 23}, Case{300, 200, 221, 111}, Case{23, 7, 12, 9}, Case{550, 1, 551, 4},
                         Case{5, 5, 2, 2}, Case{4000, 256, 101, 34}, Case{7, 256, 60, 120}, Case{4, 6, 3, 4}}) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " -> " << c.W << "x" << c.H);
        ASSERT_TRUE(Load(Write(TgaBytes(c.w, c.h, Coded)), c.W, c.H));
        ASSERT_EQ(picture.width, c.W);
        ASSERT_EQ(picture.height, c.H);
        const int tw = c.W - 1, th = c.H - 1;
        std::vector<bool> columnSeen(c.w);
        for (int ty = 0; ty < th; ++ty) {
            int previous = -1;
            for (int tx = 0; tx < tw; ++tx) {
                const Bgr p = At(picture, tx + 1, ty + 1);
                const int sx = p.b | (p.g << 8), sy = p.r;
                // The nearest source pixel: the one that holds the target
                // pixel's centre, (tx + 1/2) * w / tw, so 5 x 5 -> 1 x 1 takes (2, 2)...
                ASSERT_EQ(sx, (2 * tx + 1) * c.w / (2 * tw)) << "tx " << tx;
                // Doubling both sides keeps the half pixel in whole numbers. For 2 rows stretched
                // to 22, ty = 10 gives 42 / 44 = 0 and ty = 11 gives 46 / 44 = 1.
                ASSERT_EQ(sy, (2 * ty + 1) * c.h / (2 * th)) << "ty " << ty;
                // ... in the source's order, and it is taken whole, not blended.
                ASSERT_GE(sx, previous);
                ASSERT_EQ(p, Coded(sx, sy));
                previous = sx;
                columnSeen[sx] = true;
            }
        }
        // Only a target at least as wide as the source has room for every column; when reducing,
        // some columns are necessarily passed over.
        if (tw >= c.w) {
            for (int x = 0; x < c.w; ++x) EXPECT_TRUE(columnSeen[x]) << "column " << x;
        }
        ExpectWhiteEdges(picture);
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TgaLoad, SecondLoadOfAnotherSizeRebuildsThePicture) {
    ASSERT_TRUE(Load(Write(TgaBytes(10, 5, [](int, int) { return kRed; })), 221, 111));
    MapPicture* const same = &picture;
    // Where the old and the new size overlap the picture keeps its pixels:
    // only the top row and left column can show it.
    std::uint8_t* corner = picture.bgr.data();
    corner[0] = corner[1] = corner[2] = 0;
    ASSERT_TRUE(Load(Write(TgaBytes(2, 1, [](int, int) { return kBlue; })), 45, 23));
    EXPECT_EQ(same, &picture);
    ASSERT_EQ(picture.width, 45);
    ASSERT_EQ(picture.height, 23);
    ASSERT_EQ(picture.bgr.size(), 45u * 23 * 3);
    EXPECT_EQ(At(picture, 0, 0), kBlack);
    // Both loops start at 1 because the corner keeps the black set above, which is also why
    // ExpectWhiteEdges cannot be used here.
    for (int x = 1; x < 45; ++x) EXPECT_EQ(At(picture, x, 0), kWhite);
    for (int y = 1; y < 23; ++y) EXPECT_EQ(At(picture, 0, y), kWhite);
    for (int y = 1; y < 23; ++y)
        for (int x = 1; x < 45; ++x) ASSERT_EQ(At(picture, x, y), kBlue) << x << "," << y;
}

TEST_F(TgaLoad, BrokenFileFailsAndLeavesThePictureAsItWas) {
    ASSERT_TRUE(Load(Write(TgaBytes(2, 2, Coded), "first.tga"), 5, 5));
    const MapPicture before = picture;

    std::vector<std::uint8_t> oneShort = TgaBytes(3, 2, Coded);
    // The full file is 18 + 3 * 2 * 3 = 36 bytes, so the last pixel now lacks one byte.
    oneShort.pop_back();
    std::vector<std::uint8_t> zeroWidth = TgaBytes(3, 2, Coded);
    zeroWidth[12] = 0;
    std::vector<std::uint8_t> zeroHeight = TgaBytes(3, 2, Coded);
    zeroHeight[14] = 0;
    std::vector<std::uint8_t> huge = TgaBytes(3, 2, Coded);
    // The header now claims 65535 x 65535 pixels, about 12.9 billion bytes at three per pixel,
    // which does not fit in 32 bits, while only 18 bytes of pixels follow.
    huge[12] = huge[13] = huge[14] = huge[15] = 0xFF;
    const std::vector<std::uint8_t> good = TgaBytes(3, 2, Coded);
    struct Case {
        const char* what;
        std::string path;
        int W, H;
    };
    // The initialisers run in order, so good.tga already exists when the last case names its path
    // without writing it, and only the height can make that load fail.
    const std::vector<Case> cases = {
        {"missing file", dir.file("none.tga"), 45, 45},
        {"directory", dir.path().string(), 45, 45},
        {"empty file", Write({}, "empty.tga"), 45, 45},
        {"short header", Write(std::vector<std::uint8_t>(good.begin(), good.begin() + 17), "h.tga"), 45, 45},
        {"one byte short", Write(oneShort, "short.tga"), 45, 45},
        {"width 0", Write(zeroWidth, "w0.tga"), 45, 45},
        {"height 0", Write(zeroHeight, "h0.tga"), 45, 45},
        {"size beyond the file", Write(huge, "huge.tga"), 45, 45},
        {"picture width 0", Write(good, "good.tga"), 0, 45},
        {"negative picture height", dir.file("good.tga"), 45, -3},
    };
    for (const Case& c : cases) {
        ui.messages.clear();
        EXPECT_FALSE(Load(c.path, c.W, c.H)) << c.what;
        EXPECT_EQ(ui.messages, std::vector<std::string>{kError}) << c.what;
        EXPECT_EQ(picture.width, before.width) << c.what;
        EXPECT_EQ(picture.height, before.height) << c.what;
        EXPECT_EQ(picture.bgr, before.bgr) << c.what;
    }
}

}  // namespace
}  // namespace veldra
