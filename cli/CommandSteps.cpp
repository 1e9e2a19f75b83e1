/*
 * Saves a battle through SaveDeployment, reporting a failure itself, and names cells counted from
 * 1.
 */
#include "cli/CommandSteps.h"

#include "cli/OutputFile.h"
#include "deploy/BattleFile.h"

namespace veldra::cli {

bool SaveBattle(const std::string& command, const std::string& target, const std::string& source,
                const DeploymentBytes& cells) {
    ConsoleUi ui(false);
    SaveFault fault;
    if (SaveDeployment(ui, target, source, BytesToCells(cells), &fault)) return true;
    // A failed read or write is told with the command and path, without the messages ui gathered;
    // other faults show those messages.
    if (fault.error.Failed())
        Report(CannotMessage(command, fault.writing ? "write" : "read", fault.path, fault.error));
    else
        for (const std::string& message : ui.Messages()) Report(message);
    return false;
}

std::string CellName(int column, int row) { return std::to_string(column + 1) + "," + std::to_string(row + 1); }

}  // namespace veldra::cli
