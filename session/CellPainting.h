// The map view's decisions, toolkit-free: which cell a point names and what
// each entry shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "session/EditorSession.h"

namespace veldra {

enum class Marker { None, Cross, Star };

// The marker a cell's value shows: 0 the star, 1 the cross, any other none.
Marker MarkerOfValue(std::int32_t value);

// The marker an entry shows: "0" the star, "1" the cross, anything else
// (neutral "2", other byte values, empty text) none.
Marker MarkerFor(const std::string& entry);

// A cell whose marker square must be redrawn: restored from the map picture,
// then the marker drawn over it.
struct CellChange {
    int column = 0;
    int row = 0;
    Marker marker = Marker::None;
};

// The entry of the cell under the view point, or nothing when the point lies
// outside the grid or the cell list has no entry for it (no battle read yet).
std::optional<int> CellEntryAt(const ToolContext& context, int x, int y);

}  // namespace veldra
