/*
 * Fills the markers from either source, index for index; the extent is only stored and does not
 * limit which entries are converted.
 */
#include "view/ViewCells.h"

#include <algorithm>

namespace veldra {

ViewCells ViewCellsOf(int columns, int rows, const DeployCells& entries) {
    ViewCells cells{columns, rows, {}};
    cells.markers.fill(Marker::None);
    // Entries past the shorter of the two lengths keep the Marker::None filled in above.
    const std::size_t count = std::min(entries.size(), cells.markers.size());
    for (std::size_t i = 0; i < count; ++i) cells.markers[i] = MarkerFor(entries[i]);
    return cells;
}

ViewCells ViewCellsOf(int columns, int rows, const DeploymentBytes& bytes) {
    ViewCells cells{columns, rows, {}};
    for (std::size_t i = 0; i < bytes.size(); ++i) cells.markers[i] = MarkerOfValue(bytes[i]);
    return cells;
}

}  // namespace veldra
