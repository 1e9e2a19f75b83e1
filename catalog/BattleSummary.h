// What a battle is at a glance: its map, the map's extent and the count of
// each side's cells inside it, or why the battle cannot be shown. One
// reading for the battles browser's tiles and veldra-cli's list and show.
#pragma once

#include <optional>
#include <string>

#include "catalog/CellCounts.h"
#include "deploy/DeploymentText.h"
#include "mappicture/MapFiles.h"
#include "platform/Ui.h"

namespace veldra {

// Why a battle cannot be shown, in the order the steps meet them.
enum class SummaryFault {
    None,
    Unreadable,      // missing, unreadable, or too short for a battle file
    UnsafeMapName,   // its map name cannot be joined into a path
    MapNotFound,     // no .bgm of that name in the map folder
    NoExtent,        // the map's descriptor gives no extent
    PictureNotMade,  // the map's overview did not convert (set by the picture step)
};

struct BattleSummary {
    std::string path;
    std::string mapName;  // as the battle names it; empty until the file was read
    DeploymentBytes cells{};
    int columns = 0;  // the map's extent in cells, once its descriptor was read
    int rows = 0;
    CellCounts counts;            // inside the extent
    std::optional<MapFiles> map;  // the map's files, once they were found
    SummaryFault fault = SummaryFault::Unreadable;
    std::string reason;  // the core's message, one line; empty when fault is None

    bool Good() const { return fault == SummaryFault::None; }
    // The cells were read (also when a later step failed).
    bool Read() const { return fault == SummaryFault::None || fault > SummaryFault::Unreadable; }
    bool HasExtent() const { return fault == SummaryFault::None || fault == SummaryFault::PictureNotMade; }
};

// Reads the battle at path and looks up its map in mapDir (ending with the
// separator; empty when it is not known) on the Load's road. The messages
// come from ui's translations; nothing is shown and nothing is logged.
BattleSummary SummarizeBattle(Ui& ui, const std::string& path, const std::string& mapDir);

}  // namespace veldra
