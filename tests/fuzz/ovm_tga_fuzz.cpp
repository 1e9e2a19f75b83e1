// The ".ovm" reader and the TGA encoder on any file, in memory (the
// program's own entry through the files is kv2tga_program_fuzz).
//
// The input is the overview file itself. Its bytes 0-7 carry nothing the
// reader uses, so they choose how the picture is then encoded: the output
// depth, run-length coding, origins and a colour map. Every picture is
// encoded uncoded and run-length coded, and the two must hold the same
// pixels.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "converter/GMem.h"
#include "converter/RgbImage.h"
#include "converter/Tga.h"

namespace {

// Each byte becomes unsigned before its shift, since a byte of 0x80 or more shifted left by 24
// would overflow a promoted int. FF FF FF FF gives -1, which WellFormed refuses.
std::int32_t Le32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                     static_cast<std::uint32_t>(p[2]) << 16 |
                                     static_cast<std::uint32_t>(p[3]) << 24);
}

// The TGA header holds width and height in two bytes each.
bool FitsTga(std::int32_t width, std::int32_t height) { return width <= 65535 && height <= 65535; }

unsigned Le16(const std::uint8_t* p) { return p[0] | p[1] << 8; }

// Takes a 5-bit channel and repeats its top three bits below it, so the ends of the range meet: 0
// stays 0, 16 gives 132 and 31 gives 255.
std::uint8_t Widen(unsigned c) { return static_cast<std::uint8_t>(c << 3 | c >> 2); }

// The file is a picture when it holds every pixel its dimensions promise and
// both pixel areas fit a signed 32-bit count.
bool WellFormed(const std::uint8_t* data, std::size_t size, std::int32_t& width, std::int32_t& height) {
    // Must come first: it guards the reads of bytes 8-15 and keeps size - 16 below from wrapping.
    if (size < 16) return false;
    width = Le32(data + 8);
    height = Le32(data + 12);
    if (width <= 0 || height <= 0) return false;
    // Multiplied in 64 bits because 65536 x 32768 is already 2^31, one more than a signed 32-bit
    // count holds.
    const std::int64_t pixels = static_cast<std::int64_t>(width) * height;
    // The division by 4 leaves room for the 32-bit image, the larger of the two areas. Bytes
    // behind the pixels are allowed: a 3 x 2 picture needs 16 + 12 = 28 bytes or more.
    return pixels <= INT32_MAX / 4 && static_cast<std::uint64_t>(pixels) * 2 <= size - 16;
}

// Whether n bytes at a and b are the same, compared here: memcmp on a few
// bytes, intercepted by the sanitizer at every pixel, took a fifth of the
// target's time.
bool SameBytes(const std::uint8_t* a, const std::uint8_t* b, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

void CheckPicture(const RgbImage* image, const std::uint8_t* data, std::int32_t width, std::int32_t height) {
    const RgbHeader* header = rgbheader(image);
    FUZZ_CHECK(header->width == width && header->height == height && header->depth == 16,
               "the image record does not match the file's header");
    FUZZ_CHECK(rgbstride(image) == 4 * width, "stride of a 32-bit image");
    const std::uint8_t* words = data + 16;
    const std::uint8_t* pixels = rgbpixels(image);
    const std::int64_t stride = rgbstride(image);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            const unsigned word = Le16(words + 2 * (static_cast<std::int64_t>(y) * width + x));
            const std::uint8_t* pixel = pixels + y * stride + 4 * x;
            const std::uint8_t expected[4] = {Widen(word & 31), Widen(word >> 5 & 31), Widen(word >> 10 & 31),
                                              255};
            FUZZ_CHECK(SameBytes(pixel, expected, 4), "a pixel word was widened wrongly");
        }
    }
}

struct Variant {
    std::int32_t depth;
    bool fiveBitChannels;  // gbits 5: a depth of 16 then gives 16-bit pixels
};

// Chooses the encoding from the bytes the reader leaves alone.
Variant ChooseVariant(std::uint8_t selector) {
    static const Variant kCommon[] = {{8, false}, {15, false}, {16, true}, {16, false}, {24, false}, {32, false}};
    // The low six bits are the depth, 0 to 63, and bit 6 the channel flag: 0x85 gives depth 5
    // without it, 0xD0 depth 16 with it.
    if (selector & 0x80) return {selector & 0x3F, (selector & 0x40) != 0};  // any depth at all
    // The divisor is the length of kCommon and has to change with it.
    return kCommon[selector % 6];
}

