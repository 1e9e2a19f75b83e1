#include "cli/Commands.h"

#include "cli/BattleRoad.h"
#include "cli/ConsoleUi.h"
#include "cli/OutputFile.h"
#include "cli/ShowOutput.h"
#include "deploy/BattleFile.h"
#include "deploy/Const_.h"
#include "mappicture/MapName.h"

namespace veldra::cli {

namespace {

// Runs one file's work; the error log failing under it fails that file.
template <class Work>
bool Guarded(Work work) {
    try {
        return work();
    } catch (const ErrorLogFailure& e) {
        Report(std::string("Cannot write the error log: ") + e.what());
    } catch (const std::exception& e) {
        Report(e.what());
    }
    return false;
}

// The battle at source with cells in its deployment block, written to target
// (which may be source) through the editor's safe save.
bool SaveBattle(Ui& ui, const std::string& target, const std::string& source,
                const DeploymentBytes& cells) {
    return SaveDeployment(ui, target, source, BytesToCells(cells));
}

std::string Joined(const std::vector<std::string>& messages) {
    std::string text;
    for (const std::string& message : messages) text += (text.empty() ? "" : "\n") + message;
    return text;
}

}  // namespace

int RunShow(const Arguments& args) {
    MapLocator maps(args.game);
    std::vector<ShownBattle> shown;
    bool allRead = true;
    for (const std::string& file : args.operands) {
        ConsoleUi ui;
        ShownBattle entry{file, std::nullopt, std::nullopt, ""};
        const bool read = Guarded([&] {
            Battle battle;
            if (!ReadBattle(ui, file, battle)) return false;
            entry.battle = std::move(battle);
            return true;
        });
        if (read) {
            // A map that is not found leaves the extent unknown: a note, not a failure.
            entry.extent = FindMap(ui, maps, entry.battle->mapName);
        } else {
            allRead = false;
            entry.error = ui.Messages().empty() ? "Unable to load " + file : Joined(ui.Messages());
        }
        if (!args.json && entry.battle) {
            if (!WriteOutput("", (shown.empty() ? "" : "\n") + ShowText(entry))) return 1;
        }
        shown.push_back(std::move(entry));
    }
    if (args.json && !WriteOutput("", ShowJson(shown))) return 1;
    return allRead ? 0 : 1;
}

int RunExport(const Arguments& args) {
    const std::string& file = args.operands[0];
    const bool done = Guarded([&] {
        ConsoleUi ui;
        Battle battle;
        if (!ReadBattle(ui, file, battle)) return false;
        return WriteOutput(args.output, WriteDeploymentText({battle.mapName, battle.cells}));
    });
    return done ? 0 : 1;
}

int RunImport(const Arguments& args) {
    const std::string& battlePath = args.operands[0];
    const std::string& deploymentPath = args.operands[1];
    const bool done = Guarded([&] {
        std::string text;
        if (!ReadInput(deploymentPath, kMaxDeploymentFile, text)) return false;
        DeploymentText deployment;
        TextFault fault;
        if (!ReadDeploymentText(text, deployment, fault)) {
            Report(deploymentPath + ":" + std::to_string(fault.line) + ":" +
                   std::to_string(fault.column) + ": " + fault.message);
            return false;
        }
        ConsoleUi ui;
        Battle battle;
        if (!ReadBattle(ui, battlePath, battle)) return false;
        if (deployment.mapName != battle.mapName)
            Report("note: " + deploymentPath + " was made for the map " +
                   PrintableMapName(deployment.mapName) + ", " + battlePath + " is on the map " +
                   PrintableMapName(battle.mapName));
        return SaveBattle(ui, args.output.empty() ? battlePath : args.output, battlePath,
                          deployment.cells);
    });
    return done ? 0 : 1;
}

int RunCopy(const Arguments& args) {
    const std::string& from = args.operands[0];
    const std::string& to = args.operands[1];
    const bool done = Guarded([&] {
        ConsoleUi ui;
        Battle source, target;
        if (!ReadBattle(ui, from, source) || !ReadBattle(ui, to, target)) return false;
        return SaveBattle(ui, args.output.empty() ? to : args.output, to, source.cells);
    });
    return done ? 0 : 1;
}

}  // namespace veldra::cli
