/*
 * Checks the converter's in-memory picture and its .ovm reader: what rgbcreate sets up or refuses,
 * and how ovmread turns 16-bit words into four bytes a pixel. Test files are built as bytes,
 * written into the fixture's directory and read back through ovmread, so the file layout is tested
 * along with the arithmetic. A successful image is given back with rgbdestroy, while a refused one
 * must come back as null. Text printed by a failing call is captured with Printed and compared
 * exactly, an empty string meaning silence.
 */
#include <climits>
#include <cstring>

#include "ConverterSupport.h"
#include "converter/RgbImage.h"

namespace kv2tgatest {
namespace {

using veldra::testing::WriteBytes;

class RgbImageTest : public ConverterTest {
protected:
    // Calls that leave name at its default overwrite the same file, so a test that wants two files
    // side by side passes a second name.
    std::string Write(const Bytes& bytes, const char* name = "map.ovm") {
        std::string path = dir_.file(name);
        WriteBytes(path, bytes);
        return path;
    }
};

TEST_F(RgbImageTest, CreateSetsUpTheHeaderForTheDepth) {
    struct Case {
        int32_t depth, bits, stride, channel, abits;
    };
    // width 3
    const Case cases[] = {{16, 32, 12, 8, 8}, {24, 32, 12, 8, 8}, {8, 8, 3, 2, 2}, {1, 8, 3, 2, 2}};
    // Depths 16 and 24 both take 32 bits a pixel, so a row of 3 is 3 * 4 = 12 bytes. Depths 8 and
    // 1 take one byte a pixel and the row stays at 3, with no padding to a multiple of four.
    for (const Case& c : cases) {
        RgbImage* image = rgbcreate(3, 2, c.depth);
        ASSERT_NE(image, nullptr) << c.depth;
        const RgbHeader* h = rgbheader(image);
        EXPECT_EQ(rgbstride(image), c.stride) << c.depth;
        EXPECT_EQ(rgbpixels(image), image->pixels);
        EXPECT_EQ(h->width, 3);
        EXPECT_EQ(h->height, 2);
        EXPECT_EQ(h->depth, c.depth);
        EXPECT_EQ(h->bits, c.bits);
        EXPECT_EQ(h->rbits, c.channel);
        EXPECT_EQ(h->gbits, c.channel);
        EXPECT_EQ(h->bbits, c.channel);
        EXPECT_EQ(h->abits, c.abits);
        // The OR is 0 exactly when all five fields are 0.
        EXPECT_EQ(h->cmfirst | h->cmcount | h->rle | h->xorigin | h->yorigin, 0);
        static const unsigned char zeros[sizeof h->palette] = {};
        EXPECT_EQ(std::memcmp(h->palette, zeros, sizeof zeros), 0);
        std::memset(image->pixels, 0x5A, static_cast<size_t>(c.stride) * 2);  // the whole area is usable
        EXPECT_EQ(rgbdestroy(image), 1);
    }
}

TEST_F(RgbImageTest, CreateRefusesEmptyNegativeAndOversizedPictures) {
    struct Case {
        int32_t width, height;
        const char* line;
    };
    // A zero side reaches the allocator, which prints its complaint about size 0. The negative and
    // oversized pictures must be refused without any text; -2 * -3 = 6 shows why each side needs
    // its own check.
    const Case cases[] = {
        {0, 5, "galloc - INVALID SIZE 0\n"},
        {5, 0, "galloc - INVALID SIZE 0\n"},
        {-2, -3, ""},  // the product alone would look fine
        {-2, 3, ""},
        {40000, 40000, ""},  // 6.4e9 bytes do not fit a signed 32-bit count
    };
    for (const Case& c : cases) {
        // A non-null start value, never dereferenced, proves that the null seen afterwards was
        // stored by the call.
        RgbImage* image = reinterpret_cast<RgbImage*>(1);
        std::string out = Printed([&] { image = rgbcreate(c.width, c.height, 16); });
        EXPECT_EQ(image, nullptr) << c.width << "x" << c.height;
        EXPECT_EQ(out, c.line) << c.width << "x" << c.height;
    }
}

TEST_F(RgbImageTest, WidensEachChannelByBitReplication) {
    struct Case {
        uint16_t word;
        uint8_t blue, green, red;
    };
    // Red is bits 10-14, green 5-9 and blue 0-4. A 5-bit value v widens to v << 3 | v >> 2: 16
    // gives 128 + 4 = 132, and 30 gives 240 + 7 = 247. Bit 15 has no effect, so 0x8000 is black
    // and 0x7FFF equals 0xFFFF.
    const Case cases[] = {
        {0x7C00, 0, 0, 255},     {0x03E0, 0, 255, 0}, {0x001F, 255, 0, 0},     {0xFFFF, 255, 255, 255},
        {0x7FFF, 255, 255, 255}, {0x8000, 0, 0, 0},   {0x4210, 132, 132, 132}, {0x0001, 8, 0, 0},
        {0x001E, 247, 0, 0},     {0x0020, 0, 8, 0},   {0x0400, 0, 0, 8},
    };
    std::vector<uint16_t> words;
    for (const Case& c : cases) words.push_back(c.word);
    // All words form a single row, so pixel i, at byte 4 * i, belongs to case i.
    RgbImage* image = ovmread(Write(Ovm(static_cast<int32_t>(words.size()), 1, words)).c_str());
    ASSERT_NE(image, nullptr);
    for (size_t i = 0; i < words.size(); ++i) {
        const unsigned char* p = image->pixels + 4 * i;
        EXPECT_EQ(p[0], cases[i].blue) << std::hex << cases[i].word;
        EXPECT_EQ(p[1], cases[i].green) << std::hex << cases[i].word;
        EXPECT_EQ(p[2], cases[i].red) << std::hex << cases[i].word;
        // The source has no alpha to offer; the reader fills in 255 even for 0x8000 and 0xFFFF,
        // which differ in the top bit.
        EXPECT_EQ(p[3], 255) << std::hex << cases[i].word;
    }
    EXPECT_EQ(rgbdestroy(image), 1);
}

TEST_F(RgbImageTest, ReadsRowsTopFirstIntoAnImageOfDepth16) {
    // 3 x 2: row 0 is file bytes 16-21.
    const std::vector<uint16_t> words = {0x001F, 0x03E0, 0x7C00, 0x0000, 0x7FFF, 0x4210};
    Bytes file = Ovm(3, 2, words);
    // 16 bytes of head plus 6 words of 2 bytes.
    ASSERT_EQ(file.size(), 28u);
    RgbImage* image = ovmread(Write(file).c_str());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->header->width, 3);
    EXPECT_EQ(image->header->height, 2);
    EXPECT_EQ(image->header->depth, 16);
    EXPECT_EQ(image->header->bits, 32);
    EXPECT_EQ(image->stride, 12);
    // Bytes run blue, green, red, alpha, so the first word 0x001F becomes 255, 0, 0, 255. The
    // second line is the lower row.
    const unsigned char expected[24] = {255, 0, 0, 255, 0,   255, 0,   255, 0,   0,   255, 255,
                                        0,   0, 0, 255, 255, 255, 255, 255, 132, 132, 132, 255};
    EXPECT_EQ(std::memcmp(image->pixels, expected, 24), 0);

