/*
 * Checks the TGA encoder at two levels: tgapackrow alone, which turns one row of source pixels
 * into file bytes, and tgawrite, which makes the whole file. Expected bytes come from small
 * builders for numbered pixels, packets and the 18-byte header, joined by Cat, so a test states a
 * file as a sequence of parts. Whole-file tests create an image, adjust its header and hand it to
 * Encode, which writes it, destroys it and returns the file's bytes. The last tests cover refused
 * images and failing destinations, where tgawrite must return 0.
 */
#include <cstring>

#include "ConverterSupport.h"
#include "converter/RgbImage.h"
#include "converter/Tga.h"

namespace kv2tgatest {
namespace {

using veldra::testing::ReadBytes;
using veldra::testing::WriteBytes;

// Source pixels (blue, green, red, alpha), told apart by a number.
Bytes Source(int id) {
    // The shift binds tighter than the OR, so id 5 gives 5, 16, 0x40, 255. Ids below 256 already
    // differ in blue, which keeps a row of distinct ids free of accidental runs.
    return {static_cast<uint8_t>(id), static_cast<uint8_t>(id * 3 + 1), static_cast<uint8_t>(id >> 8 | 0x40), 255};
}

// What Source(id) becomes in a 24-bit file: the same order with alpha dropped.
Bytes Out24(int id) {
    Bytes s = Source(id);
    return {s[0], s[1], s[2]};
}

Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The head byte has the top bit set and holds count - 1 below it: 5 pixels give 0x84 and 128 give
// 0xFF. The count must lie in 1 to 128 to fit.
Bytes RunPacket(int count, int id) { return Cat({{static_cast<uint8_t>(0x80 + count - 1)}, Out24(id)}); }

Bytes RawPacket(const std::vector<int>& ids) {
    // The head byte is count - 1 with the top bit clear, 0x7F for 128 pixels. ids must therefore
    // hold between 1 and 128 entries.
    Bytes all = {static_cast<uint8_t>(ids.size() - 1)};
    for (int id : ids) all = Cat({all, Out24(id)});
    return all;
}

std::vector<int> Repeat(int count, int id) { return std::vector<int>(static_cast<size_t>(count), id); }

std::vector<int> Distinct(int from, int count) {
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) ids.push_back(from + i);
    return ids;
}

// Runs tgapackrow on one row and returns the bytes it reports as written. rle selects packets (1)
// or plain pixels (0).
Bytes PackRow(const Bytes& source, int32_t width, int32_t depth, int32_t rle) {
    unsigned char table[256];
    // An identity table leaves 8-bit indices as they are, so expected rows can be written with the
    // source values.
    for (int i = 0; i < 256; ++i) table[i] = static_cast<unsigned char>(i);
    // The row buffer is taken as three times the unpacked row, 45 bytes for 5 pixels of 24 bits.
    // The 16 spare bytes give a slight overrun room to be reported by the check below.
    Bytes out(static_cast<size_t>(3 * depth * width / 8 + 16), 0xEE);
    int32_t n = tgapackrow(source.data(), out.data(), width, depth, table, rle);
    EXPECT_GE(n, 0);
    EXPECT_LE(n, 3 * depth * width / 8) << "beyond the row buffer";
    out.resize(static_cast<size_t>(n));
    return out;
}

// Packs numbered pixels as a 24-bit row with run-length coding on, the setting that RunPacket and
// RawPacket describe.
Bytes PackIds(const std::vector<int>& ids) {
    Bytes source;
    for (int id : ids) source = Cat({source, Source(id)});
    return PackRow(source, static_cast<int32_t>(ids.size()), 24, 1);
}

TEST(TgaPackRow, RunLengthPackets) {
    struct Case {
        const char* what;
        std::vector<int> row;
        Bytes packed;
    };
    // Three equal pixels are the shortest run that gets a run packet; a pair stays raw, also at
    // the end of a row. Either kind of packet stops at 128 pixels, so 200 equal ones split into
    // 128 + 72, and ids 10 to 139 into 10-137 and 138-139.
    const Case cases[] = {
        {"five equal", Repeat(5, 1), RunPacket(5, 1)},
        {"A A B B B B", {1, 1, 2, 2, 2, 2}, Cat({RawPacket({1, 1}), RunPacket(4, 2)})},
        {"200 equal", Repeat(200, 3), Cat({RunPacket(128, 3), RunPacket(72, 3)})},
        {"130 all different", Distinct(10, 130), Cat({RawPacket(Distinct(10, 128)), RawPacket({138, 139})})},
        {"two equal", {4, 4}, RawPacket({4, 4})},
        {"two equal at the end of a row", {5, 6, 6}, RawPacket({5, 6, 6})},
        {"run then a single pixel", {7, 7, 7, 8}, Cat({RunPacket(3, 7), RawPacket({8})})},
        {"one pixel", {9}, RawPacket({9})},
    };
    for (const Case& c : cases) EXPECT_EQ(PackIds(c.row), c.packed) << c.what;
}

TEST(TgaPackRow, PixelsEqualOnlyWhenEverySourceByteIs) {
    // Same colour, other alpha: 24-bit output looks alike, but no run.
    Bytes a = {10, 20, 30, 255};
    Bytes b = {10, 20, 30, 0};
    // 0x02 is the head of a raw packet of three. Comparing the output pixels would have found a
    // run here and produced 0x82 with a single pixel.
    EXPECT_EQ(PackRow(Cat({a, b, a}), 3, 24, 1), Cat({{0x02}, {10, 20, 30}, {10, 20, 30}, {10, 20, 30}}));

    // Blue 0 and blue 7 are the same 16-bit pixel, but not the same source pixel.
    Bytes dark = {0, 0, 0, 255};
    // 16-bit output keeps the top five bits of a channel, and 7 >> 3 is 0.
    Bytes darker = {7, 0, 0, 255};
    EXPECT_EQ(PackRow(Cat({dark, darker, dark}), 3, 16, 1), Bytes({0x02, 0, 0, 0, 0, 0, 0}));
    // The counterpart with three identical source pixels: the run head 0x82 and one two-byte
    // pixel.
    EXPECT_EQ(PackRow(Cat({dark, dark, dark}), 3, 16, 1), Bytes({0x82, 0, 0}));

    // 8-bit rows compare index bytes.
    EXPECT_EQ(PackRow({5, 5, 5, 6}, 4, 8, 1), Bytes({0x82, 5, 0x00, 6}));
}

TEST(TgaPackRow, UncodedPixelForms) {
    Bytes row = Cat({{255, 0, 0, 9}, {0, 0, 255, 9}, {0, 255, 0, 9}, {0x18, 0x28, 0x38, 9}});
    // Words are little-endian with red in bits 10-14, green in 5-9 and blue in 0-4. The last pixel
    // reduces to 3, 5 and 7, and 7 << 10 | 5 << 5 | 3 = 0x1CA3, stored as A3 1C.
    EXPECT_EQ(PackRow(row, 4, 16, 0), Bytes({0x1F, 0x00, 0x00, 0x7C, 0xE0, 0x03, 0xA3, 0x1C}));
    EXPECT_EQ(PackRow(row, 4, 24, 0), Bytes({255, 0, 0, 0, 0, 255, 0, 255, 0, 0x18, 0x28, 0x38}));
    // At 32 bits the row passes through unchanged, alpha 9 included.
    EXPECT_EQ(PackRow(row, 4, 32, 0), row);
}

// Adds image builders and a write-and-read-back step to the converter fixture. The builders return
// images that the caller owns until it passes them to Encode or rgbdestroy.
class TgaTest : public ConverterTest {
protected:
    // Writes image as path's TGA file and returns the file's bytes.
    Bytes Encode(RgbImage* image) {
        // Each call reuses the same file name, so the returned bytes are the lasting result, not
        // the file.
        std::string path = dir_.file("out.tga");
        int written = 0;
        std::string out = Printed([&] { written = tgawrite(path.c_str(), image); });
        EXPECT_EQ(written, 1);
        EXPECT_EQ(out, "");
        // Encode consumes its argument: the image must not be used after the call, and a test
        // needing a second file builds a new image.
        rgbdestroy(image);
        return ReadBytes(path);
    }

