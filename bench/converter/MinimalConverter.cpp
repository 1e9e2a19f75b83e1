// The least a program does to turn an overview picture into Kv2Tga's TGA:
// the file read in one go, the pixels widened straight into the output's
// rows, bottom row first, and the whole TGA written in one go. No checks
// beyond what keeps it from reading past the file; the floor that Kv2Tga's
// own time is measured against.
//   minimal_converter SOURCE.ovm DESTINATION.tga
#include <cstdint>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    std::FILE* in = std::fopen(argv[1], "rb");
    if (!in) return 1;
    std::vector<unsigned char> file;
    unsigned char chunk[1 << 16];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, in)) > 0;) file.insert(file.end(), chunk, chunk + got);
    std::fclose(in);
    if (file.size() < 16) return 1;
    const auto le32 = [&file](std::size_t at) {
        return static_cast<uint32_t>(file[at]) | static_cast<uint32_t>(file[at + 1]) << 8 |
               static_cast<uint32_t>(file[at + 2]) << 16 | static_cast<uint32_t>(file[at + 3]) << 24;
    };
    const uint32_t width = le32(8), height = le32(12);
    if (width == 0 || height == 0 || width > 65535 || height > 65535 ||
        file.size() - 16 < 2ull * width * height)
        return 1;

    std::vector<unsigned char> tga(18 + 3ull * width * height);
    tga[2] = 2;  // true colour, not run-length coded
    tga[12] = static_cast<unsigned char>(width), tga[13] = static_cast<unsigned char>(width >> 8);
    tga[14] = static_cast<unsigned char>(height), tga[15] = static_cast<unsigned char>(height >> 8);
    tga[16] = 24;
    const auto widen = [](uint32_t c) { return static_cast<unsigned char>(c << 3 | c >> 2); };
    unsigned char* out = tga.data() + 18;
    for (uint32_t y = height; y-- > 0;) {
        const unsigned char* row = file.data() + 16 + 2ull * width * y;
        for (uint32_t x = 0; x < width; ++x, out += 3) {
            const uint32_t word = row[2 * x] | row[2 * x + 1] << 8;
            out[0] = widen(word & 31);
            out[1] = widen(word >> 5 & 31);
            out[2] = widen(word >> 10 & 31);
        }
    }
    std::FILE* dst = std::fopen(argv[2], "wb");
    if (!dst) return 1;
    const bool written = std::fwrite(tga.data(), 1, tga.size(), dst) == tga.size();
    return std::fclose(dst) == 0 && written ? 0 : 1;
}
