/*
 * Checks battles one after another for fairness under one symmetry and turns the findings into
 * text or JSON and an exit status. RunCheck reads a battle, finds its map's extent, counts the
 * cells and collects the unfair ones in a CheckedBattle; on a failure that holds only the file and
 * an error, and the run goes on to the next battle. Text is written per battle, JSON in one piece
 * after the last.
 */
#include "cli/CheckCommand.h"

#include "cli/BattleRoad.h"
#include "cli/CommandSteps.h"
#include "cli/Commands.h"
#include "cli/Json.h"
#include "cli/OutputFile.h"
#include "mappicture/MapName.h"

namespace veldra::cli {

namespace {

std::string CheckJson(Symmetry symmetry, const std::vector<CheckedBattle>& battles) {
    std::string out = std::string("{\"symmetry\": \"") + SymmetryName(symmetry) + "\", \"battles\": [";
    for (std::size_t n = 0; n < battles.size(); ++n) {
        const CheckedBattle& b = battles[n];
        // The comma goes before an entry, not after it, so the list cannot end in one.
        out += n == 0 ? "\n  {" : ",\n  {";
        // A non-empty error decides the entry's shape: file and error only, without the findings.
        if (!b.error.empty()) {
            out += "\"file\": " + JsonString(b.file, TextKind::Path) +
                   ", \"error\": " + JsonString(b.error, TextKind::Path) + "}";
            continue;
        }
        out += "\"file\": " + JsonString(b.file, TextKind::Path) +
               ", \"map\": " + JsonString(b.mapName, TextKind::Bytes) +
               ", \"extent\": {\"columns\": " + std::to_string(b.columns) +
               ", \"rows\": " + std::to_string(b.rows) +
               "},\n   \"counts\": {\"german\": " + std::to_string(b.counts.german) +
               ", \"russian\": " + std::to_string(b.counts.russian) +
               ", \"neutral\": " + std::to_string(b.counts.neutral) +
               ", \"other\": " + std::to_string(b.counts.other) +
               "},\n   \"fair\": " + (b.unfair.empty() ? "true" : "false") + ", \"unfair\": [";
        for (std::size_t i = 0; i < b.unfair.size(); ++i) {
            const UnfairCell& u = b.unfair[i];
            out += (i == 0 ? "" : ", ");
            // Cells are held from 0 and written from 1: column 0, row 4 comes out as 1 and 5.
            out += "{\"column\": " + std::to_string(u.cell.column + 1) +
                   ", \"row\": " + std::to_string(u.cell.row + 1) + ", \"value\": " + std::to_string(u.value) +
                   ", \"counterpart\": {\"column\": " + std::to_string(u.counterpart.column + 1) +
                   ", \"row\": " + std::to_string(u.counterpart.row + 1) +
                   ", \"value\": " + std::to_string(u.counterpartValue) + "}}";
        }
        out += "]}";
    }
    return out + (battles.empty() ? "]}\n" : "\n]}\n");
}

}  // namespace

std::string CheckText(const CheckedBattle& b) {
    std::string out = b.file + ": map " + PrintableMapName(b.mapName) + ", " + std::to_string(b.columns) + " x " +
                      std::to_string(b.rows) + " cells, " + CountsText(b.counts) + ": ";
    if (b.unfair.empty()) return out + "fair\n";
    out += b.unfair.size() == 1 ? std::string("1 unfair cell\n")
                                : std::to_string(b.unfair.size()) + " unfair cells\n";
    for (const UnfairCell& u : b.unfair)
        out += "  " + CellName(u.cell.column, u.cell.row) + ": " + DeploymentCellWord(u.value) + ", counterpart " +
               CellName(u.counterpart.column, u.counterpart.row) + ": " + DeploymentCellWord(u.counterpartValue) +
               "\n";
    return out;
}

int RunCheck(const Arguments& args) {
    // Settled before a file is read, so a bad name is a usage error with no partial output.
    const std::optional<Symmetry> symmetry = SymmetryNamed(args.symmetry);
    if (!symmetry)
        throw UsageError("--symmetry takes mirror-lr, mirror-tb or rotate-180, not \"" + args.symmetry + "\"");
    // One locator serves the whole run, so the map folder is looked up once.
    MapLocator maps(args.game);
    std::vector<CheckedBattle> checked;
    bool allFair = true, allChecked = true;
    for (const std::string& file : args.operands) {
        // A fresh Ui per file keeps the messages gathered below to this file alone.
        ConsoleUi ui;
        CheckedBattle entry;
        const bool done = Guarded([&] {
            Battle battle;
            if (!ReadBattle(ui, file, battle)) return false;
            const std::optional<MapExtent> extent = FindMap(ui, maps, battle.mapName);
            if (!extent) return false;
            // The counts, the unfair cells and the printed size all use this one grid, so they
            // speak of the same cells.
            const GridExtent grid = GridExtent::Of(extent->columns, extent->rows);
            entry = CheckedBattle{file,
                                  battle.mapName,
                                  grid.columns,
                                  grid.rows,
                                  CountCells(battle.cells, grid.columns, grid.rows),
                                  UnfairCells(battle.cells, *symmetry, grid),
                                  ""};
            return true;
        });
        if (!done) {
            std::string why;
            for (const std::string& message : ui.Messages()) why += (why.empty() ? "" : "\n") + message;
            entry = CheckedBattle{};
            entry.file = file;
            // There may be no message to show: Guarded reports an exception without this ui, and
            // the locator tells of an unknown map folder only once.
            entry.error = why.empty() ? "Unable to check " + file : why;
            allChecked = false;
        } else {
            allFair = allFair && entry.unfair.empty();
            // Output that cannot be written ends the run, and the remaining files are not checked.
            if (!args.json && !WriteOutput("check", "", CheckText(entry))) return kTroubleStatus;
        }
        checked.push_back(std::move(entry));
    }
    if (args.json && !WriteOutput("check", "", CheckJson(*symmetry, checked))) return kTroubleStatus;
    // An unchecked battle outranks an unfair one: one fair, one unfair and one unreadable give
    // kTroubleStatus, not 1.
    if (!allChecked) return kTroubleStatus;
    return allFair ? 0 : 1;
}

}  // namespace veldra::cli
