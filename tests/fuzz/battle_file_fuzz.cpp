// The battle file reader and block writer on any bytes, in memory (the
// target through the files and the safe save is battle_save_fuzz).
//
// The input is the battle file. It must parse exactly when it holds the
// deployment block and the whole map name, and then give the bytes and the
// name that are there; a failed parse changes nothing. Filling the block
// with the cells just read gives the same bytes back; filling it with cells
// made from the input changes the deployment block alone, by the rule that
// a bad entry repeats the last byte held.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "BattleShape.h"
#include "FuzzSupport.h"
#include "deploy/BattleFile.h"

namespace {

using veldra::DeployCells;
using veldra::fuzz::Entry;
using veldra::fuzz::kBlock;
using veldra::fuzz::kCells;
using veldra::fuzz::kEntries;
using veldra::fuzz::kEntryCount;
using veldra::fuzz::kMinSize;
using veldra::fuzz::MapNameOf;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string mapName = "previous";
    DeployCells cells = {"previous"};
    const bool parsed = veldra::ParseBattleFile(data, size, mapName, cells);

    std::string expectedName;
    FUZZ_CHECK(parsed == MapNameOf(data, size, expectedName),
               "the reader's verdict differs from the file's shape");
    // One copy of the input is all the writer works on: copies and whole
    // comparisons of inputs of tens of KiB would take most of the time.
    std::vector<std::uint8_t> bytes(data, data + size);
    std::vector<std::string> invalid;
    if (!parsed) {
        FUZZ_CHECK(mapName == "previous" && cells == DeployCells{"previous"}, "a failed parse changed the cells");
    } else {
        FUZZ_CHECK(mapName == expectedName, "the map name");
        FUZZ_CHECK(cells.size() == kCells, "a parse gives 625 cells");
        // Compared with texts made once, so that the checks stay cheap.
        static const std::vector<std::string> kTexts = [] {
            std::vector<std::string> texts;
            for (int byte = 0; byte < 256; ++byte) texts.push_back(std::to_string(byte));
            return texts;
        }();
        for (std::size_t k = 0; k < kCells; ++k) FUZZ_CHECK(cells[k] == kTexts[data[kBlock + k]], "a cell's text");
        FUZZ_CHECK(veldra::FillDeploymentBlock(bytes.data(), size, cells, invalid) && invalid.empty(),
                   "the cells just read do not fill the block");
        FUZZ_CHECK(std::memcmp(bytes.data(), data, size) == 0,
                   "filling the block with the cells read changed the file");
    }

    // Cells made from the input, good and bad entries mixed.
    static const std::vector<std::string> kEntryTexts = [] {
        std::vector<std::string> texts;
        for (const Entry& entry : kEntries) texts.emplace_back(entry.text);
        return texts;
    }();
    DeployCells painted(kCells);
    std::vector<const Entry*> chosen(kCells);
    for (std::size_t k = 0; k < kCells; ++k) {
        const std::size_t e = size ? data[(k * 7) % size] % kEntryCount : k % kEntryCount;
        chosen[k] = &kEntries[e];
        painted[k] = kEntryTexts[e];
    }
    invalid.clear();
    const bool filled = veldra::FillDeploymentBlock(bytes.data(), size, painted, invalid);
    FUZZ_CHECK(filled == (size >= kMinSize), "the block writer's verdict differs from the file's size");
    if (!filled) {
        FUZZ_CHECK((size == 0 || std::memcmp(bytes.data(), data, size) == 0) && invalid.empty(),
                   "a refused fill changed the bytes");
        return 0;
    }
    // Around the block every byte is the input's; in it, each cell's byte
    // or, for an entry that is no byte, the last byte held.
    FUZZ_CHECK(std::memcmp(bytes.data(), data, kBlock) == 0 &&
                   std::memcmp(bytes.data() + kMinSize, data + kMinSize, size - kMinSize) == 0,
               "a fill changed more than the deployment block");
    int last = data[kBlock];
    std::size_t bad = 0;
    for (std::size_t k = 0; k < kCells; ++k) {
        if (chosen[k]->byte >= 0)
            last = chosen[k]->byte;
        else
            ++bad;
        FUZZ_CHECK(bytes[kBlock + k] == last, "a fill wrote a cell wrongly");
    }
    FUZZ_CHECK(invalid.size() == bad, "the entries that are no byte");
    return 0;
}
