/*
 * Turns one battle file into a summary that holds either the map, its extent and the cell counts,
 * or a fault and its reason. SummarizeBattle reads the battle, then finds its map through
 * SummaryMapSearch, and counts cells only when both steps succeeded. The messages of both steps
 * gather in one CollectingUi, whose joined text becomes the reason.
 */
#include "catalog/BattleSummary.h"

#include "catalog/CollectingUi.h"
#include "mappicture/BattleRoad.h"
#include "platform/MessageText.h"

namespace veldra {

namespace {

// The catalog's map folder is given; a map not in it is this battle's reason.
class SummaryMapSearch : public MapSearch {
public:
    explicit SummaryMapSearch(const std::string& mapDir) : mapDir_(mapDir) {}
    std::optional<std::string> Folder(Ui& ui, const std::string& mapName) override {
        if (!mapDir_.empty()) return mapDir_;
        ui.ShowMessage(
            Substitute(ui.Translate("BattleSummary", "Cannot find the map %1: the game's map folder is not known"),
                       {mapName}));
        return std::nullopt;
    }
    std::optional<MapFiles> NotFound(Ui& ui, const MapFiles& looked) override {
        const std::string mapName = looked.name.Text();
        ui.ShowMessage(Substitute(ui.Translate("BattleSummary", "Cannot find the map %1: there is no %2 in %3"),
                                  {mapName, mapName + ".bgm", mapDir_}));
        return std::nullopt;
    }

private:
    // A reference, not a copy: the string given to the constructor must outlive the search, as
    // SummarizeBattle's own parameter does.
    const std::string& mapDir_;
};

SummaryFault FaultOf(RoadFault fault) {
    switch (fault) {
    case RoadFault::None: return SummaryFault::None;
    // Leaves the switch for the return below it, which also catches a value outside the enum, so a
    // fault without a case never passes as None.
    case RoadFault::Unreadable: break;
    case RoadFault::UnsafeMapName: return SummaryFault::UnsafeMapName;
    case RoadFault::MapNotFound: return SummaryFault::MapNotFound;
    case RoadFault::NoExtent: return SummaryFault::NoExtent;
    }
    return SummaryFault::Unreadable;
}

}  // namespace

BattleSummary SummarizeBattle(Ui& ui, const std::string& path, const std::string& mapDir) {
    BattleSummary summary;
    summary.path = path;
    CollectingUi quiet(&ui);
    SummaryMapSearch search(mapDir);
    try {
        RoadBattle battle;
        if (ReadRoadBattle(quiet, path, ReadLog::NotWritten, battle)) {
            // Taken before the map lookup, so that a battle whose map is not found still has its
            // name and cells.
            summary.mapName = battle.mapName;
            summary.cells = battle.bytes;
            FindBattleMap(quiet, search, battle);
        }
        summary.fault = FaultOf(battle.fault);
        if (summary.Good()) {
            summary.columns = battle.columns;
            summary.rows = battle.rows;
            summary.map = std::move(battle.map);
            summary.counts = CountCells(summary.cells, summary.columns, summary.rows);
        }
    } catch (const std::exception& e) {
        // Memory running out or the like: this battle's reason, not the survey's end.
        quiet.ShowMessage(e.what());
        // The name is filled only after a successful read, so one that is not empty places the
        // exception in a later step.
        summary.fault = summary.mapName.empty() ? SummaryFault::Unreadable : SummaryFault::MapNotFound;
    }
    if (!summary.Good()) summary.reason = quiet.Joined();
    return summary;
}

}  // namespace veldra
