// The in-memory picture between reading and encoding, and the ".ovm" reader.
//
// ".ovm": 8 bytes not used, width and height as signed 32-bit little-endian
// numbers at offsets 8 and 12, then height rows of width 16-bit little-endian
// pixel words (bit 15 ignored, red 14-10, green 9-5, blue 4-0), top row first.
#pragma once

#include <cstdint>

struct RgbHeader {
    int32_t width;
    int32_t height;
    int32_t bits;                   // storage bits per pixel: 8 (palette index) or 32 (blue, green, red, alpha)
    int32_t depth;                  // colour depth the image was made for; chooses the TGA pixel depth
    int32_t cmfirst;                // first palette entry written as colour map
    int32_t cmcount;                // palette entries in use
    unsigned char palette[256][4];  // blue, green, red, alpha
    int32_t rle;                    // non-zero asks for run-length coding
    int32_t abits;
    int32_t rbits;
    int32_t gbits;
    int32_t bbits;
    int32_t xorigin;
    int32_t yorigin;
};

struct RgbImage {
    RgbHeader* header;
    unsigned char* pixels;  // height rows of stride bytes, row 0 first
    int32_t stride;
};

// A new image with an uncleared pixel area, or null. Width and height must be
// positive and the pixel area must fit a signed 32-bit count.
RgbImage* rgbcreate(int32_t width, int32_t height, int32_t depth);
// Releases header, pixels and record; the result of the last release.
int rgbdestroy(RgbImage* image);

RgbHeader* rgbheader(const RgbImage* image);
unsigned char* rgbpixels(const RgbImage* image);
int32_t rgbstride(const RgbImage* image);

// The ".ovm" file at path as an image of depth 16, or null when the file cannot
// be opened, is not well formed, or the image cannot be made.
RgbImage* ovmread(const char* path);

// The same for the file's bytes already in memory (length of them).
RgbImage* ovmdecode(const unsigned char* data, int32_t length);
