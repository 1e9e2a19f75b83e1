/*
 * Holds the mode read at the press until the click, which selects a flood region with it; floating
 * cells take the click first and are placed instead.
 */
#include "session/tools/MagicWandTool.h"

#include "session/CellRegion.h"

namespace veldra {

void MagicWandTool::Press(ToolContext&, PaintPoint point) { mode_ = ModeOf(point); }

void MagicWandTool::Click(ToolContext& context, PaintPoint point) {
    if (!context.EditingOn()) return;
    const auto entry = context.EntryAt(point);
    if (!entry) return;
    if (context.Floats()) {
        context.PlaceFloating();
        return;
    }
    context.Select(FloodRegion(context.Cells(), context.Extent(), CellOfEntry(*entry)), mode_);
}

}  // namespace veldra