// An image of the chosen depth with the converter's pixels in it; for 8 bits
// the blue byte becomes the palette index.
RgbImage* Reshape(const RgbImage* source, Variant variant) {
    const RgbHeader* from = rgbheader(source);
    // Null tells the caller to encode the converter's own 32-bit image, with only the header's
    // depth changed. A non-null result is a second image that the caller must release.
    if (variant.depth > 8) return nullptr;
    RgbImage* image = rgbcreate(from->width, from->height, variant.depth);
    if (!image) return nullptr;
    for (std::int32_t y = 0; y < from->height; ++y)
        for (std::int32_t x = 0; x < from->width; ++x)
            rgbpixels(image)[static_cast<std::int64_t>(y) * rgbstride(image) + x] =
                rgbpixels(source)[static_cast<std::int64_t>(y) * rgbstride(source) + 4 * x];
    return image;
}

// Changes the header in place and leaves the pixels alone. It has to run after CheckPicture, which
// still expects the depth of 16 that the reader set.
void SetUpHeader(RgbHeader* header, const std::uint8_t* data, std::size_t size, Variant variant) {
    header->depth = variant.depth;
    if (variant.fiveBitChannels) header->rbits = header->gbits = header->bbits = 5;
    // The cast makes the origins signed, so a byte of 250 becomes -6.
    header->xorigin = static_cast<std::int8_t>(data[2]);
    header->yorigin = static_cast<std::int8_t>(data[3]);
    header->cmfirst = data[4];
    header->cmcount = data[5];
    const bool grey = data[6] & 1;
    for (int i = 0; i < 256; ++i) {
        // The offset wraps at the end of the input, so even the smallest picture, 18 bytes, fills
        // all 256 entries; with data[7] at 0, its entry 0 comes from bytes 16, 17 and 0. A size of
        // zero cannot get here, as WellFormed refuses it.
        const std::uint8_t* from = data + (16 + 3 * i + data[7]) % size;
        const std::uint8_t level = from[0];
        header->palette[i][0] = grey ? level : from[0];
        header->palette[i][1] = grey ? level : data[(16 + 3 * i + 1 + data[7]) % size];
        header->palette[i][2] = grey ? level : data[(16 + 3 * i + 2 + data[7]) % size];
        header->palette[i][3] = static_cast<std::uint8_t>(i);
    }
}

// A TGA file encoded into memory: the memory stream's own buffer, kept
// rather than copied (a copy of each file took a sixteenth of the time).
class EncodedFile {
public:
    EncodedFile(char* buffer, std::size_t length) : buffer_(buffer), length_(length) {}
    EncodedFile(const EncodedFile&) = delete;
    EncodedFile& operator=(const EncodedFile&) = delete;
    ~EncodedFile() { std::free(buffer_); }

    std::size_t size() const { return length_; }
    bool empty() const { return length_ == 0; }
    const std::uint8_t* begin() const { return reinterpret_cast<const std::uint8_t*>(buffer_); }
    const std::uint8_t& operator[](std::size_t i) const { return begin()[i]; }

private:
    char* buffer_;
    std::size_t length_;
};

// Decodes the run-length coded pixel area and compares it with the uncoded one.
void CheckRunLengthFile(const EncodedFile& raw, const EncodedFile& coded, std::size_t start, std::int32_t width,
                        std::int32_t height, std::int32_t bytesPerPixel) {
    FUZZ_CHECK(coded.size() >= start, "the coded file is shorter than its header");
    FUZZ_CHECK(coded[2] == raw[2] + 8, "the coded file's image type is not the uncoded one's plus 8");
    FUZZ_CHECK(std::equal(raw.begin() + 3, raw.begin() + static_cast<std::ptrdiff_t>(start), coded.begin() + 3),
               "the two files differ before the pixels");
    std::size_t in = start;
    std::size_t out = start;
    for (std::int32_t y = 0; y < height; ++y) {
        std::int32_t left = width;
        while (left > 0) {
            FUZZ_CHECK(in < coded.size(), "the coded file ends inside a row");
            const std::uint8_t packet = coded[in++];
            const std::int32_t count = (packet & 0x7F) + 1;
            FUZZ_CHECK(count <= left, "a packet runs from one row into the next");
            const bool run = packet & 0x80;
            FUZZ_CHECK(!run || count >= 3, "a run packet of fewer than three pixels");
            const std::size_t bytes = static_cast<std::size_t>(run ? 1 : count) * bytesPerPixel;
            FUZZ_CHECK(coded.size() - in >= bytes, "a packet's pixels are cut off");
            for (std::int32_t i = 0; i < count; ++i) {
                const std::uint8_t* pixel = &coded[in + (run ? 0 : static_cast<std::size_t>(i) * bytesPerPixel)];
                FUZZ_CHECK(SameBytes(pixel, &raw[out], static_cast<std::size_t>(bytesPerPixel)),
                           "coded pixels differ from the uncoded ones");
                out += bytesPerPixel;
            }
            in += bytes;
            left -= count;
        }
    }
    FUZZ_CHECK(in == coded.size(), "bytes behind the last packet");
}

