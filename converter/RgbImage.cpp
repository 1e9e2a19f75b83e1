#include "RgbImage.h"

#include <climits>
#include <cstring>

#include "GFile.h"
#include "GMem.h"

namespace {

const int32_t kOvmHeader = 16;

int32_t le32(const unsigned char* p) {
    uint32_t value = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                     static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    return static_cast<int32_t>(value);
}

// A 5-bit channel widened to 8 bits by bit replication: 0 -> 0, 16 -> 132, 31 -> 255.
inline uint32_t widen(uint32_t c) { return c << 3 | c >> 2; }

// Stores blue, green, red and alpha from the low byte of pixel up.
inline void storebgra(unsigned char* out, uint32_t pixel) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    std::memcpy(out, &pixel, 4);
#else
    out[0] = static_cast<unsigned char>(pixel);
    out[1] = static_cast<unsigned char>(pixel >> 8);
    out[2] = static_cast<unsigned char>(pixel >> 16);
    out[3] = static_cast<unsigned char>(pixel >> 24);
#endif
}

// The file's dimensions when it holds every pixel they promise and both pixel
// areas (2 bytes a pixel in the file, 4 in the image) fit a signed 32-bit count.
// A zero width or height passes: the image then cannot be made, and says so.
bool ovmdimensions(const unsigned char* data, int32_t length, int32_t* width, int32_t* height) {
    if (length < kOvmHeader) return false;
    int32_t w = le32(data + 8);
    int32_t h = le32(data + 12);
    if (w < 0 || h < 0) return false;
    int64_t count = static_cast<int64_t>(w) * h;
    if (count > INT32_MAX / 4) return false;
    if (length - kOvmHeader < 2 * count) return false;
    *width = w;
    *height = h;
    return true;
}

// The image has no row padding, so the pixels run as one sequence. Each pixel
// is put together as one number and stored at once; this loop is most of the
// converter's work.
void ovmpixels(const unsigned char* __restrict in, unsigned char* __restrict out, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        uint32_t word = static_cast<uint32_t>(in[2 * i]) | static_cast<uint32_t>(in[2 * i + 1]) << 8;
        uint32_t pixel =
            widen(word & 31) | widen(word >> 5 & 31) << 8 | widen(word >> 10 & 31) << 16 | 0xFF000000u;
        storebgra(out + 4 * i, pixel);
    }
}

}  // namespace

RgbImage* rgbcreate(int32_t width, int32_t height, int32_t depth) {
    int32_t bits = depth <= 8 ? 8 : 32;
    int64_t stride = static_cast<int64_t>(bits) * width / 8;
    int64_t area = stride * height;
    if (width < 0 || height < 0 || area > INT32_MAX) return nullptr;

    // All three are taken before any is looked at; a zero area is refused by
    // the allocator with its own line.
    RgbImage* image = static_cast<RgbImage*>(galloc(sizeof(RgbImage)));
    RgbHeader* header = static_cast<RgbHeader*>(galloc(sizeof(RgbHeader)));
    unsigned char* pixels = static_cast<unsigned char*>(galloc(static_cast<int32_t>(area)));
    if (!image || !header || !pixels) {
        gfreesafe(header);
        gfreesafe(pixels);
        gfreesafe(image);
        return nullptr;
    }

    std::memset(header, 0, sizeof(RgbHeader));
    int32_t channel = bits / 3 < 8 ? bits / 3 : 8;
    header->width = width;
    header->height = height;
    header->bits = bits;
    header->depth = depth;
    header->rbits = channel;
    header->gbits = channel;
    header->bbits = channel;
    header->abits = bits - 3 * channel;
    image->header = header;
    image->pixels = pixels;
    image->stride = static_cast<int32_t>(stride);
    return image;
}

int rgbdestroy(RgbImage* image) {
    if (!image) return 0;
    gfree(image->header);
    gfree(image->pixels);
    return gfree(image);
}

RgbHeader* rgbheader(const RgbImage* image) { return image->header; }

unsigned char* rgbpixels(const RgbImage* image) { return image->pixels; }

int32_t rgbstride(const RgbImage* image) { return image->stride; }

RgbImage* ovmread(const char* path) {
    GFile* file = gropen(path);
    if (!file) return nullptr;
    int32_t length = gsize(file);
    unsigned char* data = static_cast<unsigned char*>(galloc(length));
    if (!data) {
        gclose(file);
        return nullptr;
    }
    int32_t got = gread(file, data, length);
    RgbImage* image = ovmdecode(data, got);
    gfree(data);
    gclose(file);
    return image;
}

RgbImage* ovmdecode(const unsigned char* data, int32_t length) {
    RgbImage* image = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    if (ovmdimensions(data, length, &width, &height)) image = rgbcreate(width, height, 16);
    if (image) ovmpixels(data + kOvmHeader, image->pixels, width * height);
    return image;
}
