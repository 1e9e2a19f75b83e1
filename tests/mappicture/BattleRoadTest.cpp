// The one road from a battle file to its map, which the Load, the catalog
// and veldra-cli all travel: each fault stops it at its own step, and what
// the caller's map search says decides where the map is looked for.
#include "mappicture/BattleRoad.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <ostream>

#include "FakeUi.h"
#include "SampleGame.h"
#include "TempDir.h"

namespace veldra {
namespace {

using testing::FakeUi;
using testing::TempDir;

// A search that looks in one folder and, when the map is not there, either
// gives up or offers the files of another folder.
class FolderSearch : public MapSearch {
public:
    std::optional<std::string> folder;
    std::optional<std::string> insteadFolder;  // NotFound's answer; none: give up
    int notFoundCalls = 0;

    std::optional<std::string> Folder(Ui&, const std::string&) override { return folder; }
    std::optional<MapFiles> NotFound(Ui&, const MapFiles& looked) override {
        ++notFoundCalls;
        if (!insteadFolder) return std::nullopt;
        return FindMapFiles(looked.name, *insteadFolder);
    }
};

void WriteMapName(const std::string& battle, const std::string& name) {
    std::vector<std::uint8_t> bytes = testing::ReadBytes(battle);
    const int index = bytes[sample::kMapIndexOffset];
    const std::size_t at = sample::kMapNameOffset + static_cast<std::size_t>(sample::kMapNameRecord * index);
    for (std::size_t i = 0; i < 9; ++i) bytes[at + i] = i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0;
    testing::WriteBytes(battle, bytes);
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

struct RoadCase {
    const char* name;
    // Spoils the install (or the search) before the road is travelled.
    std::function<void(const sample::SampleInstall&, const sample::SampleBattle&, FolderSearch&)> spoil;
    RoadFault fault;
    int notFoundCalls;
};

void PrintTo(const RoadCase& c, std::ostream* os) { *os << c.name; }

const RoadCase kCases[] = {
    {"good", [](auto&, auto&, FolderSearch&) {}, RoadFault::None, 0},
    {"missing battle", [](auto&, auto& b, FolderSearch&) { std::filesystem::remove(b.path); },
     RoadFault::Unreadable, 0},
    {"short battle",
     [](auto&, auto& b, FolderSearch&) { testing::WriteBytes(b.path, std::vector<std::uint8_t>(100, 0)); },
     RoadFault::Unreadable, 0},
    {"unsafe map name", [](auto&, auto& b, FolderSearch&) { WriteMapName(b.path, ".."); },
     RoadFault::UnsafeMapName, 0},
    {"map folder unknown", [](auto&, auto&, FolderSearch& s) { s.folder.reset(); }, RoadFault::MapNotFound, 0},
    {"map not in the folder, search gives up",
     [](auto&, auto& b, FolderSearch&) { WriteMapName(b.path, "Nowhere"); }, RoadFault::MapNotFound, 1},
    {"map found elsewhere by the search",
     [](auto& install, auto& b, FolderSearch& s) {
         // The maps move to another folder; the search offers it.
         const std::string moved = install.gameDir + "Moved/";
         std::filesystem::rename(install.mapsDir, moved);
         s.insteadFolder = moved;
         (void)b;
     },
     RoadFault::None, 1},
    {"descriptor without an extent",
     [](auto& install, auto& b, FolderSearch&) {
         for (const auto& entry : std::filesystem::directory_iterator(install.mapsDir)) {
             if (Lower(entry.path().extension().string()) == ".txt" &&
                 Lower(entry.path().stem().string()) == Lower(b.mapName))
                 testing::WriteText(entry.path().string(), "no extent here\r\n");
         }
     },
     RoadFault::NoExtent, 0},
};

class BattleRoadTable : public ::testing::TestWithParam<RoadCase> {};

TEST_P(BattleRoadTable, EachFaultStopsTheRoadAtItsStepAndAGoodBattleGetsItsMapAndExtent) {
    const RoadCase& c = GetParam();
    TempDir root;
    const sample::SampleInstall install = sample::WriteSampleInstall(root.dir());
    const sample::SampleBattle& battle = install.battles.front();
    FolderSearch search;
    search.folder = install.mapsDir;
    c.spoil(install, battle, search);

    FakeUi ui;
    const RoadBattle road = TravelBattleRoad(ui, battle.path, ReadLog::NotWritten, search);
    EXPECT_EQ(road.fault, c.fault);
    EXPECT_EQ(search.notFoundCalls, c.notFoundCalls);
    EXPECT_EQ(road.path, battle.path);
    if (c.fault == RoadFault::None) {
        EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
        ASSERT_TRUE(road.map.has_value());
        EXPECT_TRUE(std::filesystem::exists(road.map->bgm)) << road.map->bgm;
        EXPECT_EQ(road.columns, battle.columns);
        EXPECT_EQ(road.rows, battle.rows);
        EXPECT_EQ(road.mapName, battle.mapName);
        ASSERT_EQ(road.cells.size(), static_cast<std::size_t>(kCellCount));
        for (std::size_t i = 0; i < road.cells.size(); ++i)
            ASSERT_EQ(road.cells[i], std::to_string(road.bytes[i])) << "entry " << i;
    } else {
        // The user is told why, and nothing of a map is claimed.
        // A missing map is the search's to tell of.
        if (c.fault != RoadFault::MapNotFound) {
            EXPECT_FALSE(ui.messages.empty());
        }
        EXPECT_FALSE(road.map.has_value());
        EXPECT_EQ(road.columns, 0);
        EXPECT_EQ(road.Read(), c.fault != RoadFault::Unreadable);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BattleRoadTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RoadCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// A battle travelled a second time with another search starts afresh: the
// first map found is not kept when the second search finds none.
TEST(BattleRoad, FindingTheMapAgainForgetsTheLastOne) {
    TempDir root;
    const sample::SampleInstall install = sample::WriteSampleInstall(root.dir());
    FakeUi ui;
    FolderSearch found;
    found.folder = install.mapsDir;
    RoadBattle battle = TravelBattleRoad(ui, install.battles.front().path, ReadLog::NotWritten, found);
    ASSERT_EQ(battle.fault, RoadFault::None);
    FolderSearch lost;
    EXPECT_EQ(FindBattleMap(ui, lost, battle), RoadFault::MapNotFound);
    EXPECT_FALSE(battle.map.has_value());
    EXPECT_EQ(battle.columns, 0);
    EXPECT_EQ(battle.rows, 0);
}

}  // namespace
}  // namespace veldra
