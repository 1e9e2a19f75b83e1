/*
 * Builds the list of painting tools once and finds a row in it by tool name. Each row holds a
 * plain function that makes its tool, and the row's name is read from a tool made just for that
 * purpose and then dropped. The window's constructor walks the same list and calls each row's
 * function again for the tools its session keeps, so the order of the rows is the order in which
 * the session receives them.
 */
#include "editor/toolbox/ToolTable.h"

#include <QCoreApplication>

#include "editor/toolbox/ToolPictures.h"
#include "session/tools/BrushTool.h"
#include "session/tools/FloodFillTool.h"
#include "session/tools/LineTool.h"
#include "session/tools/MagicWandTool.h"
#include "session/tools/RectSelectTool.h"
#include "session/tools/RectangleTool.h"

namespace veldra {

namespace {

// Gives every tool class a function of one signature, so that its address fits the row's make
// pointer. T needs a default constructor and must derive from Tool, since the result is converted
// to a pointer to Tool.
template <typename T>
std::unique_ptr<Tool> Make() {
    return std::make_unique<T>();
}

// Each row keyed by the name its own tool gives, so that the two cannot
// disagree.
std::vector<ToolRow> Named(std::vector<ToolRow> rows) {
    // The tool made here lives only to the end of this statement; the row keeps its own string, so
    // nothing refers to the tool afterwards. A row without a make function would crash here.
    for (ToolRow& row : rows) row.name = row.make()->Name();
    return rows;
}

}  // namespace

const std::vector<ToolRow>& ToolRows() {
    // Built on the first call and shared by all later ones. The values are matched to ToolRow's
    // fields by position, so a field added or moved there must be followed in every row; the empty
    // braces hold the place of name until Named fills it. QT_TRANSLATE_NOOP only marks a text for
    // translation, so the rows keep the source text and the user of a row translates it.
    static const std::vector<ToolRow> rows = Named({
        {Make<BrushTool>,
         {},
         "ButtonBrush",
         QT_TRANSLATE_NOOP("TfrmMapEdit", "Brush"),
         QT_TRANSLATE_NOOP("TfrmMapEdit", "&Brush"),
         QT_TRANSLATE_NOOP("TfrmMapEdit", "Brush: click or drag to paint cells (B)"),
         BrushPicture,
         Qt::Key_B},
        {Make<RectangleTool>,
         {},
         "ButtonRectangle",
         QT_TRANSLATE_NOOP("TfrmMapEdit", "Rectangle"),
         QT_TRANSLATE_NOOP("TfrmMapEdit", "&Rectangle"),
         QT_TRANSLATE_NOOP("TfrmMapEdit",
                           "Rectangle: drag to paint a rectangle of cells; Escape or a right click cancels (R)"),
         RectanglePicture,
         Qt::Key_R},
        {Make<FloodFillTool>,
         {},
         "ButtonFloodFill",
         QT_TRANSLATE_NOOP("TfrmMapEdit", "Flood Fill"),
         QT_TRANSLATE_NOOP("TfrmMapEdit", "&Flood Fill"),
         QT_TRANSLATE_NOOP("TfrmMapEdit", "Flood fill: click to paint the connected cells of the same kind (F)"),
         FloodFillPicture,
         Qt::Key_F},
        {Make<LineTool>,
         {},
         "ButtonLine",
         QT_TRANSLATE_NOOP("TfrmMapEdit", "Line"),
         QT_TRANSLATE_NOOP("TfrmMapEdit", "&Line"),
         QT_TRANSLATE_NOOP("TfrmMapEdit",
                           "Line: drag to paint a straight line of cells; Escape or a right click cancels (L)"),
         LinePicture,
         Qt::Key_L},
        {Make<RectSelectTool>,
         {},
         "ButtonRectSelect",
         QT_TRANSLATE_NOOP("TfrmMapEdit", "Select"),
         QT_TRANSLATE_NOOP("TfrmMapEdit", "&Select Rectangle"),
         QT_TRANSLATE_NOOP("TfrmMapEdit",
                           "Select: drag to select a rectangle of cells, Shift adds, Ctrl takes away; drag the "
                           "selection to move it, with Ctrl a copy (S)"),
         RectSelectPicture,
         Qt::Key_S},
        {Make<MagicWandTool>,
         {},
         "ButtonMagicWand",
         QT_TRANSLATE_NOOP("TfrmMapEdit", "Magic Wand"),
         QT_TRANSLATE_NOOP("TfrmMapEdit", "Magic &Wand"),
         QT_TRANSLATE_NOOP("TfrmMapEdit",
                           "Magic wand: click to select the connected cells of the same kind, Shift adds, Ctrl "
                           "takes away (W)"),
         MagicWandPicture,
         Qt::Key_W},
    });
    return rows;
}

// The match is exact, case included, and the first of two equal names would win. The pointer stays
// valid until the program's static objects are destroyed, because the list is never changed once
// built.
const ToolRow* ToolRowFor(std::string_view toolName) {
    for (const ToolRow& row : ToolRows())
        if (row.name == toolName) return &row;
    return nullptr;
}

}  // namespace veldra
