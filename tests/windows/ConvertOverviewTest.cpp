// The conversion run end to end on Windows: the real Kv2Tga.exe started with
// CreateProcessA from a program directory whose path has blanks.
#include <gtest/gtest.h>

#include <array>

#include "FakeUi.h"
#include "PictureFiles.h"
#include "TempDir.h"
#include "WindowsTestSupport.h"
#include "mappicture/MapConv_.h"
#include "mappicture/MapFiles.h"
#include "platform/FileSystem.h"

namespace veldra {
namespace {

// An overview picture: 16 header bytes and the pixel words, rows from the top.
std::vector<std::uint8_t> Ovm(int width, int height, const std::vector<std::uint16_t>& words) {
    return testing::OvmFile(width, height, words);
}

// Quadrant colours whose words hold the bytes that text-mode file access
// alters on Windows (CR, LF, and the end-of-file mark 0x1A), in a picture
// 10 wide (LF) and 26 high (0x1A) so that the TGA header holds them too.
constexpr int kWidth = 10, kHeight = 26;
constexpr std::uint16_t kTopLeft = 0x0A0D, kTopRight = 0x1A1A, kBottomLeft = 0x0D0A, kBottomRight = 0x7C1F;
using Bgr = std::array<int, 3>;
// The same colours as the converter writes them: each 5-bit channel c as (c << 3) | (c >> 2).
const Bgr kTopLeftBgr{107, 132, 16}, kTopRightBgr{214, 132, 49}, kBottomLeftBgr{82, 66, 24},
    kBottomRightBgr{255, 0, 255};

std::vector<std::uint16_t> QuadrantWords() {
    std::vector<std::uint16_t> words;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            words.push_back(y < kHeight / 2 ? (x < kWidth / 2 ? kTopLeft : kTopRight)
                                            : (x < kWidth / 2 ? kBottomLeft : kBottomRight));
    return words;
}

Bgr PixelAt(const MapPicture& picture, int x, int y) {
    const std::uint8_t* p = picture.Pixel(x, y);
    return {p[0], p[1], p[2]};
}

class ConvertOverviewWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        programDir = temp.file("Veldra Program");
        mapDir = temp.file("Game Files") + "\\Maps\\";
        for (const std::string& dir :
             {programDir, programDir + "\\Exe", programDir + "\\Temp", temp.file("Game Files"), mapDir})
            ASSERT_TRUE(CreateDirectoryA(dir.c_str(), nullptr)) << dir;
        ASSERT_TRUE(testing::CopyTestProgram("Kv2Tga.exe", programDir + "\\Exe\\Kv2Tga.exe"));
        fs::OverrideProgramDirectory(programDir);
    }
    void TearDown() override {
        fs::OverrideProgramDirectory("");
        fs::SetCurrentDir(startDir);
    }

    bool Convert(int columns, int rows) {
        return ConvertOverview(ui, progress, picture, FindMapFiles(*CheckMapName("Kursk2"), mapDir),
                               22 * columns + 1, 22 * rows + 1);
    }
    void ExpectClosingSteps() {
        EXPECT_EQ(progress.position, 0);
        EXPECT_EQ(ui.cursor, Cursor::Default);
        EXPECT_EQ(fs::CurrentDir(), programDir);
    }

    testing::TempDir temp;
    testing::FakeUi ui;
    testing::FakeProgress progress;
    MapPicture picture;
    std::string programDir, mapDir;
    std::string startDir = fs::CurrentDir();
};

TEST_F(ConvertOverviewWindowsTest, ConvertsWithKv2TgaAndLoadsThePicture) {
    testing::WriteBytes(mapDir + "Kursk2.ovm", Ovm(kWidth, kHeight, QuadrantWords()));
    testing::WriteText(programDir + "\\Temp\\Kursk2.bmp", "left behind");

    ASSERT_TRUE(Convert(2, 2));
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
    EXPECT_EQ(progress.caption, "Loading Kursk2.tga");
    ExpectClosingSteps();
    EXPECT_FALSE(fs::FileExists(programDir + "\\Temp\\Kursk2.tga"));
    EXPECT_FALSE(fs::FileExists(programDir + "\\Temp\\Kursk2.bmp"));

    ASSERT_EQ(picture.width, 45);
    ASSERT_EQ(picture.height, 45);
    EXPECT_EQ(PixelAt(picture, 0, 0), (Bgr{255, 255, 255}));
    // 22 pixels a cell from (1, 1): each quadrant of the map fills one cell.
    const struct {
        int x, y;
        Bgr colour;
    } samples[] = {{1, 1, kTopLeftBgr},       {22, 22, kTopLeftBgr},    {23, 1, kTopRightBgr},
                   {44, 22, kTopRightBgr},    {1, 23, kBottomLeftBgr},  {22, 44, kBottomLeftBgr},
                   {23, 23, kBottomRightBgr}, {44, 44, kBottomRightBgr}};
    for (const auto& s : samples) {
        SCOPED_TRACE(::testing::Message() << s.x << "," << s.y);
        EXPECT_EQ(PixelAt(picture, s.x, s.y), s.colour);
    }
}

TEST_F(ConvertOverviewWindowsTest, MissingPrerequisitesAreNamedWithWindowsPaths) {
    testing::WriteBytes(mapDir + "Kursk2.ovm", Ovm(kWidth, kHeight, QuadrantWords()));

    ASSERT_TRUE(DeleteFileA((programDir + "\\Exe\\Kv2Tga.exe").c_str()));
    EXPECT_FALSE(Convert(2, 2));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0],
              "Cannot Locate The Following Files :\n\r\n\r" + programDir + "\\Exe\\Kv2Tga.exe\n\r");
    ExpectClosingSteps();

    ASSERT_TRUE(RemoveDirectoryA((programDir + "\\Temp").c_str()));
    EXPECT_FALSE(Convert(2, 2));
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1], "Cannot Locate The Following Directories :\n\r\n\r" + programDir + "\\Temp\\\n\r");

    ASSERT_TRUE(DeleteFileA((mapDir + "Kursk2.ovm").c_str()));
    EXPECT_FALSE(Convert(2, 2));
    ASSERT_EQ(ui.messages.size(), 3u);
    EXPECT_EQ(ui.messages[2], "Cant find " + mapDir + "Kursk2.ovm");
    EXPECT_FALSE(progress.visible);
    ExpectClosingSteps();
}

// The run must end, with false, when no TGA is coming: the converter could
// not read the source, or the converter could not be started at all.
TEST_F(ConvertOverviewWindowsTest, EndsWhenNoPictureIsWritten) {
    testing::WriteBytes(mapDir + "Kursk2.ovm", Ovm(kWidth, kHeight, {0x7C00, 0x03E0}));  // cut short
    EXPECT_FALSE(Convert(2, 2));
    ExpectClosingSteps();
    EXPECT_TRUE(picture.Empty());

    testing::WriteText(programDir + "\\Exe\\Kv2Tga.exe", "not a program");
    testing::WriteBytes(mapDir + "Kursk2.ovm", Ovm(kWidth, kHeight, QuadrantWords()));
    EXPECT_FALSE(Convert(2, 2));
    ExpectClosingSteps();
    EXPECT_TRUE(picture.Empty());
}

}  // namespace
}  // namespace veldra
