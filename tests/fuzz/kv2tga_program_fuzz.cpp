// The converter program's own entry on any ".ovm" file, through the files
// on disk as the editor runs it: slower than the reader and encoder in
// memory (ovm_tga_fuzz), it covers the command line, the file handling and
// the destination.
//
// A picture gives a 24-bit TGA of 18 + 3 x width x height bytes; anything
// else gives no destination at all and the failure status. No block of the
// converter's allocator outlives a run.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "converter/GMem.h"
#include "converter/Kv2Tga.h"

namespace {

using veldra::fuzz::Exists;
using veldra::fuzz::ReadFile;
using veldra::fuzz::ScratchFile;

std::int32_t Le32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                     static_cast<std::uint32_t>(p[2]) << 16 |
                                     static_cast<std::uint32_t>(p[3]) << 24);
}

// The file is a picture when it holds every pixel its dimensions promise and
// both pixel areas fit a signed 32-bit count.
bool WellFormed(const std::uint8_t* data, std::size_t size, std::int32_t& width, std::int32_t& height) {
    if (size < 16) return false;
    width = Le32(data + 8);
    height = Le32(data + 12);
    if (width <= 0 || height <= 0) return false;
    const std::int64_t pixels = static_cast<std::int64_t>(width) * height;
    return pixels <= INT32_MAX / 4 && static_cast<std::uint64_t>(pixels) * 2 <= size - 16;
}

// The TGA header holds width and height in two bytes each.
bool FitsTga(std::int32_t width, std::int32_t height) { return width <= 65535 && height <= 65535; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The converter reports on standard output; libFuzzer speaks on standard error.
    if (!std::freopen("/dev/null", "w", stdout)) return 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string source = ScratchFile("in.ovm");
    const std::string destination = ScratchFile("program.tga");
    veldra::fuzz::WriteFile(source, data, size);
    std::int32_t width = 0, height = 0;
    const bool picture = WellFormed(data, size, width, height);

    std::string program = "kv2tga";
    std::string from = source;
    std::string to = destination;
    char* argv[] = {program.data(), from.data(), to.data(), nullptr};
    const int status = kv2tga(3, argv);
    FUZZ_CHECK(gmemlive() == 0, "the converter left a block behind");
    if (!picture || !FitsTga(width, height)) {
        FUZZ_CHECK(status == kKv2TgaFailed && !Exists(destination),
                   "a source that makes no TGA made a destination");
        return 0;
    }
    FUZZ_CHECK(status == kKv2TgaDone, "a picture was not converted");
    const std::vector<std::uint8_t> tga = ReadFile(destination);
    FUZZ_CHECK(tga.size() == 18 + 3 * static_cast<std::size_t>(width) * height, "the converted file's length");
    FUZZ_CHECK(tga[2] == 2 && tga[16] == 24, "the converter's file is not 24-bit true colour");
    std::remove(destination.c_str());
    return 0;
}
