#include "cli/CommandTable.h"

#include "cli/Commands.h"
#include "cli/ListCommand.h"
#include "cli/RenderCommand.h"

namespace veldra::cli {

namespace {

const char* const kListExitStatus =
    "Exit status: 0 when every battle was shown, 1 when any could not be (the\n"
    "others are still listed), 2 on a usage error.\n";

}  // namespace

const std::vector<CommandRow>& CommandTable() {
    static const std::vector<CommandRow> table = {
        {"show", "[--json] BATTLE...", "BATTLE...", "map, extent, deployment grid and cell counts",
         "For each battle: the file, its map's name, the map's extent when the map\n"
         "is found, the 25 x 25 deployment as a deployment file holds it (one line\n"
         "per row, the top row first: G German, R Russian, . neutral, the number\n"
         "of any other value) and the count of each side's cells inside the\n"
         "extent (in the whole grid when the map is not found).\n"
         "\n"
         "  --json           one JSON document; cells as numbers, cells[row][column]\n",
         1, 0, kTakesJson, true, nullptr, nullptr, RunShow},
        {"list", "[FOLDER] [--json]", "[FOLDER]",
         "a line per battle of the folder: map, extent,\ncounts, or why it cannot be shown",
         "A line per battle file of FOLDER (by default the game's battles folder,\n"
         "as the editor's Load opens it), as the editor's battles browser shows\n"
         "it: the file, its map's name, the map's extent and the count of each\n"
         "side's cells inside the extent; or \"error:\" and the reason it cannot be\n"
         "shown (not a battle file, an unsafe map name, the map not found, its\n"
         "picture not made). Every file of the folder is taken for a battle, but\n"
         "for names beginning with a dot. Each map is converted once; the pictures\n"
         "are kept in the work folder for the next list and the browser.\n"
         "\n"
         "  --json           one JSON document; a battle that cannot be shown has\n"
         "                   its \"error\"\n",
         0, 1, kTakesJson, true, kListExitStatus, "list takes one folder", RunList},
        {"export", "BATTLE [-o FILE]", "BATTLE [-o FILE]", "the deployment as an editable text file",
         "Writes the battle's deployment as a text file that diffs well and can be\n"
         "edited by hand: every cell's exact value and the map's name. To standard\n"
         "output without -o.\n"
         "\n"
         "  -o, --output FILE  write FILE (replaced only once it is complete)\n",
         1, 1, kTakesOutput, false, nullptr, nullptr, RunExport},
        {"import", "BATTLE DEPLOYMENT [-o OUT]", "BATTLE DEPLOYMENT [-o OUT]",
         "the cells of a deployment file into the battle",
         "Writes the battle with the cells of the deployment file (\"-\" reads it\n"
         "from standard input): over BATTLE, or into OUT. Only the deployment bytes\n"
         "differ; the target is replaced only once the new file is complete. A\n"
         "malformed deployment file is refused with the line and column of its\n"
         "first fault, and nothing is written.\n"
         "\n"
         "  -o, --output OUT   write OUT instead of replacing BATTLE\n",
         2, 2, kTakesOutput, false, nullptr, nullptr, RunImport},
        {"copy", "FROM TO [-o OUT]", "FROM TO [-o OUT]", "the deployment of FROM into TO",
         "Writes TO with the deployment of FROM: over TO, or into OUT. Only the\n"
         "deployment bytes differ; the target is replaced only once the new file\n"
         "is complete.\n"
         "\n"
         "  -o, --output OUT   write OUT instead of replacing TO\n",
         2, 2, kTakesOutput, false, nullptr, nullptr, RunCopy},
        {"render", "BATTLE... -o PATH [--zoom N] [-j N]", "BATTLE... -o PATH",
         "a PNG of the map with grid and markers",
         "Draws each battle's map picture with the grid and markers exactly as the\n"
         "editor's view shows them, as a PNG. With one battle PATH is the PNG (or a\n"
         "folder to write it into); with several it is a folder, created when\n"
         "missing, that receives one PNG per battle, named after the battle file.\n"
         "Needs the game's maps and the converter beside the program.\n"
         "\n"
         "  -o, --output PATH  the PNG or the folder\n"
         "  --zoom N           N screen pixels per map pixel, 1 to 8 (default 1)\n"
         "  -j, --jobs N       battles drawn at once (default: the machine's cores);\n"
         "                     a progress line is shown when standard error is a\n"
         "                     terminal\n",
         1, 0, kTakesOutput | kNeedsOutput | kTakesRender, true, nullptr, nullptr, RunRender},
    };
    return table;
}

const CommandRow* FindCommand(const std::string& name) {
    for (const CommandRow& row : CommandTable())
        if (name == row.name) return &row;
    return nullptr;
}

}  // namespace veldra::cli
