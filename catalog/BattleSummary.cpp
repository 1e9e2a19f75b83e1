#include "catalog/BattleSummary.h"

#include "catalog/CollectingUi.h"
#include "deploy/BattleFile.h"
#include "deploy/MapDescriptor.h"
#include "mappicture/MapFiles.h"
#include "mappicture/MapName.h"
#include "platform/FileSystem.h"
#include "platform/MessageText.h"

namespace veldra {

CellCounts CountCells(const DeploymentBytes& cells, int columns, int rows) {
    CellCounts counts;
    for (int column = 0; column < columns && column < kGridSize; ++column)
        for (int row = 0; row < rows && row < kGridSize; ++row) {
            switch (cells[static_cast<std::size_t>(CellIndex(column, row))]) {
            case kGerman: ++counts.german; break;
            case kRussian: ++counts.russian; break;
            case kNeutral: ++counts.neutral; break;
            default: ++counts.other; break;
            }
        }
    return counts;
}

BattleSummary SummarizeBattle(Ui& ui, const std::string& path, const std::string& mapDir) {
    BattleSummary summary;
    summary.path = path;
    CollectingUi quiet(&ui);
    const auto fail = [&](SummaryFault fault) {
        summary.fault = fault;
        summary.reason = quiet.Joined();
        return summary;
    };
    try {
        DeployCells cells;
        std::string mapName;
        if (!ReadDeployment(quiet, path, mapName, cells)) return fail(SummaryFault::Unreadable);
        // The reader yields 625 decimal texts of bytes.
        if (!CellsToBytes(cells, summary.cells)) return fail(SummaryFault::Unreadable);
        summary.mapName = mapName;

        // The name comes from the battle file: refused before any path is built from it.
        const std::optional<CheckedMapName> name = CheckMapName(quiet, mapName);
        if (!name) return fail(SummaryFault::UnsafeMapName);
        if (mapDir.empty()) {
            quiet.ShowMessage(Substitute(
                quiet.Translate("BattleSummary", "Cannot find the map %1: the game's map folder is not known"),
                {mapName}));
            return fail(SummaryFault::MapNotFound);
        }
        // The map file is only looked for, never read.
        MapFiles map = FindMapFiles(*name, mapDir);
        if (!fs::FileExists(map.bgm)) {
            quiet.ShowMessage(Substitute(
                quiet.Translate("BattleSummary", "Cannot find the map %1: there is no %2 in %3"),
                {mapName, mapName + ".bgm", mapDir}));
            return fail(SummaryFault::MapNotFound);
        }
        if (!GetDepSize(quiet, map.txt, summary.columns, summary.rows)) return fail(SummaryFault::NoExtent);
        summary.map = std::move(map);
    } catch (const std::exception& e) {
        // Memory running out or the like: this battle's reason, not the survey's end.
        quiet.ShowMessage(e.what());
        return fail(summary.mapName.empty() ? SummaryFault::Unreadable : SummaryFault::MapNotFound);
    }
    summary.counts = CountCells(summary.cells, summary.columns, summary.rows);
    summary.fault = SummaryFault::None;
    return summary;
}

}  // namespace veldra
