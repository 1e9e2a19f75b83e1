/*
 * Builds the help texts from the command table, so they follow its rows without being edited here.
 * HelpText gives the whole program's help through Program, or one command's from its row, and both
 * share the game options' text and the general exit statuses. The texts are only returned; nothing
 * is printed here.
 */
#include "cli/Help.h"

namespace veldra::cli {

namespace {

// The column at which the program help's summaries start.
constexpr std::size_t kSummaryColumn = 33;

const char* const kExitStatus =
    "Exit status: 0 on success, 1 when any file failed (the others are still\n"
    "done), 2 on a usage error or an output that is one of the command's own\n"
    "inputs (nothing is then written).\n";

// The commands that find maps, as the game options' heading names them.
std::string GameOptionsText() {
    // The names are collected from the rows at each call, so a command that sets gameOptions
    // appears in the heading by itself.
    std::string names;
    for (const CommandRow& row : CommandTable())
        if (row.gameOptions) names += (names.empty() ? "" : ", ") + std::string(row.name);
    return "Where the game is (" + names +
           "):\n"
           "  --game DIR       the game folder itself; its maps are in DIR/Maps\n"
           "  --map-dir DIR    the folder that holds the maps, wherever the game is\n"
           "Without them, the game's install record is read: from the registry on\n"
           "Windows, elsewhere from the Wine prefix ($WINEPREFIX, default ~/.wine).\n";
}

// "  NAME SYNOPSIS", then the summary from its column: on the same line when
// there is room, else on the next; its further lines under its first.
std::string CommandEntry(const CommandRow& row) {
    std::string entry = std::string("  ") + row.name + " " + row.synopsis;
    // At least one space must part synopsis and summary. An entry of 32 characters still fits,
    // with one space up to column 33; one of 33 sends the summary to the next line.
    if (entry.size() + 1 > kSummaryColumn)
        entry += "\n" + std::string(kSummaryColumn, ' ');
    else
        entry += std::string(kSummaryColumn - entry.size(), ' ');
    // The indent is added after every line end in the summary, so a summary that ended with one
    // would leave a line of spaces; the entry's own line end is added below.
    for (const char* c = row.summary; *c; ++c) {
        entry += *c;
        if (*c == '\n') entry += std::string(kSummaryColumn, ' ');
    }
    return entry + "\n";
}

std::string Program() {
    std::string commands;
    for (const CommandRow& row : CommandTable()) commands += CommandEntry(row);
    return "Usage: veldra-cli COMMAND [OPTION]... FILE...\n"
           "Deployments of Kv3 battle files, for scripts, version control and campaigns.\n"
           "\n"
           "Commands:\n" +
           commands + "\n" + GameOptionsText() +
           "\n"
           "Options:\n"
           "  -h, --help       this help; COMMAND --help tells about one command\n"
           "  --version        the program's version\n"
           "\n"
           "Messages go to standard error, results to standard output. No file is ever\n"
           "left half-written.\n\n" +
           kExitStatus + "diff, merge and check tell their answer by their own exit statuses (see\n" +
           "COMMAND --help).\n";
}

}  // namespace

std::string HelpText(const CommandRow* command) {
    if (!command) return Program();
    // The description already ends with a line end, so the one added here makes the blank line
    // before the next part.
    std::string text = std::string("Usage: veldra-cli ") + command->name + " " + command->usage + "\n" +
                       command->description + "\n";
    if (command->gameOptions) text += GameOptionsText() + "\n";
    // A row's own statuses replace the shared text entirely; they are not added to it.
    return text + (command->exitStatus ? command->exitStatus : kExitStatus);
}

std::string VersionText() { return std::string("veldra-cli ") + VELDRA_VERSION + "\n"; }

}  // namespace veldra::cli
