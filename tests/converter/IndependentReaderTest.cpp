// A converter output must open in ordinary TGA readers with the right pixels
// the right way up. ImageMagick and ffmpeg stand in for them.
#include <cstdio>
#include <cstdlib>

#include "ConverterSupport.h"
#include "converter/RgbImage.h"
#include "converter/Tga.h"

namespace kv2tgatest {
namespace {

using veldra::testing::WriteBytes;

// Why the reader tool (named name) cannot run here, or "" when it can.
std::string Unavailable(const char* tool, const std::string& name) {
#ifdef _WIN32
    (void)tool;
    return name + " is a host program: the Windows build's TGA files are compared with the host build's instead";
#else
    bool found = std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
    return found ? "" : name + " is not installed";
#endif
}

std::string Output(const std::string& command) {
#ifdef _WIN32
    FILE* pipe = _popen(command.c_str(), "rb");
#else
    FILE* pipe = popen(command.c_str(), "r");
#endif
    std::string text;
    if (!pipe) return text;
    char chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) text.append(chunk, n);
#ifdef _WIN32
    _pclose(pipe);
#else
    pclose(pipe);
#endif
    return text;
}

class IndependentReaderTest : public ConverterTest {
protected:
    static const int32_t kWidth = 4;
    static const int32_t kHeight = 3;

    void SetUp() override {
        ConverterTest::SetUp();
        // Every pixel different, and no row or column alike, so a flip or a
        // swap of channels shows.
        std::vector<uint16_t> words;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                unsigned red = static_cast<unsigned>(31 - 7 * y);
                unsigned green = static_cast<unsigned>(3 + 8 * x);
                unsigned blue = static_cast<unsigned>(x + 4 * y);
                words.push_back(static_cast<uint16_t>(red << 10 | green << 5 | blue));
                expected_.push_back(static_cast<char>(Widen(red)));
                expected_.push_back(static_cast<char>(Widen(green)));
                expected_.push_back(static_cast<char>(Widen(blue)));
            }
        }
        std::string source = dir_.file("map.ovm");
        tga_ = dir_.file("map.tga");
        WriteBytes(source, Ovm(kWidth, kHeight, words));
        RgbImage* image = ovmread(source.c_str());
        ASSERT_NE(image, nullptr);
        std::string printed = Printed([&] { written_ = tgawrite(tga_.c_str(), image); });
        rgbdestroy(image);
        ASSERT_EQ(written_, 1) << printed;
    }

    std::string tga_;
    std::string expected_;  // top row first, red, green, blue
    int written_ = 0;
};

TEST_F(IndependentReaderTest, ImageMagick) {
    std::string why = Unavailable("convert", "ImageMagick");
    if (!why.empty()) GTEST_SKIP() << why;
    // ImageMagick keeps the bottom-left origin as metadata unless told to apply it.
    std::string ppm = Output("convert '" + tga_ + "' -auto-orient -depth 8 ppm:- 2>/dev/null");
    const std::string head = "P6\n4 3\n255\n";
    ASSERT_GE(ppm.size(), head.size());
    EXPECT_EQ(ppm.substr(0, head.size()), head);
    EXPECT_EQ(ppm.substr(head.size()), expected_);
}

TEST_F(IndependentReaderTest, Ffmpeg) {
    std::string why = Unavailable("ffmpeg", "ffmpeg");
    if (!why.empty()) GTEST_SKIP() << why;
    std::string rgb = Output("ffmpeg -v error -i '" + tga_ + "' -f rawvideo -pix_fmt rgb24 - 2>/dev/null");
    EXPECT_EQ(rgb, expected_);
}

}  // namespace
}  // namespace kv2tgatest
