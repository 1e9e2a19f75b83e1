/*
 * Turns a cell's entry text into the marker drawn for it, and asks the tool context for the entry
 * under a view point.
 */
#include "session/CellPainting.h"

#include <cstdint>

#include "deploy/TextNumber.h"

namespace veldra {

Marker MarkerOfValue(std::int32_t value) {
    return value == kRussian ? Marker::Star : value == kGerman ? Marker::Cross : Marker::None;
}

Marker MarkerFor(const std::string& entry) {
    std::int32_t value = 0;
    // "2" returns early; parsing it would give None as well.
    if (entry.empty() || entry == "2" || !TextToInt(entry, value)) return Marker::None;
    return MarkerOfValue(value);
}

std::optional<int> CellEntryAt(const ToolContext& context, int x, int y) {
    return context.EntryAt(PaintPoint{x, y});
}

}  // namespace veldra
