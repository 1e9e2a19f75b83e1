/*
 * Compares the deployments of two battles cell by cell and tells the differences as text or JSON.
 * RunDiff reads both battles, notes on standard error when their maps differ, and hands the list
 * from DiffDeployments to DiffJson or DiffText. Standard output gets the result only, so a script
 * can parse it even when a note was given.
 */
#include "cli/DiffCommand.h"

#include "cli/BattleRoad.h"
#include "cli/CommandSteps.h"
#include "cli/Commands.h"
#include "cli/Json.h"
#include "cli/OutputFile.h"
#include "mappicture/MapName.h"

namespace veldra::cli {

namespace {

std::string CountText(std::size_t count) {
    return count == 1 ? "1 cell differs" : std::to_string(count) + " cells differ";
}

// Cells are counted from 0 inside the program and from 1 in the output: column 0, row 4 is written
// as column 1, row 5. Without differences the list closes on the same line, as "[]".
std::string DiffJson(const Battle& a, const Battle& b, const std::vector<CellDifference>& differences) {
    std::string out = "{\"a\": {\"file\": " + JsonString(a.path, TextKind::Path) +
                      ", \"map\": " + JsonString(a.mapName, TextKind::Bytes) +
                      "},\n \"b\": {\"file\": " + JsonString(b.path, TextKind::Path) +
                      ", \"map\": " + JsonString(b.mapName, TextKind::Bytes) + "},\n \"differences\": [";
    for (std::size_t i = 0; i < differences.size(); ++i) {
        const CellDifference& d = differences[i];
        out += (i == 0 ? "\n  " : ",\n  ");
        out += "{\"column\": " + std::to_string(d.column + 1) + ", \"row\": " + std::to_string(d.row + 1) +
               ", \"a\": " + std::to_string(d.a) + ", \"b\": " + std::to_string(d.b) + "}";
    }
    out += differences.empty() ? "]" : "\n ]";
    return out + ",\n \"count\": " + std::to_string(differences.size()) + "}\n";
}

// "map NAME" and, when the map is found, its extent: the maps are only
// looked up for this note, so a lookup that fails stays silent.
std::string MapOf(MapLocator& maps, const Battle& battle) {
    ConsoleUi quiet(false);
    std::string text = "the map " + PrintableMapName(battle.mapName);
    if (const std::optional<MapExtent> extent = FindMap(quiet, maps, battle.mapName))
        text += " (" + std::to_string(extent->columns) + " x " + std::to_string(extent->rows) + " cells)";
    return text;
}

}  // namespace

std::string DiffText(const std::vector<CellDifference>& differences) {
    std::string out;
    for (const CellDifference& d : differences)
        out +=
            CellName(d.column, d.row) + ": " + DeploymentCellWord(d.a) + " -> " + DeploymentCellWord(d.b) + "\n";
    return out + CountText(differences.size()) + "\n";
}

int RunDiff(const Arguments& args) {
    Battle a, b;
    // The second battle is not read when the first fails, so only the first one's trouble is told.
    const bool read = Guarded([&] {
        ConsoleUi ui;
        return ReadBattle(ui, args.operands[0], a) && ReadBattle(ui, args.operands[1], b);
    });
    if (!read) return kTroubleStatus;
    if (a.mapName != b.mapName) {
        // The locator is made only when the names differ; battles on the same map need no game
        // folder at all.
        MapLocator maps(args.game);
        Report("note: " + a.path + " is on " + MapOf(maps, a) + ", " + b.path + " on " + MapOf(maps, b) +
               "; the cells are compared all the same");
    }
    const std::vector<CellDifference> differences = DiffDeployments(a.cells, b.cells);
    // A result that could not be written must not end in 1, which would tell a script that the
    // battles differ.
    if (!WriteOutput("diff", "", args.json ? DiffJson(a, b, differences) : DiffText(differences)))
        return kTroubleStatus;
    return differences.empty() ? 0 : 1;
}

}  // namespace veldra::cli
