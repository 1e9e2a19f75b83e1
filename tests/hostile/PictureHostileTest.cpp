// The editor's TGA loader on files whose header lies about their size, and
// on calls it cannot serve: one message, false, and the map picture and the
// file exactly as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeUi.h"
#include "Hostile.h"
#include "mappicture/MapConv_.h"

namespace veldra::hostile {
namespace {

using testing::TempDir;
using testing::WriteBytes;

// The test looks at directory first, then missing, and writes file when both are false, so an
// empty file and no file stay different cases.
struct PictureCase {
    const char* what;
    Bytes file;  // written at the path unless missing
    bool missing;
    bool directory;
    int width, height;  // the map picture asked for
};

// The cuts count on an 18-byte header and 3 bytes a pixel: a row of 3 pixels is 9 bytes, so size -
// 9 drops one whole row. A cut at 13 keeps only the low byte of the width, which TGA stores at
// offsets 12 and 13. A 65535-pixel row needs 196605 bytes; its case passes 196604. The last two
// cases keep the file sound and ask for an impossible size.
std::vector<PictureCase> PictureCases() {
    const Bytes good = Tga(3, 2);
    return {
        {"no file", {}, true, false, 67, 45},
        {"a directory", {}, false, true, 67, 45},
        {"an empty file", {}, false, false, 67, 45},
        {"cut inside the header", Cut(good, 17), false, false, 67, 45},
        {"cut inside the width", Cut(good, 13), false, false, 67, 45},
        {"a header alone", Cut(good, 18), false, false, 67, 45},
        {"one byte short of the last row", Cut(good, good.size() - 1), false, false, 67, 45},
        {"one row short", Cut(good, good.size() - 9), false, false, 67, 45},
        {"width 0", Tga(0, 2, 64), false, false, 67, 45},
        {"height 0", Tga(3, 0, 64), false, false, 67, 45},
        {"claims 65535 x 65535", Tga(65535, 65535, 300), false, false, 67, 45},
        {"claims a 65535-pixel row", Tga(65535, 1, 65535 * 3 - 1), false, false, 67, 45},
        {"a sound file into a width of 0", good, false, false, 0, 45},
        {"a sound file into a negative height", good, false, false, 67, -23},
    };
}

class TgaLoaderHostile : public ::testing::TestWithParam<PictureCase> {};

TEST_P(TgaLoaderHostile, FailsWithOneMessageAndChangesNothing) {
    const PictureCase& c = GetParam();
    TempDir dir;
    const std::string path = dir.file("Kursk.tga");
    if (c.directory)
        stdfs::create_directory(path);
    else if (!c.missing)
        WriteBytes(path, c.file);
    // Taken once the case is set up, so that whatever was put at the path belongs to the state to
    // keep.
    const Tree before = Picture(dir.path());

    MapPicture picture;
    picture.width = 5;
    picture.height = 4;
    // 60 bytes of one value, in a size no case asks for, so that a partial load shows.
    picture.bgr.assign(5 * 4 * 3, 77);
    const MapPicture old = picture;
    testing::FakeUi ui;
    EXPECT_FALSE(LoadTgaPicture(ui, picture, path, c.width, c.height));
    // Comparing the whole list makes a second message fail as surely as none.
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Error in Tga loading process"});
    EXPECT_EQ(picture.width, old.width);
    EXPECT_EQ(picture.height, old.height);
    EXPECT_EQ(picture.bgr, old.bgr);
    EXPECT_EQ(Picture(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Hostile, TgaLoaderHostile, ::testing::ValuesIn(PictureCases()),
                         [](const auto& info) { return CaseName(info.param.what); });

}  // namespace
}  // namespace veldra::hostile
