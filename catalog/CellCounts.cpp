/*
 * Tallies the cells of a map's extent by side, from either form of the deployment. Both CountCells
 * overloads walk the grid through InsideExtent and hand each value to Add; they differ only in how
 * an entry becomes a number.
 */
#include "catalog/CellCounts.h"

#include <algorithm>
#include <cstdint>

#include "deploy/TextNumber.h"

namespace veldra {

namespace {

void Add(CellCounts& counts, std::int32_t value) {
    switch (value) {
    case kGerman: ++counts.german; break;
    case kRussian: ++counts.russian; break;
    case kNeutral: ++counts.neutral; break;
    default: ++counts.other; break;
    }
}

// Every cell inside the extent, once, column by column.
template <class Visit>
void InsideExtent(int columns, int rows, Visit visit) {
    // A zero or negative extent visits nothing and leaves the four counts at 0; a larger one than
    // the grid stops at kGridSize.
    columns = std::clamp(columns, 0, kGridSize);
    rows = std::clamp(rows, 0, kGridSize);
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row) visit(static_cast<std::size_t>(CellIndex(column, row)));
}

}  // namespace

CellCounts CountCells(const DeploymentBytes& cells, int columns, int rows) {
    CellCounts counts;
    InsideExtent(columns, rows, [&](std::size_t entry) { Add(counts, cells[entry]); });
    return counts;
}

CellCounts CountCells(const DeployCells& cells, int columns, int rows) {
    CellCounts counts;
    InsideExtent(columns, rows, [&](std::size_t entry) {
        std::int32_t value = -1;
        // The bound is tested first, so a short list is not indexed past its end. The reset drops
        // whatever a failed conversion left behind, and -1 matches no side, so Add counts it as
        // other.
        if (entry >= cells.size() || !TextToInt(cells[entry], value)) value = -1;
        Add(counts, value);
    });
    return counts;
}

std::string CountsText(const CellCounts& counts) {
    std::string text = "German " + std::to_string(counts.german) + ", Russian " + std::to_string(counts.russian) +
                       ", neutral " + std::to_string(counts.neutral);
    if (counts.ShowsOther()) text += ", other " + std::to_string(counts.other);
    return text;
}

}  // namespace veldra