// The image encoded as a TGA file into memory: its bytes, and whether the
// encoder wrote it whole.
EncodedFile Encode(const RgbImage* image, bool& complete) {
    char* buffer = nullptr;
    std::size_t length = 0;
    GFile* file = gstreamopen(open_memstream(&buffer, &length), 1);
    FUZZ_CHECK(file, "no memory stream");
    TgaWriter writer{file, 0};
    tgaencode(&writer, image->header, image->pixels, image->stride);
    complete = writer.complete != 0;
    FUZZ_CHECK(gclose(file), "the memory stream did not close");
    return EncodedFile(buffer, length);
}

void CheckEncodings(RgbImage* image) {
    RgbHeader* header = rgbheader(image);
    header->rle = 0;
    bool rawWritten = false, codedWritten = false;
    const EncodedFile raw = Encode(image, rawWritten);
    header->rle = 1;
    const EncodedFile coded = Encode(image, codedWritten);

    const bool encodable = FitsTga(header->width, header->height) && header->cmcount <= 256 - header->cmfirst;
    FUZZ_CHECK(tgaencodable(header) == encodable, "the encoder refuses a sound header or takes a broken one");
    if (!encodable) {
        FUZZ_CHECK(!rawWritten && !codedWritten && raw.empty() && coded.empty(),
                   "a refused image was still written");
        return;
    }
    FUZZ_CHECK(rawWritten && codedWritten, "a sound image was not written");

    FUZZ_CHECK(raw.size() >= 18, "the uncoded file is shorter than its header");
    const std::int32_t depth = tgaoutdepth(header);
    FUZZ_CHECK(depth == 8 || depth == 16 || depth == 24 || depth == 32, "an output depth TGA does not know");
    FUZZ_CHECK(raw[16] == depth, "the pixel depth field");
    FUZZ_CHECK(Le16(&raw[12]) == static_cast<unsigned>(header->width) &&
                   Le16(&raw[14]) == static_cast<unsigned>(header->height),
               "the width and height fields");
    FUZZ_CHECK(Le16(&raw[3]) == static_cast<unsigned>(header->cmfirst) &&
                   Le16(&raw[5]) == static_cast<unsigned>(header->cmcount),
               "the colour map fields");
    FUZZ_CHECK(
        raw[1] == 0 || (raw[1] == 1 && header->cmcount != 0 && (raw[7] == 16 || raw[7] == 24 || raw[7] == 32)),
        "the colour map type and entry size");
    const std::size_t mapBytes = raw[1] == 1 ? static_cast<std::size_t>(raw[7]) / 8 * header->cmcount : 0;
    const std::size_t start = 18 + mapBytes;
    const std::int32_t bytesPerPixel = depth / 8;
    FUZZ_CHECK(raw.size() == start + static_cast<std::size_t>(header->width) * header->height * bytesPerPixel,
               "the uncoded file's length");
    CheckRunLengthFile(raw, coded, start, header->width, header->height, bytesPerPixel);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::int32_t width = 0, height = 0;
    const bool picture = WellFormed(data, size, width, height);
    RgbImage* image = ovmdecode(data, static_cast<std::int32_t>(std::min<std::size_t>(size, INT32_MAX)));
    FUZZ_CHECK((image != nullptr) == picture, "the reader's verdict differs from the file's shape");
    if (!image) {
        FUZZ_CHECK(gmemlive() == 0, "a refused source left a block behind");
        return 0;
    }
    CheckPicture(image, data, width, height);

    const Variant variant = ChooseVariant(data[0]);
    RgbImage* reshaped = Reshape(image, variant);
    RgbImage* encoded = reshaped ? reshaped : image;
    SetUpHeader(rgbheader(encoded), data, size, variant);
    CheckEncodings(encoded);

    if (reshaped) FUZZ_CHECK(rgbdestroy(reshaped) == 1, "an 8-bit image was not released");
    FUZZ_CHECK(rgbdestroy(image) == 1, "the image was not released");
    FUZZ_CHECK(gmemlive() == 0, "a block outlived the conversion");
    return 0;
}
