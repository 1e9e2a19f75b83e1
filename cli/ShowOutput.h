// What show prints: per battle a text block, or all battles as one JSON document.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalog/BattleSummary.h"
#include "cli/BattleRoad.h"

namespace veldra::cli {

struct ShownBattle {
    std::string file;                 // as the command line names it
    std::optional<Battle> battle;     // nothing when it could not be read
    std::optional<MapExtent> extent;  // nothing when the map was not found
    std::string error;                // why it could not be read
};

// The block of a battle that was read: file, map, extent, the grid a row per
// line in the deployment text's form (so that it may be pasted into a
// deployment file), the counts.
std::string ShowText(const ShownBattle& shown);

// {"battles": [...]}: cells[row][column] as numbers, a failed battle as its
// file and error.
std::string ShowJson(const std::vector<ShownBattle>& battles);

}  // namespace veldra::cli
