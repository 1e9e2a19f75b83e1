// A sample install of the host game, made from nothing: a Wine-style prefix
// whose system.reg holds the install record, the game's battle files and its
// maps with their descriptors and overview pictures. Deterministic: the same
// bytes on every run. Used by the run command and by the tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace veldra::sample {

struct SampleBattle {
    std::string path;     // the battle file
    std::string mapName;  // as the battle file names it
    int mapIndex;         // the battle's map index byte
    int columns;          // the map's grid extent
    int rows;
};

struct SampleInstall {
    // Directories, each ending with '/'.
    std::string prefix;      // WINEPREFIX
    std::string gameDir;     // where the record's InstalledTo points
    std::string battlesDir;  // gameDir + Games/Battles/
    std::string mapsDir;     // gameDir + Maps/
    std::vector<SampleBattle> battles;
};

// Offsets in a battle file.
constexpr int kMapIndexOffset = 316;
constexpr int kMapNameOffset = 678;
constexpr int kMapNameRecord = 472;
constexpr int kDeploymentOffset = 2680;
constexpr int kBattleFileSize = 3600;

// Writes the sample install into root (created when missing), replacing a
// sample written there before. Throws std::runtime_error on failure.
SampleInstall WriteSampleInstall(const std::string& root);

// An overview picture (".ovm"): 16 bytes of header, then width x height
// little-endian words of 5-5-5 red, green, blue, the top row first. Drawn
// so that it looks like a map: fields, woods, a river, roads, a village.
struct OverviewStyle {
    bool river = true;
    bool riverAcross = true;  // flows from left to right, else from top to bottom
    std::uint32_t seed = 1;
};
std::vector<std::uint8_t> DrawOverview(int width, int height, const OverviewStyle& style);

}  // namespace veldra::sample
