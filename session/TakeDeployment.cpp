/*
 * Turns the difference between another battle file's cells and the session's into one undoable
 * stroke. The file is read into locals and the session's cells are changed only at the end, so a
 * cancelled dialog or failed read leaves them alone.
 */
#include "session/TakeDeployment.h"

#include "deploy/BattleFile.h"
#include "deploy/Const_.h"
#include "platform/FileSystem.h"
#include "session/SessionCommands.h"

namespace veldra {

CellEdits RunTakeDeploymentCommand(EditorSession& session, Ui& ui) {
    // The size check also guards the loop below, which indexes DeployCells with every entry up to
    // kCellCount.
    if (session.Loading || session.DeployCells.size() != static_cast<std::size_t>(kCellCount)) return {};
    // The folder last chosen here comes first, then the loaded battle's, then the install's
    // battles directory.
    const std::string folder = !session.TakeFolder.empty()  ? session.TakeFolder
                               : session.BattlePath.empty() ? BattlesDirectory(session.InstallInfo)
                                                            : DirectoryWithoutSeparator(session.BattlePath);
    const auto chosen = ui.ChooseFile(FileDialog::TakeDeployment, folder, "");
    if (!chosen) return {};
    // Remembered before the read, so the next dialog opens here even when this file fails to load.
    session.TakeFolder = fs::DirectoryOf(*chosen);
    std::string mapName;  // the other battle's map: not ours to take
    DeployCells taken;
    if (!LoadDeployment(ui, *chosen, mapName, taken) || taken.size() != static_cast<std::size_t>(kCellCount)) {
        LogError("Error taking deployment from : " + *chosen);
        return {};
    }
    CellEdits edits;
    for (int entry = 0; entry < kCellCount; ++entry) {
        const std::string& now = session.DeployCells[static_cast<std::size_t>(entry)];
        const std::string& then = taken[static_cast<std::size_t>(entry)];
        if (now != then) edits.push_back(CellEdit{EntryColumn(entry), EntryRow(entry), now, then});
    }
    session.CancelTool();
    session.ApplyStroke(kTakeDeploymentStep, edits);
    return edits;
}

}  // namespace veldra
