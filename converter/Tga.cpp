#include "Tga.h"

#include <cstring>

#include "GMem.h"

namespace {

// A packet's first byte keeps the length minus one in its low seven bits: 128 pixels give 127 for
// a raw packet and 255 for a run.
const int32_t kLongestPacket = 128;

// One source pixel in the output form.
inline unsigned char* putpixel(const unsigned char* pixel, unsigned char* out, int32_t depth,
                               const unsigned char* table) {
    switch (depth) {
    case 32: std::memcpy(out, pixel, 4); return out + 4;
    case 24:
        out[0] = pixel[0];
        out[1] = pixel[1];
        out[2] = pixel[2];
        return out + 3;
    case 16: {
        uint32_t word = static_cast<uint32_t>(pixel[2] >> 3) << 10 | static_cast<uint32_t>(pixel[1] >> 3) << 5 |
                        static_cast<uint32_t>(pixel[0] >> 3);
        tgaputle(out, word, 2);
        return out + 2;
    }
    default: *out = table[*pixel]; return out + 1;
    }
}

int32_t sourcesize(int32_t depth) { return depth == 8 ? 1 : 4; }

// Pixels are equal when every source byte is: alpha and the bits that the
// output drops count too.
bool same(const unsigned char* row, int32_t step, int32_t a, int32_t b) {
    return tgagetbe(row + a * step, step) == tgagetbe(row + b * step, step);
}

// Three equal pixels from at on, with left pixels remaining: a run begins.
bool runstarts(const unsigned char* row, int32_t step, int32_t at, int32_t left) {
    // Testing left first keeps the comparisons inside the row. A pair is not worth a run: at 8
    // bits it takes two bytes either way.
    return left >= 3 && same(row, step, at, at + 1) && same(row, step, at + 1, at + 2);
}

// 16-bit entries when the palette's colours are 5 bits each, 32-bit when it
// carries 8 alpha bits, else 24-bit.
int32_t mapentrysize(const RgbHeader* header) {
    if (header->rbits == 5 && header->gbits == 5 && header->bbits == 5) return 16;
    if (header->abits == 8) return 32;
    return 24;
}

// Returns the bytes laid out, for example 768 for 256 entries of 24 bits. The limits in
// tgaencodable keep the loop inside the palette and out inside the caller's 1024 bytes.
int32_t layoutmap(const RgbHeader* header, int32_t entrysize, unsigned char* out) {
    unsigned char* at = out;
    for (int32_t i = header->cmfirst; i < header->cmfirst + header->cmcount; ++i) {
        at = putpixel(header->palette[i], at, entrysize, nullptr);
    }
    return static_cast<int32_t>(at - out);
}

// Writes count bytes and keeps track of whether everything went out whole.
int32_t put(TgaWriter* writer, const unsigned char* bytes, int32_t count) {
    // The flag is only ever cleared here, so a later whole write cannot hide an earlier short one.
    int32_t written = gwrite(writer->file, bytes, count);
    if (written != count) writer->complete = 0;
    return written;
}

}  // namespace

// Low byte first, higher bytes dropped: 543 in two bytes is stored as 31, 2. n may be at most 4,
// the width of value.
void tgaputle(unsigned char* destination, uint32_t value, int32_t n) {
    for (int32_t i = 0; i < n; ++i) destination[i] = static_cast<unsigned char>(value >> (8 * i));
}

uint32_t tgagetbe(const unsigned char* source, int32_t n) {
    uint32_t value = 0;
    for (int32_t i = 0; i < n; ++i) value = value << 8 | source[i];
    return value;
}

int32_t tgaoutdepth(const RgbHeader* header) {
    int32_t depth = header->depth;
    if (depth <= 8) return 8;
    if (depth < 16) return 16;
    // Images from ovmread have depth 16 but 8-bit channels, so they go out as 24-bit pixels.
    if (depth == 16) return header->gbits <= 5 ? 16 : 24;
    if (depth <= 24) return 24;
    return 32;
}

// The map limit is written as a subtraction because cmfirst + cmcount could overflow; cmfirst is
// known to be non-negative by then.
int tgaencodable(const RgbHeader* header) {
    return header->width >= 1 && header->width <= kTgaLargestSide && header->height >= 1 &&
           header->height <= kTgaLargestSide && header->cmfirst >= 0 && header->cmcount >= 0 &&
           header->cmcount <= 256 - header->cmfirst;
}

// Returns 1 when the first count entries are all grey, with table turning an index into its level:
// entry 5 of (40, 40, 40) gives table[5] = 40. An empty palette counts as grey and leaves table as
// it was.
int tgagreymap(int32_t count, const unsigned char (*palette)[4], unsigned char* table) {
    if (count <= 0) return 1;
    if (count > 256) count = 256;
    int grey = 1;
    for (int32_t i = 0; i < count; ++i) {
        table[i] = palette[i][1];
        if (palette[i][0] != palette[i][1] || palette[i][1] != palette[i][2]) grey = 0;
    }
    if (!grey) {
        // One coloured entry spoils the whole translation, so levels already stored are replaced
        // by plain indices.
        for (int32_t i = 0; i < count; ++i) table[i] = static_cast<unsigned char>(i);
    }
    return grey;
}

