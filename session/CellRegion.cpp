/*
 * Works out which cells a rectangle or a flood fill covers, without changing any. CellsInRectangle
 * clips two corners to the extent; FloodRegion sorts the entries into kinds with KindOf and
 * spreads from the start cell over neighbours of the same kind. Both return each cell once.
 */
#include "session/CellRegion.h"

#include <array>
#include <cstdint>

#include "deploy/TextNumber.h"

namespace veldra {

std::vector<GridCell> CellsInRectangle(GridCell a, GridCell b, GridExtent extent) {
    const int left = std::max(std::min(a.column, b.column), 0);
    const int right = std::min(std::max(a.column, b.column), extent.columns - 1);
    const int top = std::max(std::min(a.row, b.row), 0);
    const int bottom = std::min(std::max(a.row, b.row), extent.rows - 1);
    std::vector<GridCell> cells;
    // A rectangle past an edge clips to an inverted range: columns 12 to 15 on a map of 10 give
    // left 12 and right 9. Returning here also keeps a negative count out of reserve.
    if (left > right || top > bottom) return cells;
    cells.reserve(static_cast<std::size_t>((right - left + 1) * (bottom - top + 1)));
    for (int c = left; c <= right; ++c)
        for (int r = top; r <= bottom; ++r) cells.push_back(GridCell{c, r});
    return cells;
}

CellKind KindOf(const std::string& entry) {
    std::int32_t value = 0;
    if (!TextToInt(entry, value)) return CellKind::None;
    switch (value) {
    case kRussian: return CellKind::Russian;
    case kGerman: return CellKind::German;
    case kNeutral: return CellKind::Neutral;
    default: return CellKind::None;
    }
}

std::vector<GridCell> FloodRegion(const DeployCells& cells, GridExtent extent, GridCell start) {
    std::vector<GridCell> region;
    if (!extent.Contains(start) || cells.size() < static_cast<std::size_t>(kCellCount)) return region;
    // Each entry is read once; each cell is looked at once at most, marked
    // when first met.
    std::array<CellKind, kCellCount> kinds{};
    for (int c = 0; c < extent.columns; ++c)
        for (int r = 0; r < extent.rows; ++r)
            kinds[static_cast<std::size_t>(CellIndex(c, r))] =
                KindOf(cells[static_cast<std::size_t>(CellIndex(c, r))]);
    // Kinds are compared, not texts, so a fill started on an entry of 7 also spreads over 9 and
    // over empty entries, all of them None.
    const CellKind kind = kinds[static_cast<std::size_t>(EntryOf(start))];
    std::array<bool, kCellCount> seen{};
    region.reserve(kCellCount);
    region.push_back(start);
    seen[static_cast<std::size_t>(EntryOf(start))] = true;
    constexpr GridCell kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    // The region is its own work queue: cells appended below are visited later by this loop, which
    // ends once no cell adds another.
    for (std::size_t next = 0; next < region.size(); ++next) {
        const GridCell cell = region[next];
        for (const GridCell step : kSteps) {
            const GridCell near{cell.column + step.column, cell.row + step.row};
            if (!extent.Contains(near)) continue;
            const auto entry = static_cast<std::size_t>(EntryOf(near));
            if (seen[entry]) continue;
            seen[entry] = true;
            if (kinds[entry] == kind) region.push_back(near);
        }
    }
    return region;
}

}  // namespace veldra
