/*
 * Takes three battle files through reading, merging, saving and reporting, and a failure at any
 * stage ends the run with the trouble status. Reading comes first because the output may be one of
 * the inputs. The conflict list goes out only after the merged battle is saved, and whether it is
 * empty decides between the statuses 0 and 1.
 */
#include "cli/MergeCommand.h"

#include "cli/BattleRoad.h"
#include "cli/CommandSteps.h"
#include "cli/Commands.h"
#include "cli/OutputFile.h"
#include "mappicture/MapName.h"

namespace veldra::cli {

std::string ConflictText(const std::vector<CellConflict>& conflicts) {
    if (conflicts.empty()) return "";
    std::string out;
    for (const CellConflict& c : conflicts)
        out += CellName(c.column, c.row) + ": base " + DeploymentCellWord(c.base) + ", ours " +
               DeploymentCellWord(c.ours) + ", theirs " + DeploymentCellWord(c.theirs) + "\n";
    const std::size_t count = conflicts.size();
    return out + (count == 1 ? std::string("1 conflict") : std::to_string(count) + " conflicts") +
           ", kept as in ours\n";
}

int RunMerge(const Arguments& args) {
    const std::string& basePath = args.operands[0];
    const std::string& oursPath = args.operands[1];
    const std::string& theirsPath = args.operands[2];
    // OUT is OURS' bytes, so it may be OURS itself (as a merge driver has
    // it); the other two inputs must survive.
    if (!OutputIsNoInput("merge", args.output, {{"base", basePath}, {"theirs", theirsPath}})) return kUsageStatus;
    Battle base, ours, theirs;
    const bool read = Guarded([&] {
        ConsoleUi ui;
        // The chain stops at the first battle that cannot be read, so the files after it are left
        // alone.
        return ReadBattle(ui, basePath, base) && ReadBattle(ui, oursPath, ours) &&
               ReadBattle(ui, theirsPath, theirs);
    });
    if (!read) return kTroubleStatus;
    if (ours.mapName != theirs.mapName)
        Report("note: " + oursPath + " is on the map " + PrintableMapName(ours.mapName) + ", " + theirsPath +
               " on the map " + PrintableMapName(theirs.mapName) + "; the cells are merged all the same");
    const DeploymentMerge merge = MergeDeployments(base.cells, ours.cells, theirs.cells);
    const bool written = Guarded([&] { return SaveBattle("merge", args.output, oursPath, merge.cells); });
    if (!written) return kTroubleStatus;
    // The empty path means standard output. OUT is already saved here, so a failure to print the
    // list returns trouble with the merged battle in place.
    if (!WriteOutput("merge", "", ConflictText(merge.conflicts))) return kTroubleStatus;
    return merge.conflicts.empty() ? 0 : 1;
}

}  // namespace veldra::cli