int32_t tgapackrow(const unsigned char* source, unsigned char* destination, int32_t width, int32_t depth,
                   const unsigned char* table, int32_t rle) {
    const int32_t step = sourcesize(depth);
    unsigned char* out = destination;
    if (!rle) {
        if (depth == 24) {
            // The converter's own case, kept lean: each pixel is copied whole
            // and its alpha byte overwritten by the next pixel; the last one
            // is copied without it.
            for (int32_t x = 0; x + 1 < width; ++x) std::memcpy(out + 3 * x, source + 4 * x, 4);
            if (width > 0) std::memcpy(out + 3 * (width - 1), source + 4 * (width - 1), 3);
        } else {
            for (int32_t x = 0; x < width; ++x) out = putpixel(source + x * step, out, depth, table);
        }
        // Computed from the width because the 24-bit path does not advance out: 10 pixels give 30
        // bytes.
        return depth * width / 8;
    }

    // Packets end with the row, since each call starts afresh. A row A A A B C C becomes 130 A,
    // then 2 B C C: the closing pair stays in the raw packet.
    int32_t at = 0;
    while (at < width) {
        int32_t left = width - at;
        int32_t length = 1;
        if (runstarts(source, step, at, left)) {
            while (length < left && length < kLongestPacket && same(source, step, at + length, at)) ++length;
            *out++ = static_cast<unsigned char>(128 + length - 1);
            out = putpixel(source + at * step, out, depth, table);
        } else {
            // A raw packet stops where three equal pixels begin: they make the next run.
            while (length != left && !runstarts(source, step, at + length, left - length) &&
                   length != kLongestPacket) {
                ++length;
            }
            *out++ = static_cast<unsigned char>(length - 1);
            for (int32_t i = 0; i < length; ++i) out = putpixel(source + (at + i) * step, out, depth, table);
        }
        // Both branches take at least one pixel, so the loop always ends.
        at += length;
    }
    return static_cast<int32_t>(out - destination);
}

// The return value is just the count of the last write, 0 if that failed; whether the whole image
// went out is told by writer->complete.
int32_t tgaencode(TgaWriter* writer, const RgbHeader* header, const unsigned char* pixels, int32_t stride) {
    writer->complete = 0;
    if (!tgaencodable(header)) return 0;
    writer->complete = 1;

    const int32_t depth = tgaoutdepth(header);
    int32_t maptype = header->cmcount != 0 ? 1 : 0;
    // TGA type 2 is true colour and 1 colour-mapped. Greyscale changes it to 3 below, and
    // run-length coding adds 8, so coded greyscale is 11.
    int32_t imagetype = depth > 8 ? 2 : 1;

    // Index bytes the table does not cover keep their own value: a greyscale
    // image without a palette writes each index as its grey level.
    unsigned char table[256];
    for (int32_t i = 0; i < 256; ++i) table[i] = static_cast<unsigned char>(i);
    bool grey = false;
    if (depth == 8 && tgagreymap(header->cmcount, header->palette, table)) {
        grey = true;
        imagetype = 3;
        maptype = 0;
    }
    if (header->rle) imagetype += 8;

    int32_t entrysize = maptype ? mapentrysize(header) : 32;
    unsigned char map[256 * 4];
    int32_t mapbytes = maptype ? layoutmap(header, entrysize, map) : 0;

    unsigned char head[kTgaHeader];
    head[0] = 0;
    head[1] = static_cast<unsigned char>(maptype);
    head[2] = static_cast<unsigned char>(imagetype);
    tgaputle(head + 3, static_cast<uint32_t>(header->cmfirst), 2);
    tgaputle(head + 5, static_cast<uint32_t>(header->cmcount), 2);
    head[7] = static_cast<unsigned char>(entrysize);
    tgaputle(head + 8, static_cast<uint32_t>(header->xorigin), 2);
    // The origin is negated modulo 65536, so 10 is stored as 65526; unsigned arithmetic keeps this
    // defined for every value.
    tgaputle(head + 10, 0u - static_cast<uint32_t>(header->yorigin), 2);
    tgaputle(head + 12, static_cast<uint32_t>(header->width), 2);
    tgaputle(head + 14, static_cast<uint32_t>(header->height), 2);
    head[16] = static_cast<unsigned char>(depth);
    // 32-bit pixels carry their alpha, and the descriptor's attribute bits say so.
    head[17] = static_cast<unsigned char>(depth == 32 ? (header->abits & 15) : 0);

    int32_t last = put(writer, head, kTgaHeader);
    if (last != 0 && !grey && mapbytes != 0) last = put(writer, map, mapbytes);

    // Three times the plain row leaves room for packet bytes: the worst packet, a single 8-bit
    // pixel, takes two bytes instead of one.
    unsigned char* row = static_cast<unsigned char*>(galloc(3 * (depth * header->width / 8)));
    if (!row) {
        writer->complete = 0;
        return last;
    }
    // Bottom row first, as TGA expects while the descriptor's origin bits are zero.
    for (int32_t y = header->height - 1; y >= 0 && last != 0; --y) {
        const unsigned char* source = pixels + static_cast<int64_t>(y) * stride;
        int32_t bytes = tgapackrow(source, row, header->width, depth, table, header->rle);
        last = put(writer, row, bytes);
    }
    gfree(row);
    if (last == 0) writer->complete = 0;
    return last;
}

int tgawrite(const char* path, const RgbImage* image) {
    if (!image || !tgaencodable(image->header)) return 0;
    // At most: the header, a colour map, and rows of four bytes a pixel
    // with a packet byte for each 128 pixels run-length coding may add.
    const RgbHeader* header = image->header;
    const int64_t most =
        18 + 1024 + static_cast<int64_t>(header->height) * (4 * header->width + header->width / 128 + 1);
    GFile* file = gwopen(path, most);
    if (!file) return 0;
    int complete = 0;
    TgaWriter* writer = static_cast<TgaWriter*>(galloc(sizeof(TgaWriter)));
    if (writer) {
        std::memset(writer, 0, sizeof(TgaWriter));
        writer->file = file;
        tgaencode(writer, image->header, image->pixels, image->stride);
        complete = writer->complete;
    }
    gfreesafe(writer);
    int closed = gclose(file);
    return complete && closed;
}