    // Other bytes 0-7 and bytes behind the pixels change nothing.
    Bytes other = Ovm(3, 2, words, "\xff\x00\x13\x37zzzz");
    other.insert(other.end(), {1, 2, 3, 4, 5});
    RgbImage* again = ovmread(Write(other, "other.ovm").c_str());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(std::memcmp(again->pixels, expected, 24), 0);
    EXPECT_EQ(rgbdestroy(again), 1);
    EXPECT_EQ(rgbdestroy(image), 1);
}

// However broken the source, the reader ends with null, reads no pixel beyond
// the file (the sanitizer build watches) and gives back every block.
TEST_F(RgbImageTest, RejectsSourcesThatAreNotWellFormed) {
    struct Case {
        const char* what;
        Bytes file;
        const char* line;
    };
    // With no words Ovm yields the bare 16-byte head, and cutting it to 15 leaves it one byte
    // short.
    Bytes fifteen = Ovm(1, 1, {});
    fifteen.resize(15);
    Bytes oneShort = Ovm(3, 2, {1, 2, 3, 4, 5, 6});
    oneShort.pop_back();
    // Two sizes are chosen for 32-bit arithmetic: 65536 * 65536 is 2^32, which wraps to 0, and
    // 16384 * 32768 * 4 is 2^31, one more than a signed count holds.
    const Case cases[] = {
        {"empty file", {}, "galloc - INVALID SIZE 0\n"},
        {"shorter than the 16-byte head", fifteen, ""},
        {"width 0", Ovm(0, 5, {}), "galloc - INVALID SIZE 0\n"},
        {"height 0", Ovm(5, 0, {}), "galloc - INVALID SIZE 0\n"},
        {"both negative", Ovm(-1, -1, {7}), ""},
        {"negative width", Ovm(-3, 2, {}), ""},
        {"pixel area one byte short", oneShort, ""},
        {"no pixels at all", Ovm(100, 100, {}), ""},
        {"area wraps to zero in 32 bits", Ovm(65536, 65536, {}), ""},
        {"image area beyond a 32-bit count", Ovm(16384, 32768, {}), ""},
    };
    // Taken once before the loop: each failed read must bring the count back to this value, so a
    // block leaked by any case shows up in that case.
    const int32_t live = gmemlive();
    for (const Case& c : cases) {
        std::string path = Write(c.file);
        RgbImage* image = reinterpret_cast<RgbImage*>(1);
        std::string out = Printed([&] { image = ovmread(path.c_str()); });
        EXPECT_EQ(image, nullptr) << c.what;
        EXPECT_EQ(out, c.line) << c.what;
        EXPECT_EQ(gmemlive(), live) << c.what;
    }
}

TEST_F(RgbImageTest, SourceThatCannotBeOpenedGivesNullQuietly) {
    std::string folder = dir_.file("folder.ovm");
    ASSERT_TRUE(MakeDirectory(folder));
    // The folder exists but is no readable file; it must end like the missing one, with null and
    // no output.
    for (std::string path : {dir_.file("missing.ovm"), folder}) {
        RgbImage* image = reinterpret_cast<RgbImage*>(1);
        std::string out = Printed([&] { image = ovmread(path.c_str()); });
        EXPECT_EQ(image, nullptr) << path;
        EXPECT_EQ(out, "");
    }
}

}  // namespace
}  // namespace kv2tgatest
