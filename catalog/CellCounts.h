// How many cells of a battle's deployment each side holds: one counter and
// one rule for every display of the counts (the status bar, the browser's
// tiles, veldra-cli's show and list).
//
// The rule: only the cells inside the map's extent count, each by its value,
// German (1), Russian (0), neutral (2) and other (any other value, which the
// game's files may hold and the view shows as neutral). The four add up to
// the extent, so a display never shows figures that seem to lose cells. A
// display names German, Russian and neutral always and other only when the
// battle holds such cells: most battles hold none, and a figure that is
// always 0 would only take room (machine-readable output keeps all four).
#pragma once

#include <string>

#include "deploy/DeployCells.h"
#include "deploy/DeploymentText.h"

namespace veldra {

struct CellCounts {
    int german = 0;
    int russian = 0;
    int neutral = 0;
    int other = 0;

    int Total() const { return german + russian + neutral + other; }
    // Whether a display names the other cells (see the rule above).
    bool ShowsOther() const { return other != 0; }
    bool operator==(const CellCounts& o) const {
        return german == o.german && russian == o.russian && neutral == o.neutral && other == o.other;
    }
    bool operator!=(const CellCounts& o) const { return !(*this == o); }
};

// The cells of columns 0..columns-1 and rows 0..rows-1 (each clamped to the
// grid) by their value.
CellCounts CountCells(const DeploymentBytes& cells, int columns, int rows);
// The same for the cell list's texts: an entry that is no number of a side
// (or the list lacking it) counts as other.
CellCounts CountCells(const DeployCells& cells, int columns, int rows);

// The counts in English by the rule: "German 2, Russian 1, neutral 8", then
// ", other 1" when there are other cells (veldra-cli's show and list).
std::string CountsText(const CellCounts& counts);

}  // namespace veldra
