/*
 * Takes a battle file through reading, name check, file search and extent, stopping at the first
 * step that fails. TravelBattleRoad runs both halves on one RoadBattle; the second needs the
 * mapName that the first read. The fault field records where the road stopped.
 */
#include "mappicture/BattleRoad.h"

#include "deploy/BattleFile.h"
#include "deploy/MapDescriptor.h"
#include "mappicture/MapName.h"
#include "platform/FileSystem.h"
#include "platform/MessageText.h"

namespace veldra {

bool ReadRoadBattle(Ui& ui, const std::string& path, ReadLog log, RoadBattle& battle) {
    // Filled apart and moved over at the end, so a failed read leaves the caller's battle as it
    // was.
    RoadBattle read;
    read.path = path;
    const bool loaded = log == ReadLog::Written ? LoadDeployment(ui, path, read.mapName, read.cells)
                                                : ReadDeployment(ui, path, read.mapName, read.cells);
    if (!loaded) return false;
    // The reader yields 625 decimal texts of bytes; anything else is a fault of ours.
    if (!CellsToBytes(read.cells, read.bytes)) {
        ui.ShowMessage(
            Substitute(ui.Translate("BattleRoad", "Unable to load %1: its cells do not read as bytes"), {path}));
        return false;
    }
    read.fault = RoadFault::None;
    battle = std::move(read);
    return true;
}

RoadFault FindBattleMap(Ui& ui, MapSearch& search, RoadBattle& battle) {
    const auto stop = [&](RoadFault fault) { return battle.fault = fault; };
    // Clears an earlier result, so that a battle searched again and stopped midway does not keep
    // its old map or extent.
    battle.map.reset();
    battle.columns = battle.rows = 0;
    // The name comes from the battle file: refused before any path is built from it.
    const std::optional<CheckedMapName> name = CheckMapName(ui, battle.mapName);
    if (!name) return stop(RoadFault::UnsafeMapName);
    const std::optional<std::string> folder = search.Folder(ui, battle.mapName);
    if (!folder) return stop(RoadFault::MapNotFound);
    // The map file is only looked for, never read.
    MapFiles map = FindMapFiles(*name, *folder);
    if (!fs::FileExists(map.bgm)) {
        std::optional<MapFiles> instead = search.NotFound(ui, map);
        if (!instead) return stop(RoadFault::MapNotFound);
        map = std::move(*instead);
    }
    int columns = 0, rows = 0;
    if (!GetDepSize(ui, map.txt, columns, rows)) return stop(RoadFault::NoExtent);
    // Stored only once the extent is known, so every fault leaves map empty and the extent 0.
    battle.map = std::move(map);
    battle.columns = columns;
    battle.rows = rows;
    return stop(RoadFault::None);
}

RoadBattle TravelBattleRoad(Ui& ui, const std::string& path, ReadLog log, MapSearch& search) {
    RoadBattle battle;
    // Set before reading, so a battle that fails to read still names its file, with fault at its
    // initial Unreadable.
    battle.path = path;
    if (ReadRoadBattle(ui, path, log, battle)) FindBattleMap(ui, search, battle);
    return battle;
}

}  // namespace veldra
