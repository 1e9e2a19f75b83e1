/*
 * Builds a complete PNG in memory by appending to one string: the signature, then the header,
 * palette, data and end chunks in the order the format demands. PutChunk frames each one and takes
 * its CRC, and StoredZlib wraps the rows in a valid zlib stream without compressing them.
 */
#include "cli/ZonePng.h"

#include <array>
#include <cstdint>

#include "deploy/ZonePalette.h"

namespace veldra::cli {

namespace {

// The CRC-32 that PNG uses, over the bytes from index from to the end. The table holds the
// remainder of each byte value and is built once, on the first call.
std::uint32_t Crc32(const std::string& bytes, std::size_t from) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < bytes.size(); ++i)
        crc = table[(crc ^ static_cast<std::uint8_t>(bytes[i])) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void PutBig32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// A chunk: its length, type and data, and the CRC of type and data.
void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutBig32(out, static_cast<std::uint32_t>(data.size()));
    // The CRC leaves out the length field, so its start is remembered after that field is written.
    const std::size_t typeAt = out.size();
    out += type;
    out += data;
    PutBig32(out, Crc32(out, typeAt));
}

// A zlib stream of one stored (uncompressed) deflate block.
std::string StoredZlib(const std::string& data) {
    std::string out("\x78\x01", 2);
    // A stored block gives its length in 16 bits, so data must not exceed 65535 bytes. The length
    // is followed by its complement, both low byte first: 650 is written as 8A 02, then 75 FD.
    const auto length = static_cast<std::uint16_t>(data.size());
    out += '\x01';  // the final block, stored
    out += static_cast<char>(length & 0xFF);
    out += static_cast<char>(length >> 8);
    out += static_cast<char>(~length & 0xFF);
    out += static_cast<char>((~length >> 8) & 0xFF);
    out += data;
    // The Adler-32 checksum that closes a zlib stream, taken over the uncompressed data; unlike
    // the block length it is stored high byte first.
    std::uint32_t a = 1, b = 0;
    for (const char c : data) {
        a = (a + static_cast<std::uint8_t>(c)) % 65521;
        b = (b + a) % 65521;
    }
    PutBig32(out, (b << 16) | a);
    return out;
}

}  // namespace

std::string ZonePng(const DeploymentBytes& cells) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    PutBig32(header, kGridSize);
    PutBig32(header, kGridSize);
    // The explicit length keeps the zero bytes, at which a plain C string would end.
    header += std::string("\x08\x03\x00\x00\x00", 5);  // 8 bits, indexed, deflate, no filter, no interlace
    PutChunk(png, "IHDR", header);
    std::string palette;
    // All 256 entries are written, so a cell's value can serve directly as its pixel's index,
    // whatever it is.
    for (int value = 0; value < 256; ++value) {
        const ZoneColour colour = ZoneColourOf(static_cast<std::uint8_t>(value));
        palette += static_cast<char>(colour.red);
        palette += static_cast<char>(colour.green);
        palette += static_cast<char>(colour.blue);
    }
    PutChunk(png, "PLTE", palette);
    std::string rows;
    for (int row = 0; row < kGridSize; ++row) {
        rows += '\0';  // no filter
        for (int column = 0; column < kGridSize; ++column)
            rows += static_cast<char>(cells[static_cast<std::size_t>(CellIndex(column, row))]);
    }
    PutChunk(png, "IDAT", StoredZlib(rows));
    PutChunk(png, "IEND", "");
    return png;
}

}  // namespace veldra::cli
