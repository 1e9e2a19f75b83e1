/*
 * Holds what sets the commands apart as data: a row for each with its name, help texts, operand
 * limits, accepted options and the function that runs it. ParseArguments finds the row through
 * FindCommand, keeps a pointer to it in the Arguments and judges the options and the operand count
 * by it, so a row is both help and rule. Nothing ties the two together: a change to a row's limits
 * or option bits needs the same change in its usage and help texts, or the help will promise what
 * the parser refuses.
 */
#include "cli/CommandTable.h"

#include "cli/CheckCommand.h"
#include "cli/Commands.h"
#include "cli/DiffCommand.h"
#include "cli/ListCommand.h"
#include "cli/MergeCommand.h"
#include "cli/RenderCommand.h"
#include "cli/ZonesCommand.h"

namespace veldra::cli {

namespace {

// Here 1 covers battles that could not be shown, and 2 is left to usage errors. check differs:
// there a battle that cannot be read gives 2, because 1 already means unfair. A script that runs
// both commands cannot read their statuses alike.
const char* const kListExitStatus =
    "Exit status: 0 when every battle was shown, 1 when any could not be (the\n"
    "others are still listed), 2 on a usage error.\n";

// A status of 1 is a result here, not a failure: both battles were read and at least one cell
// differs. A script that treats every non-zero status as an error would take a plain difference
// for trouble, so it has to tell 1 from 2.
const char* const kDiffExitStatus =
    "Exit status: 0 when the deployments are equal, 1 when they differ, 2 on\n"
    "trouble (a battle that cannot be read, a usage error), as diff's.\n";

// The status decides whether OUT can be used: after 1 it exists and holds OURS' value in each
// conflicting cell, while after 2 this run has written nothing, so a file found there is an older
// one.
const char* const kMergeExitStatus =
    "Exit status: 0 when the merge has no conflicts, 1 when it has (OUT is\n"
    "written all the same), 2 on trouble (nothing is then written).\n";

// When several of these hold, the highest status wins, as RunCheck decides it: with one unfair
// battle and one that cannot be read the status is 2, though the unfair cells are still written
// out. A 1 therefore also says that every battle named was checked.
const char* const kCheckExitStatus =
    "Exit status: 0 when every battle is fair, 1 when any is unfair, 2 when any\n"
    "could not be checked (not read, or its map not found; the others are\n"
    "still checked) or on a usage error.\n";

}  // namespace

// The table is built on the first call, and later calls return the same one. It is const and lives
// until the program ends, so the row pointers that FindCommand hands out, and that Arguments
// keeps, stay valid. Returning a copy instead would leave those pointers dangling.
const std::vector<CommandRow>& CommandTable() {
    // Values are matched to CommandRow's fields by position. After the texts come the fewest and
    // the most operands, where a most of 0 sets no limit: show's 1, 0 takes one battle or more,
    // list's 0, 1 an optional folder, merge's 3, 3 exactly three files. Next come the option bits;
    // merge and zones give kNeedsOutput alone, since the parser adds kTakesOutput, and
    // kNeedsSymmetry both admits --symmetry and demands it. Of the two texts before the run
    // function, the second replaces the parser's "too many files for COMMAND"; a null keeps that
    // wording.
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
        {"export", "BATTLE [--png] [-o FILE]", "BATTLE [-o FILE]",
         "the deployment as an editable text file,\nor as a picture of the zones (--png)",
         "Writes the battle's deployment as a text file that diffs well and can be\n"
         "edited by hand: every cell's exact value and the map's name. To standard\n"
         "output without -o.\n"
         "\n"
         "  -o, --output FILE  write FILE (replaced only once it is complete)\n"
         "  --png              write the deployment as a 25 x 25 indexed-colour PNG\n"
         "                     instead, one pixel per cell (the top left pixel is\n"
         "                     column 1, row 1), to paint zones in an image editor:\n"
         "                     Russian #FF0000, German #0000FF, neutral #FFFFFF, any\n"
         "                     other value v a dark shade of its own (see the manual\n"
         "                     page)\n",
         1, 1, kTakesOutput | kTakesPng, false, nullptr, nullptr, RunExport},
        {"import", "BATTLE DEPLOYMENT [-o OUT]", "BATTLE DEPLOYMENT [-o OUT]",
         "the cells of a deployment file, or of a\npicture of the zones, into the battle",
         "Writes the battle with the cells of the deployment file (\"-\" reads it\n"
         "from standard input): over BATTLE, or into OUT. Only the deployment bytes\n"
         "differ; the target is replaced only once the new file is complete. A\n"
         "malformed deployment file is refused with the line and column of its\n"
         "first fault, and nothing is written.\n"
         "DEPLOYMENT may also be a picture of the zones as export --png writes it:\n"
         "a PNG (indexed or true colour) or uncompressed BMP of 25 x 25 pixels,\n"
         "each colour one of the zone palette. A picture of another size or with a\n"
         "colour outside the palette is refused naming the first such pixel, and\n"
         "nothing is written.\n"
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
        {"diff", "A B [--json]", "A B", "the cells in which two deployments differ",
         "Compares the deployments of two battles cell by cell, the whole 25 x 25\n"
         "grid, and writes a line per cell whose values differ, row by row from\n"
         "the top: \"column,row: A's value -> B's value\" (counted from 1, values\n"
         "as a deployment file writes them), then the number of differing cells.\n"
         "Battles on different maps are compared all the same, with a note.\n"
         "\n"
         "  --json           one JSON document: both files and maps, the differences\n"
         "                   (column and row counted from 1, values as numbers), the\n"
         "                   count\n",
         2, 2, kTakesJson, true, kDiffExitStatus, nullptr, RunDiff},
        {"merge", "BASE OURS THEIRS -o OUT", "BASE OURS THEIRS -o OUT",
         "a three-way merge of the deployments, for\nversion control's merges",
         "Merges the deployments cell by cell: a cell changed on one side only\n"
         "takes that change, a cell changed alike on both sides takes it, a cell\n"
         "changed differently is a conflict and keeps OURS' value. OUT is OURS'\n"
         "file with the merged cells (OUT may be OURS itself, as a merge driver\n"
         "has it), replaced only once it is complete. Each conflict is listed as\n"
         "\"column,row: base B, ours O, theirs T\", then their number.\n"
         "\n"
         "  -o, --output OUT   the merged battle\n",
         3, 3, kNeedsOutput, false, kMergeExitStatus, nullptr, RunMerge},
        {"check", "--symmetry NAME [--json] BATTLE...", "--symmetry NAME BATTLE...",
         "whether each battle is fair under the symmetry",
         "For each battle: its map, extent and the count of each side's cells\n"
         "inside the extent, then \"fair\" or the number of unfair cells and a line\n"
         "per unfair cell. A cell is fair when its counterpart under the symmetry\n"
         "holds the other side (German against Russian, neutral against neutral);\n"
         "a cell that is its own counterpart is fair when neutral.\n"
         "\n"
         "  --symmetry NAME  mirror-lr (left and right), mirror-tb (top and bottom)\n"
         "                   or rotate-180 (a half turn about the centre)\n"
         "  --json           one JSON document; a battle that cannot be checked has\n"
         "                   its \"error\"\n",
         1, 0, kNeedsSymmetry | kTakesJson, true, kCheckExitStatus, nullptr, RunCheck},
        {"zones", "[--german EDGE:DEPTH] [--russian EDGE:DEPTH] BATTLE... -o DIR", "BATTLE... -o DIR",
         "zones from the edges of each battle's map\n(--german west:4 --russian east:4)",
         "Writes each battle into the folder DIR (created when missing), under its\n"
         "own file name, with a band of cells for each side along an edge of its\n"
         "map's extent and every other cell of the extent neutral; the cells\n"
         "outside the extent keep their values. Bands that would overlap on a\n"
         "battle's map are refused for that battle, naming the first shared cell.\n"
         "\n"
         "  --german EDGE:DEPTH   the German band: west, east, north or south, and\n"
         "                        its depth in cells, 1 to 25 (\"west:4\")\n"
         "  --russian EDGE:DEPTH  the Russian band, the same way\n"
         "  -o, --output DIR      the folder the battles are written into\n",
         1, 0, kNeedsOutput | kTakesSides, true, nullptr, nullptr, RunZones},
    };
    return table;
}

// Finds a command by its exact name: case counts and a shortened name does not match, so "Check"
// and "che" both give null. The pointer leads into the shared table and is not the caller's to
// free.
const CommandRow* FindCommand(const std::string& name) {
    // The first match wins, so a second row with the same name could never be reached.
    for (const CommandRow& row : CommandTable())
        if (name == row.name) return &row;
    // Null is no error here; ParseArguments turns it into the UsageError that quotes the unknown
    // word.
    return nullptr;
}

}  // namespace veldra::cli
