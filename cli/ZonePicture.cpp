/*
 * Decodes a small PNG or BMP held in memory and turns each pixel's colour back into a zone value.
 * ReadZonePicture picks the decoder by the leading bytes. ReadPng and ReadBmp both refuse a size
 * other than the grid's before they decode pixels, and both deliver the pixels row by row from the
 * top, so one loop can map them to cells. Whatever a decoder cannot read it throws as a Fault,
 * which ReadZonePicture turns into its fault text.
 */
#include "cli/ZonePicture.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "cli/Inflate.h"
#include "deploy/ZonePalette.h"

namespace veldra::cli {

namespace {

const char kPngSignature[] = "\x89PNG\r\n\x1a\n";

// Thrown by the decoders and their helpers and caught in ReadZonePicture, so it does not leave
// this file; the message is what the caller receives as fault.
struct Fault {
    std::string message;
};

// Reads four bytes, most significant first, as PNG stores its numbers: 00 00 00 19 gives 25. The
// bounds test comes before any access, so a truncated file ends in a Fault.
std::uint32_t Big32(const std::string& b, std::size_t at) {
    if (at + 4 > b.size()) throw Fault{"the file ends early"};
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

// The BMP counterpart of Big32: size bytes with the least significant first, hence the loop from
// the last byte down. 19 00 00 00 gives 25. ReadBmp reads every field and pixel byte through it,
// so each offset taken from the file is checked against the file's end.
std::uint32_t Little(const std::string& b, std::size_t at, int size) {
    if (at + static_cast<std::size_t>(size) > b.size()) throw Fault{"the file ends early"};
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

// Counted from 1, as the cells are.
std::string PixelName(long x, long y) {
    return "the pixel at column " + std::to_string(x + 1) + ", row " + std::to_string(y + 1);
}

std::string SizeFault(long width, long height) {
    return "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels; a picture of the zones is 25 x 25";
}

// The colour of each pixel, row by row from the top; opaque is false for a
// pixel that is not wholly opaque (which no palette colour is not).
struct Pixel {
    ZoneColour colour;
    bool opaque = true;
};
using Pixels = std::vector<Pixel>;

// PNG's predictor for filter 4, from the bytes to the left (a), above (b) and above left (c):
// whichever lies nearest to a + b - c. Ties go to a, then b, an order the format fixes. For a =
// 10, b = 20, c = 15 the estimate is 15, the distances are 5, 5 and 0, and c is taken.
int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Walks the chunks up to IEND, gathering header, palette and compressed data, then inflates the
// data, undoes the row filters and looks up or copies each pixel's colour. Expects bytes that
// begin with the eight-byte signature, which it steps over.
Pixels ReadPng(const std::string& b) {
    std::size_t at = 8;
    std::uint32_t width = 0, height = 0;
    int depth = 0, type = -1;
    std::vector<ZoneColour> palette;
    std::string data;
    bool ended = false;
    while (!ended) {
        const std::uint32_t length = Big32(b, at);
        // The 12 bytes are the length, kind and CRC fields around the data. After this test both
        // substr calls yield their full lengths.
        if (at + 12 + length > b.size()) throw Fault{"the file ends early"};
        const std::string kind = b.substr(at + 4, 4);
        const std::string body = b.substr(at + 8, length);
        at += 12 + length;
        if (kind == "IHDR") {
            // The fields read below reach up to body[12], so a shorter header must be refused
            // first.
            if (length < 13) throw Fault{"its header is damaged"};
            width = Big32(body, 0);
            height = Big32(body, 4);
            depth = static_cast<std::uint8_t>(body[8]);
            type = static_cast<std::uint8_t>(body[9]);
            if (width != kGridSize || height != kGridSize) throw Fault{SizeFault(width, height)};
            if (body[12] != 0) throw Fault{"interlaced pictures are not read; save it without interlacing"};
            // Only indexed pictures may pack several pixels into a byte; the other colour types
            // must have whole bytes, because their channels are read bytewise further down.
            const bool indexed = type == 3 && (depth == 1 || depth == 2 || depth == 4 || depth == 8);
            const bool channels = (type == 0 || type == 2 || type == 4 || type == 6) && depth == 8;
            if (!indexed && !channels)
                throw Fault{"pictures of " + std::to_string(depth) +
                            " bits a channel are not read; save it with 8 bits a channel or as indexed colours"};
        } else if (kind == "PLTE") {
            for (std::size_t i = 0; i + 2 < body.size(); i += 3)
                palette.push_back({static_cast<std::uint8_t>(body[i]), static_cast<std::uint8_t>(body[i + 1]),
                                   static_cast<std::uint8_t>(body[i + 2])});
        } else if (kind == "IDAT") {
            // One zlib stream may be split over several IDAT chunks at arbitrary places, so the
            // parts are joined before inflating.
            data += body;
        } else if (kind == "IEND") {
            ended = true;
        }
    }
    // The type stays -1 until an IHDR was read; without this test it would be used as an index
    // into the table below.
    if (type < 0) throw Fault{"it has no header"};
    // Indexed by colour type: grey 1, true colour 3, indexed 1, grey with alpha 2, true colour
    // with alpha 4. The zeros stand at 1 and 5, which the header check has already refused.
    const int channelsOf[] = {1, 0, 3, 1, 2, 0, 4};
    const int channels = channelsOf[type];
    // Rows are padded to whole bytes: 25 pixels of 1 bit take 4 bytes, 25 of 4 bits take 13, and
    // 25 of three 8-bit channels take 75.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * channels * depth + 7) / 8;
    // The distance back to the matching byte of the pixel on the left. Filters work on bytes, so
    // for pixels smaller than a byte it is 1, not 0.
    const std::size_t step = std::max<std::size_t>(1, static_cast<std::size_t>(channels * depth / 8));
    // Each row is preceded by its filter byte, hence rowBytes + 1. The exact size is demanded
    // below, since the row loop indexes the result without further checks.
    const std::optional<std::string> raw = InflateZlib(data, (rowBytes + 1) * height);
    if (!raw || raw->size() != (rowBytes + 1) * height) throw Fault{"its picture data is damaged"};

    // The row above the first one counts as all zeros, as do bytes left of the first pixel.
    std::vector<std::uint8_t> previous(rowBytes, 0), row(rowBytes);
    Pixels pixels;
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::size_t start = y * (rowBytes + 1);
        const int filter = static_cast<std::uint8_t>((*raw)[start]);
        for (std::size_t i = 0; i < rowBytes; ++i) {
            const int x = static_cast<std::uint8_t>((*raw)[start + 1 + i]);
            const int a = i >= step ? row[i - step] : 0, up = previous[i], c = i >= step ? previous[i - step] : 0;
            int value = 0;
            switch (filter) {
            case 0: value = x; break;
            case 1: value = x + a; break;
            case 2: value = x + up; break;
            case 3: value = x + (a + up) / 2; break;
            case 4: value = x + Paeth(a, up, c); break;
            default: throw Fault{"its picture data is damaged"};
            }
            // The sum wraps modulo 256, as PNG's filters require: 250 + 10 becomes 4.
            row[i] = static_cast<std::uint8_t>(value);
        }
        for (std::uint32_t px = 0; px < width; ++px) {
            Pixel pixel;
            if (type == 3) {
                const std::size_t bit = px * static_cast<std::size_t>(depth);
                // Pixels are packed from the high bits down. At depth 2, pixel 5 starts at bit 10,
                // so byte 1 is shifted right by 4 and masked with 3.
                const int index = (row[bit / 8] >> (8 - depth - static_cast<int>(bit % 8))) & ((1 << depth) - 1);
                if (static_cast<std::size_t>(index) >= palette.size())
                    throw Fault{PixelName(px, y) + " has a colour its palette does not hold"};
                pixel.colour = palette[static_cast<std::size_t>(index)];
            } else {
                const std::uint8_t* p = &row[px * static_cast<std::size_t>(channels)];
                const bool grey = type == 0 || type == 4;
                pixel.colour = grey ? ZoneColour{p[0], p[0], p[0]} : ZoneColour{p[0], p[1], p[2]};
                if (type == 4) pixel.opaque = p[1] == 255;
                if (type == 6) pixel.opaque = p[3] == 255;
            }
            pixels.push_back(pixel);
        }
        // The filters refer to the restored bytes of the row above, not to the filtered ones in
        // raw.
        previous = row;
    }
    return pixels;
}

// Reads the header fields at their fixed offsets, then the palette if there is one, then the
// pixels, reordered so that the top row comes first. Colours are stored blue, green, red, so they
// are read in reverse.
Pixels ReadBmp(const std::string& b) {
    const std::uint32_t offset = Little(b, 10, 4);
    const std::uint32_t header = Little(b, 14, 4);
    if (header < 40) throw Fault{"BMP files of this old form are not read"};
    const auto width = static_cast<std::int32_t>(Little(b, 18, 4));
    const auto height = static_cast<std::int32_t>(Little(b, 22, 4));
    const std::uint32_t bits = Little(b, 28, 2);
    const std::uint32_t compression = Little(b, 30, 4);
    const long rows = height < 0 ? -static_cast<long>(height) : height;
    if (width != kGridSize || rows != kGridSize) throw Fault{SizeFault(width, rows)};
    if ((bits != 8 && bits != 24 && bits != 32) || !(compression == 0 || (compression == 3 && bits == 32)))
        throw Fault{"BMP files of " + std::to_string(bits) +
                    " bits a pixel or compressed are not read; save it uncompressed with 24 bits a pixel"};
    std::vector<ZoneColour> palette;
    if (bits == 8) {
        std::uint32_t used = Little(b, 46, 4);
        // A count of zero means a full palette of 256 entries; a larger count is cut to what an
        // 8-bit index can reach.
        if (used == 0 || used > 256) used = 256;
        for (std::uint32_t i = 0; i < used; ++i) {
            // The palette follows the 14-byte file header and the info header, whose length
            // varies; each entry takes four bytes, of which three are colour.
            const std::size_t at = 14 + header + 4 * i;
            palette.push_back({static_cast<std::uint8_t>(Little(b, at + 2, 1)),
                               static_cast<std::uint8_t>(Little(b, at + 1, 1)),
                               static_cast<std::uint8_t>(Little(b, at, 1))});
        }
    }
    // BMP rows are padded to a multiple of four bytes: 25 pixels of 24 bits are 75 bytes, stored
    // as 76; at 8 bits, 25 become 28.
    const std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    Pixels pixels;
    for (long y = 0; y < rows; ++y) {
        const long stored = height < 0 ? y : rows - 1 - y;  // bottom-up unless the height is negative
        const std::size_t start = offset + static_cast<std::size_t>(stored) * stride;
        for (long x = 0; x < width; ++x) {
            Pixel pixel;
            if (bits == 8) {
                const std::uint32_t index = Little(b, start + static_cast<std::size_t>(x), 1);
                if (index >= palette.size())
                    throw Fault{PixelName(x, y) + " has a colour its palette does not hold"};
                pixel.colour = palette[index];
            } else {
                const std::size_t at = start + static_cast<std::size_t>(x) * (bits / 8);
                pixel.colour = {static_cast<std::uint8_t>(Little(b, at + 2, 1)),
                                static_cast<std::uint8_t>(Little(b, at + 1, 1)),
                                static_cast<std::uint8_t>(Little(b, at, 1))};
            }
            pixels.push_back(pixel);
        }
    }
    return pixels;
}

// The buffer fits exactly: the hash sign, six digits and the closing zero.
std::string Hex(ZoneColour c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.red, c.green, c.blue);
    return text;
}

}  // namespace

// A string shorter than a signature compares unequal, so empty or tiny input gives false.
bool IsZonePicture(const std::string& bytes) {
    return bytes.compare(0, 8, kPngSignature, 8) == 0 || bytes.compare(0, 2, "BM") == 0;
}

bool ReadZonePicture(const std::string& bytes, DeploymentBytes& cells, std::string& fault) {
    try {
        const Pixels pixels = bytes.compare(0, 2, "BM") == 0 ? ReadBmp(bytes) : ReadPng(bytes);
        // Filled apart from cells, so that a bad pixel halfway through leaves the caller's
        // deployment untouched.
        DeploymentBytes read{};
        for (int row = 0; row < kGridSize; ++row)
            for (int column = 0; column < kGridSize; ++column) {
                // In range because both decoders return exactly kGridSize x kGridSize pixels or
                // throw.
                const Pixel& pixel = pixels[static_cast<std::size_t>(row * kGridSize + column)];
                const std::optional<std::uint8_t> value = ZoneValueOf(pixel.colour);
                if (!value || !pixel.opaque) {
                    fault = PixelName(column, row) + " is " + (pixel.opaque ? Hex(pixel.colour) : "not opaque") +
                            ", which is no colour of the zone palette";
                    return false;
                }
                read[static_cast<std::size_t>(CellIndex(column, row))] = *value;
            }
        cells = read;
        return true;
    } catch (const Fault& f) {
        fault = f.message;
        return false;
    }
}

}  // namespace veldra::cli
