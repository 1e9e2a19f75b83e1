#include "session/CellPainting.h"

#include <algorithm>
#include <cstdint>

#include "deploy/TextNumber.h"

namespace veldra {

Marker MarkerOfValue(std::int32_t value) {
    return value == kRussian ? Marker::Star : value == kGerman ? Marker::Cross : Marker::None;
}

Marker MarkerFor(const std::string& entry) {
    std::int32_t value = 0;
    if (entry.empty() || entry == "2" || !TextToInt(entry, value)) return Marker::None;
    return MarkerOfValue(value);
}

std::optional<int> CellEntryAt(const EditorSession& session, int x, int y) {
    // The point itself is tested, not its quotient: integer division would
    // put x = -5 on column 0.
    const int columns = std::clamp(session.GridColumns, 0, kGridSize);
    const int rows = std::clamp(session.GridRows, 0, kGridSize);
    if (x < 0 || y < 0 || x >= columns * kCellPitch || y >= rows * kCellPitch) return std::nullopt;
    const int entry = CellIndex(x / kCellPitch, y / kCellPitch);
    if (entry >= static_cast<int>(session.DeployCells.size())) return std::nullopt;
    return entry;
}

}  // namespace veldra
