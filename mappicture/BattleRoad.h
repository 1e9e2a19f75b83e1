// The one road from a battle file to its map: the battle read, its map name
// checked, the map's files found in the map folder, the map's extent read.
// The Load, the catalog (the battles browser, veldra-cli list) and every
// veldra-cli command travel it; what differs between them is where the map
// folder is and what happens when the map is not in it, which each caller
// gives as its MapSearch (the Load its map-folder dialog, veldra-cli its
// --game and --map-dir hints).
#pragma once

#include <optional>
#include <string>

#include "deploy/DeployCells.h"
#include "deploy/DeploymentText.h"
#include "mappicture/MapFiles.h"
#include "platform/Ui.h"

namespace veldra {

// Where the road stopped, in the order the steps meet the faults.
enum class RoadFault {
    None,
    Unreadable,     // missing, unreadable, too short, or its cells are no bytes
    UnsafeMapName,  // its map name cannot be joined into a path
    MapNotFound,    // the map folder is not known, or holds no .bgm of that name
    NoExtent,       // the map's descriptor gives no extent
};

struct RoadBattle {
    std::string path;
    std::string mapName;          // as the battle names it; empty until it was read
    DeployCells cells;            // the battle's 625 entries as decimal texts
    DeploymentBytes bytes{};      // the same entries as bytes
    std::optional<MapFiles> map;  // the map's files, once they were found
    int columns = 0;              // the map's extent in cells, once it was read
    int rows = 0;
    RoadFault fault = RoadFault::Unreadable;

    bool Read() const { return fault != RoadFault::Unreadable; }
};

// What a caller knows of the map folder.
class MapSearch {
public:
    virtual ~MapSearch() = default;
    // The folder to look for the battle's map mapName in, ending with the
    // separator; nothing, after telling the user why, when it is not known.
    virtual std::optional<std::string> Folder(Ui& ui, const std::string& mapName) = 0;
    // looked holds no .bgm: the files to go on with (the descriptor's step
    // then tells whether they serve), or nothing after telling the user why.
    virtual std::optional<MapFiles> NotFound(Ui& ui, const MapFiles& looked) = 0;
};

// Whether a battle that cannot be read leaves a line in the error log: a
// command does, a survey of many files does not (one entry's reason there).
enum class ReadLog { Written, NotWritten };

// The first step: the battle at path read into battle (path, mapName,
// cells, bytes). False, after telling the user why, when it cannot be read.
bool ReadRoadBattle(Ui& ui, const std::string& path, ReadLog log, RoadBattle& battle);

// The remaining steps for a battle read: its map name checked, its files
// found through search, its extent read. RoadFault::None when every step
// held; battle.fault is set as well. Every fault has been told to ui.
RoadFault FindBattleMap(Ui& ui, MapSearch& search, RoadBattle& battle);

// The whole road.
RoadBattle TravelBattleRoad(Ui& ui, const std::string& path, ReadLog log, MapSearch& search);

}  // namespace veldra
