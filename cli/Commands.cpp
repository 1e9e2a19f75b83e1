/*
 * Runs the commands that print battles or move deployments in and out of them. Export, import and
 * copy go the same way: they first test that the output would not overwrite an input that must
 * survive, then read every input, and write as the last step, so a failed read ends the command
 * before anything is written. Show takes any number of battles instead, goes on after one that
 * fails and remembers the failure for the exit status.
 */
#include "cli/Commands.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include <cstdio>

#include "cli/BattleRoad.h"
#include "cli/CommandSteps.h"
#include "cli/ConsoleUi.h"
#include "cli/OutputFile.h"
#include "cli/ShowOutput.h"
#include "cli/ZonePicture.h"
#include "cli/ZonePng.h"
#include "deploy/BattleFile.h"
#include "deploy/Const_.h"
#include "mappicture/MapName.h"
#include "platform/FileSystem.h"

namespace veldra::cli {

namespace {

// The line end goes in front of a message once there is text, so "a" and "b" give "a\nb" with
// nothing after the last.
std::string Joined(const std::vector<std::string>& messages) {
    std::string text;
    for (const std::string& message : messages) text += (text.empty() ? "" : "\n") + message;
    return text;
}

}  // namespace

// Text is written battle by battle as each is read, while JSON must be one document and so waits
// until every file has its entry. A failed write ends the command at once, whatever files are
// left.
int RunShow(const Arguments& args) {
    MapLocator maps(args.game);
    std::vector<ShownBattle> shown;
    bool allRead = true;
    for (const std::string& file : args.operands) {
        // A new Ui for each file, so that the messages joined into an entry's error belong to that
        // file alone.
        ConsoleUi ui;
        ShownBattle entry{file, std::nullopt, std::nullopt, ""};
        const bool read = Guarded([&] {
            Battle battle;
            // The entry gets its battle only after a full read; an empty entry.battle therefore
            // means there is nothing to print below.
            if (!ReadBattle(ui, file, battle)) return false;
            entry.battle = std::move(battle);
            return true;
        });
        if (read) {
            // A map that is not found leaves the extent unknown: a note, not a failure.
            entry.extent = FindMap(ui, maps, entry.battle->mapName);
        } else {
            allRead = false;
            // A read may fail without having shown a message; the entry still needs an error text
            // for the JSON.
            entry.error = ui.Messages().empty() ? "Unable to load " + file : Joined(ui.Messages());
        }
        if (!args.json && entry.battle) {
            if (!WriteOutput("show", "", (shown.empty() ? "" : "\n") + ShowText(entry))) return 1;
        }
        // The entry is moved away here, so its text has to be written before this line.
        shown.push_back(std::move(entry));
    }
    if (args.json && !WriteOutput("show", "", ShowJson(shown))) return 1;
    return allRead ? 0 : 1;
}

int RunExport(const Arguments& args) {
    const std::string& file = args.operands[0];
    if (!OutputIsNoInput("export", args.output, {{"battle", file}})) return kUsageStatus;
    const bool done = Guarded([&] {
        ConsoleUi ui;
        Battle battle;
        if (!ReadBattle(ui, file, battle)) return false;
#ifdef _WIN32
        // A picture on standard output must keep its line-end bytes.
        if (args.png && args.output.empty()) _setmode(_fileno(stdout), _O_BINARY);
#endif
        return WriteOutput("export", args.output,
                           args.png ? ZonePng(battle.cells) : WriteDeploymentText({battle.mapName, battle.cells}));
    });
    return done ? 0 : 1;
}

int RunImport(const Arguments& args) {
    const std::string& battlePath = args.operands[0];
    const std::string& deploymentPath = args.operands[1];
    // Without an output the battle is changed in place, and it is this final target that must
    // differ from the deployment file.
    const std::string& target = args.output.empty() ? battlePath : args.output;
    // The battle itself is what import changes; its deployment file must survive it.
    if (!OutputIsNoInput("import", target, {{"deployment file", deploymentPath}})) return kUsageStatus;
    const bool done = Guarded([&] {
        std::string text;
#ifdef _WIN32
        // A picture on standard input must keep its line-end bytes (the text
        // reader takes CR LF as it is).
        if (deploymentPath == "-") _setmode(_fileno(stdin), _O_BINARY);
#endif
        if (!ReadInput("import", deploymentPath, kMaxDeploymentFile, text)) return false;
        DeploymentText deployment;
        // The content decides between picture and text, not the file's name, so both forms also
        // work from standard input.
        const bool picture = IsZonePicture(text);
        if (picture) {
            // A picture of the zones names no map: nothing to note.
            std::string why;
            if (!ReadZonePicture(text, deployment.cells, why)) {
                Report(deploymentPath + ": " + why);
                return false;
            }
        } else {
            TextFault fault;
            if (!ReadDeploymentText(text, deployment, fault)) {
                Report(deploymentPath + ":" + std::to_string(fault.line) + ":" + std::to_string(fault.column) +
                       ": " + fault.message);
                return false;
            }
        }
        ConsoleUi ui;
        Battle battle;
        if (!ReadBattle(ui, battlePath, battle)) return false;
        // Another map is only worth a note: the import goes on with the cells as they are.
        if (!picture && deployment.mapName != battle.mapName)
            Report("note: " + deploymentPath + " was made for the map " + PrintableMapName(deployment.mapName) +
                   ", " + battlePath + " is on the map " + PrintableMapName(battle.mapName));
        // Only the deployment's cells are passed on. The battle was read for its map name, and so
        // that one that cannot be read stops the import before the save.
        return SaveBattle("import", target, battlePath, deployment.cells);
    });
    return done ? 0 : 1;
}

int RunCopy(const Arguments& args) {
    const std::string& from = args.operands[0];
    const std::string& to = args.operands[1];
    const std::string& output = args.output.empty() ? to : args.output;
    // TO is what copy changes; FROM must survive it (unless it is TO itself).
    if (!fs::SameFile(from, to) && !OutputIsNoInput("copy", output, {{"battle", from}})) return kUsageStatus;
    const bool done = Guarded([&] {
        ConsoleUi ui;
        Battle source, target;
        // TO is read although only FROM's cells are used: a target that is no readable battle ends
        // the copy here. When FROM fails, TO is not tried.
        if (!ReadBattle(ui, from, source) || !ReadBattle(ui, to, target)) return false;
        return SaveBattle("copy", output, to, source.cells);
    });
    return done ? 0 : 1;
}

}  // namespace veldra::cli
