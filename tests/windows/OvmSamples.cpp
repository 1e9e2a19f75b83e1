// Writes a set of overview pictures for comparing the converter's output on
// two platforms: sizes whose header bytes are CR, LF or 0x1A, pixel words
// holding those bytes, every word with bit 15 set and clear, bytes behind the
// pixels, and sources that must be refused.
//   windows_ovm_samples DIRECTORY
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Eight filler bytes, then width and height with the low byte first, 16 bytes together. The cast
// to unsigned before the shift carries negative sizes through by their bit pattern: -2 becomes FE
// FF FF FF.
std::vector<std::uint8_t> Header(std::int32_t width, std::int32_t height, std::uint8_t fill) {
    std::vector<std::uint8_t> bytes(8, fill);
    for (std::int32_t value : {width, height})
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
    return bytes;
}

// Low byte first; bits above the sixteenth are dropped.
void PutWord(std::vector<std::uint8_t>& bytes, std::uint32_t word) {
    bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((word >> 8) & 0xFF));
}

// Deterministic pixel words: a linear congruential sequence.
std::vector<std::uint8_t> Picture(std::int32_t width, std::int32_t height, std::uint32_t seed) {
    std::vector<std::uint8_t> bytes = Header(width, height, static_cast<std::uint8_t>(seed));
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(width) * height; ++i) {
        seed = seed * 1664525u + 1013904223u;
        // The upper half of the state is used because the low bits of such a sequence repeat after
        // short periods.
        PutWord(bytes, seed >> 16);
    }
    return bytes;
}

bool Save(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // Binary mode keeps Windows from turning a 0x0A byte into 0D 0A.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose comes first so that the file is closed even after a short write. Its result counts
    // because buffered bytes may reach the disk only then.
    return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::printf("usage: %s DIRECTORY\n", argv[0]);
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";

    std::vector<std::uint8_t> allWords = Header(256, 256, 0xFF);
    // The 256 x 256 pixels take exactly the 65536 word values, one each.
    for (std::uint32_t word = 0; word < 65536; ++word) PutWord(allWords, word);

    std::vector<std::uint8_t> controlBytes = Header(13, 10, 0x0D);  // width CR, height LF
    // Stored low byte first, the three words give the bytes 0D 0A 1A 1A 0A 0D, repeated over 130
    // pixels.
    for (int i = 0; i < 13 * 10; ++i) PutWord(controlBytes, i % 3 == 0 ? 0x0A0D : i % 3 == 1 ? 0x1A1A : 0x0D0A);

    std::vector<std::uint8_t> trailing = Picture(7, 5, 11);
    trailing.insert(trailing.end(), {0x0D, 0x0A, 0x1A, 0x00, 0xFF});

    std::vector<std::uint8_t> cutShort = Picture(10, 26, 5);
    // The 536 bytes of a 10 x 26 picture lose one, so the last pixel keeps its low byte alone.
    cutShort.pop_back();

    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } samples[] = {
        {"one-pixel.ovm", Picture(1, 1, 1)},
        {"odd-width.ovm", Picture(3, 2, 2)},
        {"lf-and-eof-size.ovm", Picture(10, 26, 3)},
        {"control-bytes.ovm", controlBytes},
        {"all-words.ovm", allWords},
        {"wide.ovm", Picture(1000, 3, 4)},
        {"tall.ovm", Picture(2, 700, 6)},
        {"map-sized.ovm", Picture(550, 550, 7)},
        {"trailing-bytes.ovm", trailing},
        {"cut-short.ovm", cutShort},
        {"zero-width.ovm", Header(0, 5, 0)},
        {"negative-height.ovm", Header(4, -2, 0)},
        {"header-only.ovm", std::vector<std::uint8_t>(12, 0)},
        {"empty.ovm", {}},
    };
    // Stops at the first failure; samples already written stay in the directory.
    for (const auto& sample : samples) {
        if (!Save(dir + sample.name, sample.bytes)) {
            std::printf("cannot write %s%s\n", dir.c_str(), sample.name);
            return 1;
        }
    }
    return 0;
}