    // Pixel i in reading order from the top left is Source(i), so row y starts with id y * width.
    // Four bytes are written per pixel, so depth must be one that rgbcreate stores as 32 bits.
    static RgbImage* TrueColour(int32_t width, int32_t height, int32_t depth) {
        RgbImage* image = rgbcreate(width, height, depth);
        for (int32_t i = 0; i < width * height; ++i) std::memcpy(image->pixels + 4 * i, Source(i).data(), 4);
        return image;
    }

    // Builds an 8-bit image. The indices are copied in one block, which works because such a row
    // is exactly width bytes. Palette entries are blue, green, red, alpha and go in from slot 0
    // whatever cmfirst is; cmcount becomes the number of entries given.
    static RgbImage* Mapped(int32_t width, int32_t height, const Bytes& indices, const std::vector<Bytes>& palette,
                            int32_t cmfirst) {
        RgbImage* image = rgbcreate(width, height, 8);
        std::memcpy(image->pixels, indices.data(), indices.size());
        for (size_t i = 0; i < palette.size(); ++i) std::memcpy(image->header->palette[i], palette[i].data(), 4);
        image->header->cmfirst = cmfirst;
        image->header->cmcount = static_cast<int32_t>(palette.size());
        return image;
    }
};

// Builds the 18 header bytes with both origins 0. Two-byte values go in low byte first, and type
// is 1 for colour-mapped, 2 for true colour and 3 for grey, plus 8 when run-length coded.
Bytes Header(uint8_t maptype, uint8_t type, uint16_t cmfirst, uint16_t cmcount, uint8_t entry, uint16_t width,
             uint16_t height, uint8_t depth, uint8_t descriptor = 0) {
    Bytes h = {0, maptype, type};
    PutLe(h, cmfirst, 2);
    PutLe(h, cmcount, 2);
    h.push_back(entry);
    PutLe(h, 0, 4);
    PutLe(h, width, 2);
    PutLe(h, height, 2);
    h.push_back(depth);
    h.push_back(descriptor);
    return h;
}

TEST_F(TgaTest, TheConvertersOwnFile) {
    std::string source = dir_.file("map.ovm");
    WriteBytes(source, Ovm(2, 1, {0x7C00, 0x001F}));
    RgbImage* image = ovmread(source.c_str());
    ASSERT_NE(image, nullptr);
    // The depth byte is 0x18, so the 16-bit source words leave as 24-bit pixels: red 00 00 FF,
    // then blue FF 00 00. The map entry size is 0x20 although there is no map.
    const Bytes expected = {0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x20, 0x00, 0x00, 0x00, 0x00,
                            0x02, 0x00, 0x01, 0x00, 0x18, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00};
    EXPECT_EQ(Encode(image), expected);
}

TEST_F(TgaTest, BottomRowComesFirst) {
    Bytes file = Encode(TrueColour(1, 3, 24));
    // With a width of 1 the ids 0, 1, 2 are the rows from the top, so the file must hold them in
    // reverse.
    EXPECT_EQ(file, Cat({Header(0, 2, 0, 0, 32, 1, 3, 24), Out24(2), Out24(1), Out24(0)}));
}

TEST_F(TgaTest, OutputDepthFollowsDepthAndGreenBits) {
    struct Case {
        int32_t depth;
        int32_t gbits;  // 0: as rgbcreate sets it
        uint8_t outdepth;
        uint8_t descriptor;
    };
    // Up to depth 16 the green bits decide: 5 gives 16-bit output and 6 or the created 8 gives 24.
    // Depth 12 gives 16 without that help. Above 16, output is 24 bits up to depth 24 and 32
    // beyond it, where the descriptor's 8 counts the alpha bits.
    const Case cases[] = {
        {12, 0, 16, 0}, {16, 5, 16, 0}, {16, 6, 24, 0}, {16, 0, 24, 0},
        {20, 0, 24, 0}, {24, 0, 24, 0}, {25, 0, 32, 8}, {32, 0, 32, 8},
    };
    for (const Case& c : cases) {
        RgbImage* image = TrueColour(3, 2, c.depth);
        if (c.gbits) image->header->gbits = c.gbits;
        Bytes file = Encode(image);
        // Six pixels behind the header: 30 bytes at 16 bits, 36 at 24 and 42 at 32.
        ASSERT_EQ(file.size(), 18u + c.outdepth / 8 * 6) << c.depth << "/" << c.gbits;
        EXPECT_EQ(Bytes(file.begin(), file.begin() + 18), Header(0, 2, 0, 0, 32, 3, 2, c.outdepth, c.descriptor))
            << c.depth << "/" << c.gbits;
    }
    // 32-bit pixels are copied whole, alpha included.
    RgbImage* image = TrueColour(1, 1, 32);
    image->pixels[3] = 77;
    EXPECT_EQ(Bytes(Encode(image)).back(), 77);
}

TEST_F(TgaTest, GreyPaletteMakesAGreyscaleImageWithoutColourMap) {
    const std::vector<Bytes> grey = {{10, 10, 10, 0}, {20, 20, 20, 0}, {30, 30, 30, 0}, {40, 40, 40, 0}};
    Bytes file = Encode(Mapped(3, 2, {0, 1, 2, 3, 3, 0}, grey, 1));
    // Each index is replaced by its grey level, counted from slot 0 even though cmfirst is 1. The
    // lower row 3, 3, 0 comes first as 40, 40, 10. The header still carries first entry 1 and
    // count 4 while its map type is 0.
    EXPECT_EQ(file, Cat({Header(0, 3, 1, 4, 32, 3, 2, 8), {40, 40, 10}, {10, 20, 30}}));
}

TEST_F(TgaTest, EightBitWithoutPaletteWritesIndicesAsGreyLevels) {
    Bytes file = Encode(Mapped(2, 1, {7, 200}, {}, 0));
    // With cmcount 0 there is nothing to look up, so 7 and 200 go out as they are.
    EXPECT_EQ(file, Cat({Header(0, 3, 0, 0, 32, 2, 1, 8), {7, 200}}));
}

TEST_F(TgaTest, ColourMapEntrySizeFollowsTheChannelBits) {
    const std::vector<Bytes> palette = {{255, 0, 0, 1}, {0, 255, 0, 2}, {0, 0, 255, 3}};
    struct Case {
        const char* what;
        int32_t rbits, gbits, bbits, abits;
        uint8_t entry;
        Bytes map;
    };
    // The channel bits choose between 24, 32 and 16 bits per map entry. In the last case five
    // colour bits give 16 even though alpha has 8, and pure blue, green and red become 0x001F,
    // 0x03E0 and 0x7C00, low byte first.
    const Case cases[] = {
        {"as created", 2, 2, 2, 2, 24, {255, 0, 0, 0, 255, 0, 0, 0, 255}},
        {"8 alpha bits", 8, 8, 8, 8, 32, {255, 0, 0, 1, 0, 255, 0, 2, 0, 0, 255, 3}},
        {"5 bits a colour", 5, 5, 5, 8, 16, {0x1F, 0x00, 0xE0, 0x03, 0x00, 0x7C}},
    };
    for (const Case& c : cases) {
        RgbImage* image = Mapped(2, 1, {2, 0}, palette, 0);
        image->header->rbits = c.rbits;
        image->header->gbits = c.gbits;
        image->header->bbits = c.bbits;
        image->header->abits = c.abits;
        // A palette with colours keeps the indices 2, 0 in the pixel area and puts the map between
        // header and pixels.
        EXPECT_EQ(Encode(image), Cat({Header(1, 1, 0, 3, c.entry, 2, 1, 8), c.map, {2, 0}})) << c.what;
    }
    // From the first entry asked for on.
    RgbImage* image = Mapped(1, 1, {1}, palette, 1);
    // Mapped set the count to 3; from entry 1 on, 2 entries remain. The map holds just those two,
    // while the pixel keeps its index 1 without any shift.
    image->header->cmcount = 2;
    EXPECT_EQ(Encode(image), Cat({Header(1, 1, 1, 2, 24, 1, 1, 8), {0, 255, 0, 0, 0, 255}, {1}}));
}

TEST_F(TgaTest, RunLengthCodingAddsEightToTheImageType) {
    RgbImage* colour = TrueColour(3, 2, 24);
    std::memcpy(colour->pixels + 4, colour->pixels, 4);
    std::memcpy(colour->pixels + 8, colour->pixels, 4);  // row 0: three equal
    colour->header->rle = 1;
    // Rows are packed one by one, the lower first: ids 3, 4, 5 as a raw packet, then the run of
    // three. Type 10 is 2 + 8.
    EXPECT_EQ(Encode(colour), Cat({Header(0, 10, 0, 0, 32, 3, 2, 24), RawPacket({3, 4, 5}), RunPacket(3, 0)}));

    RgbImage* mapped = Mapped(3, 1, {1, 1, 1}, {{1, 2, 3, 0}, {4, 5, 6, 0}}, 0);
    mapped->header->rle = 1;
    EXPECT_EQ(Encode(mapped), Cat({Header(1, 9, 0, 2, 24, 3, 1, 8), {1, 2, 3, 4, 5, 6}, {0x82, 1}}));

    RgbImage* grey = Mapped(3, 1, {1, 1, 0}, {{9, 9, 9, 0}, {8, 8, 8, 0}}, 0);
    grey->header->rle = 1;
    // Packing works on the grey levels: indices 1, 1, 0 become 8, 8, 9, and since a pair makes no
    // run, one raw packet of three holds them.
    EXPECT_EQ(Encode(grey), Cat({Header(0, 11, 0, 2, 32, 3, 1, 8), {0x02, 8, 8, 9}}));
}

TEST_F(TgaTest, OriginsGoIntoTheHeaderWithTheYOriginNegated) {
    RgbImage* image = TrueColour(1, 1, 24);
    image->header->xorigin = 5;
    image->header->yorigin = 3;
    Bytes file = Encode(image);
    // Bytes 8-11 are the two origins. 5 is stored as 05 00, and 3 becomes -3, which is 0xFFFD and
    // so FD FF.
    EXPECT_EQ(Bytes(file.begin() + 8, file.begin() + 12), Bytes({0x05, 0x00, 0xFD, 0xFF}));
}

TEST_F(TgaTest, RefusesWhatTheHeaderCannotHoldAndLeavesTheDestination) {
    struct Case {
        const char* what;
        int32_t width, height, depth, cmfirst, cmcount;
    };
    // A side has 16 bits in the header, so 65536 is one too many. First entry 200 with 57 entries
    // ends at 257, past the 256 that an 8-bit index can reach.
    const Case cases[] = {
        {"width 65536", 65536, 1, 16, 0, 0},
        {"height 65536", 1, 65536, 16, 0, 0},
        {"colour map beyond the palette", 2, 1, 8, 200, 57},
        {"negative first entry", 2, 1, 8, -1, 2},
    };
    std::string path = dir_.file("kept.tga");
    for (const Case& c : cases) {
        // The marker bytes are written afresh for each case, so a destination that was truncated
        // or replaced before the refusal is noticed.
        WriteBytes(path, {1, 2, 3});
        RgbImage* image = rgbcreate(c.width, c.height, c.depth);
        ASSERT_NE(image, nullptr);
        // Gives the pixels defined values, so that the outcome cannot depend on what the new block
        // happened to contain.
        std::memset(image->pixels, 0, static_cast<size_t>(image->stride) * c.height);
        image->header->cmfirst = c.cmfirst;
        image->header->cmcount = c.cmcount;
        int written = 1;
        std::string out = Printed([&] { written = tgawrite(path.c_str(), image); });
        EXPECT_EQ(written, 0) << c.what;
        EXPECT_EQ(out, "") << c.what;
        EXPECT_EQ(ReadBytes(path), Bytes({1, 2, 3})) << c.what;

        // The encoder on its own writes nothing either.
        std::string other = dir_.file("other.tga");
        GFile* f = gwopen(other.c_str());
        TgaWriter writer = {f, 0};
        // Calling the encoder directly shows that it makes the same checks before its first byte:
        // the opened file stays at size 0 and still closes successfully.
        EXPECT_EQ(tgaencode(&writer, image->header, image->pixels, image->stride), 0) << c.what;
        EXPECT_EQ(gsize(f), 0) << c.what;
        EXPECT_EQ(gclose(f), 1);
        rgbdestroy(image);
    }
    EXPECT_EQ(tgawrite(path.c_str(), nullptr), 0);
}

TEST_F(TgaTest, FailedWritesMakeTheWriteFail) {
    if (!HaveFullDevice()) GTEST_SKIP() << "no full device here";
    RgbImage* image = TrueColour(2, 1, 16);
    int written = 1;
    std::string out = Printed([&] { written = tgawrite(kFullDevice, image); });
    EXPECT_EQ(written, 0);
    // The picture is just two pixels, and the lack of space is reported by the flush. That late
    // failure must still turn the result into 0.
    EXPECT_EQ(out, "gwriteflush - OUT OF DISK SPACE\n");
    rgbdestroy(image);
}

TEST_F(TgaTest, ReadOnlyDestinationMakesTheWriteFail) {
    std::string path = dir_.file("readonly.tga");
    WriteBytes(path, {1});
    // The destination is closed to writing after its marker byte is in place; the byte must
    // survive the attempt.
    SetWritable(path, false);
    RgbImage* image = TrueColour(2, 1, 16);
    int written = 1;
    std::string out = Printed([&] { written = tgawrite(path.c_str(), image); });
    EXPECT_EQ(written, 0);
    EXPECT_EQ(out, "gwopen - ATTEMPT TO OPEN READONLY FILE FOR WRITING (" + path + ")\n");
    rgbdestroy(image);
    EXPECT_EQ(ReadBytes(path), Bytes({1}));
    // Makes the file writable again, since some systems refuse to delete a read-only file when the
    // directory is cleared.
    SetWritable(path, true);
}

}  // namespace
}  // namespace kv2tgatest
