// TGA encoder: 18-byte header, optional colour map, pixel rows bottom row
// first (origin at the lower left), no identification field and no footer.
// Handles 8-bit colour-mapped or greyscale, 16-, 24- and 32-bit true colour,
// each uncompressed or run-length coded.
#pragma once

#include <cstdint>

#include "GFile.h"
#include "RgbImage.h"

const int32_t kTgaHeader = 18;
const int32_t kTgaLargestSide = 65535;  // the header's width and height are two bytes

struct TgaWriter {
    GFile* file;
    int32_t complete;  // set by tgaencode when the header, colour map and every row went out whole
};

// Writes image to path as TGA. Returns 1 when the whole file was written and
// closed, else 0. An image the encoder refuses leaves path untouched.
int tgawrite(const char* path, const RgbImage* image);

// 1 when the encoder takes the header: width and height 1 to 65535, colour
// map entries within the palette.
int tgaencodable(const RgbHeader* header);

// Writes the whole file; returns the count of the last gwrite (0 when that
// write failed or the header is refused).
int32_t tgaencode(TgaWriter* writer, const RgbHeader* header, const unsigned char* pixels, int32_t stride);

// The TGA pixel depth for an image: 8, 16, 24 or 32.
int32_t tgaoutdepth(const RgbHeader* header);

// Converts one row of width source pixels (4 bytes each, or 1 index byte for
// depth 8) to depth-bit TGA pixels, run-length coded when rle is non-zero.
// Returns the bytes put into destination, which must hold 3 uncoded rows.
int32_t tgapackrow(const unsigned char* source, unsigned char* destination, int32_t width, int32_t depth,
                   const unsigned char* table, int32_t rle);

// Fills table[0..count-1] with the palette's grey levels and returns 1 when
// every entry is grey; otherwise fills it with 0..count-1 and returns 0. A
// count of 0 or less is grey and leaves the table alone.
int tgagreymap(int32_t count, const unsigned char (*palette)[4], unsigned char* table);

// value as n little-endian bytes.
void tgaputle(unsigned char* destination, uint32_t value, int32_t n);
// n bytes read as one big-endian number.
uint32_t tgagetbe(const unsigned char* source, int32_t n);
