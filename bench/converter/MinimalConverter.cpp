// The least a program does to turn an overview picture into Kv2Tga's TGA:
// the file read in one go, the pixels widened straight into the output's
// rows, bottom row first, written a MiB at a time. No checks
// beyond what keeps it from reading past the file; the floor that Kv2Tga's
// own time is measured against.
//   minimal_converter SOURCE.ovm DESTINATION.tga
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    std::FILE* in = std::fopen(argv[1], "rb");
    if (!in || std::fseek(in, 0, SEEK_END) != 0) return 1;
    const long length = std::ftell(in);
    if (length < 16 || std::fseek(in, 0, SEEK_SET) != 0) return 1;
    // Memory taken as it is, not cleared, and from the C library alone, so
    // that the program starts as Kv2Tga does, without the C++ library.
    unsigned char* const file = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(length)));
    const bool read =
        file && std::fread(file, 1, static_cast<std::size_t>(length), in) == static_cast<std::size_t>(length);
    std::fclose(in);
    if (!read) return 1;
    const auto le32 = [&file](std::size_t at) {
        return static_cast<uint32_t>(file[at]) | static_cast<uint32_t>(file[at + 1]) << 8 |
               static_cast<uint32_t>(file[at + 2]) << 16 | static_cast<uint32_t>(file[at + 3]) << 24;
    };
    const uint32_t width = le32(8), height = le32(12);
    if (width == 0 || height == 0 || width > 65535 || height > 65535 ||
        static_cast<unsigned long>(length) - 16 < 2ull * width * height)
        return 1;

    std::FILE* dst = std::fopen(argv[2], "wb");
    if (!dst) return 1;
    const unsigned char head[18] = {0,
                                    0,
                                    2,
                                    0,
                                    0,
                                    0,
                                    0,
                                    32,
                                    0,
                                    0,
                                    0,
                                    0,
                                    static_cast<unsigned char>(width),
                                    static_cast<unsigned char>(width >> 8),
                                    static_cast<unsigned char>(height),
                                    static_cast<unsigned char>(height >> 8),
                                    24,
                                    0};
    bool written = std::fwrite(head, 1, sizeof head, dst) == sizeof head;
    // Each 15-bit word's three bytes, looked up, stored four at a time (the
    // fourth overwritten by the next pixel), a MiB of rows written at once.
    static uint32_t bgr[1 << 15];
    const auto widen = [](uint32_t c) { return c << 3 | c >> 2; };
    for (uint32_t word = 0; word < (1u << 15); ++word)
        bgr[word] = widen(word & 31) | widen(word >> 5 & 31) << 8 | widen(word >> 10 & 31) << 16;
    const std::size_t rowBytes = 3ull * width;
    const std::size_t rowsAtOnce = rowBytes >= (1u << 20) ? 1 : (1u << 20) / rowBytes;
    unsigned char* const rows = static_cast<unsigned char*>(std::malloc(rowsAtOnce * rowBytes + 1));
    if (!rows) return 1;
    std::size_t filled = 0;
    for (uint32_t y = height; y-- > 0 && written;) {
        const unsigned char* in = file + 16 + 2ull * width * y;
        unsigned char* out = rows + filled * rowBytes;
        for (uint32_t x = 0; x < width; ++x, out += 3) {
            const uint32_t pixel = bgr[(in[2 * x] | in[2 * x + 1] << 8) & 0x7fff];
            std::memcpy(out, &pixel, 4);
        }
        if (++filled == rowsAtOnce || y == 0) {
            written = std::fwrite(rows, 1, filled * rowBytes, dst) == filled * rowBytes;
            filled = 0;
        }
    }
    std::free(rows);
    std::free(file);
    return std::fclose(dst) == 0 && written ? 0 : 1;
}
