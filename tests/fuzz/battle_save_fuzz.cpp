// The battle file reader and writer on any file, through the files on disk
// and the safe save: slower than the target on the bytes in memory, it
// covers what lies between the bytes and the disk.
//
// The input is the battle file. A load must succeed exactly for a file that
// holds the deployment block and the whole map name, and then give the bytes
// and the name that are there; a failed load changes nothing. Saving right
// after a load must give the same bytes back, under a new path and under the
// file's own; saving cells made from the input must change the deployment
// block alone, by the rule that a bad entry repeats the last byte held.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "FakeUi.h"
#include "BattleShape.h"
#include "FuzzSupport.h"
#include "deploy/BattleFile.h"
#include "platform/FileSystem.h"

namespace {

using veldra::DeployCells;
using veldra::fuzz::Entry;
using veldra::fuzz::Exists;
using veldra::fuzz::kBlock;
using veldra::fuzz::kCells;
using veldra::fuzz::kEntries;
using veldra::fuzz::kEntryCount;
using veldra::fuzz::kMinSize;
using veldra::fuzz::MapNameOf;
using veldra::fuzz::ReadFile;
using veldra::fuzz::ScratchDir;
using veldra::fuzz::ScratchFile;

class Scene {
public:
    Scene() {
        program_ = ScratchDir() / "program";
        std::filesystem::create_directories(program_ / "Temp");
        veldra::fs::OverrideProgramDirectory(program_.string());
    }
    std::string Log() const {
        const auto bytes = ReadFile((program_ / "Temp" / "ErrorLog.txt").string());
        return std::string(bytes.begin(), bytes.end());
    }

private:
    std::filesystem::path program_;
};

bool LogEndsWith(const std::string& log, const std::string& message) {
    const std::string line = " : " + message + "\r\n";
    return log.size() >= line.size() && log.compare(log.size() - line.size(), line.size(), line) == 0;
}

void CheckNoStrayFiles(const std::vector<std::string>& expected) {
    for (const std::string& name : veldra::fuzz::Entries(ScratchDir())) {
        bool known = name == "program";
        for (const std::string& e : expected) known = known || name == e;
        FUZZ_CHECK(known, "a save left a file behind");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Scene scene;
    const std::vector<std::uint8_t> input(data, data + size);
    const std::string source = ScratchFile("battle.btl");
    const std::string copy = ScratchFile("copy.btl");
    const std::string edited = ScratchFile("edited.btl");
    veldra::fuzz::WriteFile(source, data, size);

    veldra::testing::FakeUi ui;
    std::string mapName = "previous";
    DeployCells cells = {"previous"};
    const bool loaded = veldra::LoadDeployment(ui, source, mapName, cells);

    std::string expectedName;
    FUZZ_CHECK(loaded == MapNameOf(data, size, expectedName),
               "the reader's verdict differs from the file's shape");
    if (!loaded) {
        FUZZ_CHECK(mapName == "previous" && cells == DeployCells{"previous"}, "a failed load changed the session");
        FUZZ_CHECK(ui.messages.size() == 1, "a failed load shows one message");
        FUZZ_CHECK(LogEndsWith(scene.Log(), "Error loading deployment : " + source), "a failed load's log line");
    } else {
        FUZZ_CHECK(ui.messages.empty(), "a load that worked showed a message");
        FUZZ_CHECK(mapName == expectedName, "the map name");
        FUZZ_CHECK(cells.size() == kCells, "a load gives 625 cells");
        for (std::size_t k = 0; k < kCells; ++k)
            FUZZ_CHECK(cells[k] == std::to_string(data[kBlock + k]), "a cell's text");

        veldra::SaveDeployment(ui, copy, source, cells);
        FUZZ_CHECK(ReadFile(copy) == input, "saving right after loading changed the file");
        veldra::SaveDeployment(ui, source, source, cells);
        FUZZ_CHECK(ReadFile(source) == input, "saving over the loaded file changed it");
        FUZZ_CHECK(ui.messages.empty(), "a save that worked showed a message");
    }

    // Cells made from the input, good and bad entries mixed.
    DeployCells painted(kCells);
    for (std::size_t k = 0; k < kCells; ++k)
        painted[k] = kEntries[size ? data[(k * 7) % size] % kEntryCount : k % kEntryCount].text;
    const std::vector<std::uint8_t> keep = {'k', 'e', 'e', 'p'};
    veldra::fuzz::WriteFile(edited, keep.data(), keep.size());
    veldra::SaveDeployment(ui, edited, source, painted);
    if (size < kMinSize) {
        FUZZ_CHECK(ReadFile(edited) == keep, "a save from a short source replaced the target");
    } else {
        std::vector<std::uint8_t> expected = input;
        int last = data[kBlock];
        for (std::size_t k = 0; k < kCells; ++k) {
            for (const Entry& e : kEntries)
                if (painted[k] == e.text && e.byte >= 0) last = e.byte;
            expected[kBlock + k] = static_cast<std::uint8_t>(last);
        }
        FUZZ_CHECK(ReadFile(edited) == expected, "a save changed more than the deployment block, or wrongly");
    }

    CheckNoStrayFiles({"battle.btl", "copy.btl", "edited.btl"});
    std::remove(source.c_str());
    std::remove(copy.c_str());
    std::remove(edited.c_str());
    FUZZ_CHECK(!Exists(copy) && !Exists(edited), "scratch files could not be removed");
    return 0;
}
