// Running the real veldra-cli from a program folder of the test's own, with
// its standard streams captured, and small battle files and maps made by
// the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ProgramRunner.h"
#include "TempDir.h"

namespace veldra::testing {

using CliRun = ProgramRun;
using Env = std::vector<std::pair<std::string, std::string>>;

// A file placed in folder: a hard link to source where the file system
// allows, else a copy.
inline void PlaceFile(const std::string& source, const std::filesystem::path& folder) {
    const std::filesystem::path target = folder / std::filesystem::path(source).filename();
    std::error_code ec;
    std::filesystem::create_hard_link(source, target, ec);
    if (ec) std::filesystem::copy_file(source, target);
}

namespace battle {
constexpr std::size_t kSize = 3600;
constexpr std::size_t kMapIndex = 316;
constexpr std::size_t kMapName = 678;
constexpr std::size_t kBlock = 2680;
}  // namespace battle

using Bytes = std::vector<std::uint8_t>;

// A battle file: filler bytes that differ with seed, map index 0 naming
// mapName, and every cell neutral.
inline Bytes MakeBattle(const std::string& mapName, std::uint8_t seed = 1) {
    Bytes b(battle::kSize);
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(i * 31 + seed * 17);
    b[battle::kMapIndex] = 0;
    for (std::size_t i = 0; i < 9; ++i) b[battle::kMapName + i] = i < mapName.size() ? mapName[i] : 0;
    for (std::size_t k = 0; k < 625; ++k) b[battle::kBlock + k] = 2;
    return b;
}

inline std::uint8_t& Cell(Bytes& battle, int column, int row) {
    return battle[battle::kBlock + static_cast<std::size_t>(column * 25 + row)];
}

inline Bytes Block(const Bytes& battle) {
    return Bytes(battle.begin() + battle::kBlock, battle.begin() + battle::kBlock + 625);
}

// The program folder: veldra-cli, its picture module, Exe with the real
// converter and Temp. The environment points at a Wine prefix with no game,
// unless a test gives one.
class CliFolder {
public:
    CliFolder() {
        std::filesystem::create_directories(folder + "/Exe");
        std::filesystem::create_directories(folder + "/Temp");
        std::filesystem::create_directories(folder + "/Modules");
        PlaceFile(VELDRA_CLI, folder);
        PlaceFile(VELDRA_CLI_RENDER, folder + "/Modules");
        std::filesystem::create_symlink(VELDRA_KV2TGA, folder + "/Exe/kv2tga");
        env = {{"WINEPREFIX", root.file("no-prefix")}, {"LC_ALL", "C"}};
    }

    CliRun RunCli(const std::vector<std::string>& args, const std::string& stdinPath = "") const {
        std::vector<std::string> argv{folder + "/veldra-cli"};
        argv.insert(argv.end(), args.begin(), args.end());
        ProgramOptions options;
        options.env = env;
        options.stdinPath = stdinPath;
        return RunProgram(argv.front(), argv, options);
    }

    // A map folder entry: name.bgm (only looked for) and a descriptor whose
    // third and fourth lines give the extent.
    void WriteMap(const std::string& dir, const std::string& name, int columns, int rows) const {
        std::filesystem::create_directories(dir);
        WriteText(dir + "/" + name + ".bgm", "");
        WriteText(dir + "/" + name + ".txt",
                  "map\nsize\n" + std::to_string(columns * 3) + "\n" + std::to_string(rows * 3) + "\n");
    }

    std::vector<std::string> Listing(const std::string& dir) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir root;
    std::string folder = root.file("Veldra Cli");
    std::string work = root.file("work");  // the test's battles and files
    Env env;
};

class CliTest : public ::testing::Test, public CliFolder {};

}  // namespace veldra::testing
