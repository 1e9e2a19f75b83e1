/*
 * Formats battles that have already been read, as text for one of them or as one JSON document for
 * a list. Both forms write the whole grid of cells but count only inside the map's extent when it
 * is known, and both say which of the two areas the counts cover. In the JSON a battle that could
 * not be read keeps its place in the list with its error.
 */
#include "cli/ShowOutput.h"

#include "cli/Json.h"
#include "cli/PrintableText.h"
#include "mappicture/MapName.h"

namespace veldra::cli {

namespace {

// Inside the map's extent, or over the whole grid when the map was not found.
CellCounts CountsOf(const ShownBattle& shown) {
    // With an extent of 25 columns and 20 rows, only cells within those bounds are counted; what
    // lies outside still appears among the printed cells.
    const int columns = shown.extent ? shown.extent->columns : kGridSize;
    const int rows = shown.extent ? shown.extent->rows : kGridSize;
    return CountCells(shown.battle->cells, columns, rows);
}

std::uint8_t Cell(const DeploymentBytes& cells, int column, int row) {
    return cells[static_cast<std::size_t>(CellIndex(column, row))];
}

}  // namespace

// shown.battle must be set: this form has no branch for a battle that failed, unlike ShowJson,
// which tests it before use.
std::string ShowText(const ShownBattle& shown) {
    const Battle& battle = *shown.battle;
    std::string out = "file: " + PrintableText(shown.file) + "\n";
    out += "map: " + PrintableMapName(battle.mapName) + "\n";
    if (shown.extent)
        out += "extent: " + std::to_string(shown.extent->columns) + " columns x " +
               std::to_string(shown.extent->rows) + " rows\n";
    else
        out += "extent: unknown, the map was not found\n";
    for (int row = 0; row < kGridSize; ++row) out += DeploymentRow(battle.cells, row) + '\n';
    const CellCounts counts = CountsOf(shown);
    out += shown.extent ? "inside the extent: " : "in the whole grid: ";
    out += CountsText(counts) + "\n";
    return out;
}

std::string ShowJson(const std::vector<ShownBattle>& battles) {
    std::string out = "{\"battles\": [";
    for (std::size_t b = 0; b < battles.size(); ++b) {
        const ShownBattle& shown = battles[b];
        out += b == 0 ? "\n  {" : ",\n  {";
        out += "\"file\": " + JsonString(shown.file, TextKind::Path);
        // The object is closed here, before the fields that need the battle, so a failed entry
        // holds just its file and error.
        if (!shown.battle) {
            out += ", \"error\": " + JsonString(shown.error, TextKind::Path) + "}";
            continue;
        }
        const Battle& battle = *shown.battle;
        out += ", \"map\": " + JsonString(battle.mapName, TextKind::Bytes);
        out += ", \"extent\": ";
        out += shown.extent ? "{\"columns\": " + std::to_string(shown.extent->columns) +
                                  ", \"rows\": " + std::to_string(shown.extent->rows) + "}"
                            : std::string("null");
        const CellCounts counts = CountsOf(shown);
        out += ",\n   \"counts\": {\"scope\": \"";
        out += shown.extent ? "extent" : "grid";
        out += "\", \"german\": " + std::to_string(counts.german) +
               ", \"russian\": " + std::to_string(counts.russian) +
               ", \"neutral\": " + std::to_string(counts.neutral) +
               ", \"other\": " + std::to_string(counts.other) + "}";
        out += ",\n   \"cells\": [";
        for (int row = 0; row < kGridSize; ++row) {
            // The separator goes before each row but the first, as JSON allows no comma after the
            // last element; battles and cells are joined in the same way.
            out += row == 0 ? "\n    [" : ",\n    [";
            for (int column = 0; column < kGridSize; ++column) {
                if (column > 0) out += ", ";
                // to_string widens the byte to an int, so a cell is written as a decimal number;
                // appended directly, it would be a raw character.
                out += std::to_string(Cell(battle.cells, column, row));
            }
            out += "]";
        }
        out += "]}";
    }
    // An empty list closes on the same line, as {"battles": []}, which is still a complete
    // document.
    out += battles.empty() ? "]}\n" : "\n]}\n";
    return out;
}

}  // namespace veldra::cli
