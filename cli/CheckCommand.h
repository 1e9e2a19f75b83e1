// veldra-cli check: whether battles are fair under a symmetry, so that a
// campaign can be checked in a script. Per battle its map, extent and cell
// counts, then "fair" or its unfair cells. Exit status: 0 when every battle
// is fair, 1 when any is unfair, 2 when any could not be checked (not read,
// or its map and extent not found).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalog/CellCounts.h"
#include "cli/Arguments.h"
#include "session/Fairness.h"

namespace veldra::cli {

struct CheckedBattle {
    std::string file;  // as the command line names it
    std::string mapName;
    int columns = 0;
    int rows = 0;
    CellCounts counts;
    std::vector<UnfairCell> unfair;
    std::string error;  // why it could not be checked; then only file is set
};

// "FILE: map NAME, C x R cells, German G, Russian R, neutral N: fair", or
// ": K unfair cells" and a line per cell, "  column,row: V, counterpart
// column,row: W" (counted from 1).
std::string CheckText(const CheckedBattle& battle);

int RunCheck(const Arguments& args);

}  // namespace veldra::cli
