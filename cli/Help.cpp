#include "cli/Help.h"

namespace veldra::cli {

namespace {

const char* const kGameOptions =
    "Where the game is (show, list, render):\n"
    "  --game DIR       the game folder itself; its maps are in DIR/Maps\n"
    "  --map-dir DIR    the folder that holds the maps, wherever the game is\n"
    "Without them, the game's install record is read: from the registry on\n"
    "Windows, elsewhere from the Wine prefix ($WINEPREFIX, default ~/.wine).\n";

const char* const kExitStatus =
    "Exit status: 0 on success, 1 when any file failed (the others are still\n"
    "done), 2 on a usage error or an output that is one of the command's own\n"
    "inputs (nothing is then written).\n";

std::string Program() {
    return std::string(
               "Usage: veldra-cli COMMAND [OPTION]... FILE...\n"
               "Deployments of Kv3 battle files, for scripts, version control and campaigns.\n"
               "\n"
               "Commands:\n"
               "  show BATTLE...                 map, extent, deployment grid and cell counts\n"
               "  list [FOLDER]                  a line per battle of the folder: map, extent,\n"
               "                                 counts, or why it cannot be shown\n"
               "  export BATTLE [-o FILE]        the deployment as an editable text file\n"
               "  import BATTLE DEPLOYMENT [-o OUT]\n"
               "                                 the cells of a deployment file into the battle\n"
               "  copy FROM TO [-o OUT]          the deployment of FROM into TO\n"
               "  render BATTLE... -o PATH       a PNG of the map with grid and markers\n"
               "\n") +
           kGameOptions +
           "\n"
           "Options:\n"
           "  -h, --help       this help; COMMAND --help tells about one command\n"
           "  --version        the program's version\n"
           "\n"
           "Messages go to standard error, results to standard output. No file is ever\n"
           "left half-written.\n\n" +
           kExitStatus;
}

}  // namespace

std::string HelpText(Command command) {
    switch (command) {
    case Command::None: return Program();
    case Command::Show:
        return std::string(
                   "Usage: veldra-cli show [--json] BATTLE...\n"
                   "For each battle: the file, its map's name, the map's extent when the map\n"
                   "is found, the 25 x 25 deployment as a deployment file holds it (one line\n"
                   "per row, the top row first: G German, R Russian, . neutral, the number\n"
                   "of any other value) and the count of each side's cells inside the\n"
                   "extent (in the whole grid when the map is not found).\n"
                   "\n"
                   "  --json           one JSON document; cells as numbers, cells[row][column]\n"
                   "\n") +
               kGameOptions + "\n" + kExitStatus;
    case Command::List:
        return std::string(
                   "Usage: veldra-cli list [FOLDER] [--json]\n"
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
                   "                   its \"error\"\n"
                   "\n") +
               kGameOptions + "\n" +
               "Exit status: 0 when every battle was shown, 1 when any could not be (the\n"
               "others are still listed), 2 on a usage error.\n";
    case Command::Export:
        return std::string(
                   "Usage: veldra-cli export BATTLE [-o FILE]\n"
                   "Writes the battle's deployment as a text file that diffs well and can be\n"
                   "edited by hand: every cell's exact value and the map's name. To standard\n"
                   "output without -o.\n"
                   "\n"
                   "  -o, --output FILE  write FILE (replaced only once it is complete)\n"
                   "\n") +
               kExitStatus;
    case Command::Import:
        return std::string(
                   "Usage: veldra-cli import BATTLE DEPLOYMENT [-o OUT]\n"
                   "Writes the battle with the cells of the deployment file (\"-\" reads it\n"
                   "from standard input): over BATTLE, or into OUT. Only the deployment bytes\n"
                   "differ; the target is replaced only once the new file is complete. A\n"
                   "malformed deployment file is refused with the line and column of its\n"
                   "first fault, and nothing is written.\n"
                   "\n"
                   "  -o, --output OUT   write OUT instead of replacing BATTLE\n"
                   "\n") +
               kExitStatus;
    case Command::Copy:
        return std::string(
                   "Usage: veldra-cli copy FROM TO [-o OUT]\n"
                   "Writes TO with the deployment of FROM: over TO, or into OUT. Only the\n"
                   "deployment bytes differ; the target is replaced only once the new file\n"
                   "is complete.\n"
                   "\n"
                   "  -o, --output OUT   write OUT instead of replacing TO\n"
                   "\n") +
               kExitStatus;
    case Command::Render:
        return std::string(
                   "Usage: veldra-cli render BATTLE... -o PATH [--zoom N] [-j N]\n"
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
                   "                     terminal\n"
                   "\n") +
               kGameOptions + "\n" + kExitStatus;
    }
    return Program();
}

std::string VersionText() { return std::string("veldra-cli ") + VELDRA_VERSION + "\n"; }

}  // namespace veldra::cli
