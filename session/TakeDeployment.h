// Take Deployment From Battle: another battle file's cells into the loaded
// battle, so that a zone drawn once can serve several battles of one map.
#pragma once

#include "platform/MessageText.h"
#include "platform/Ui.h"
#include "session/CellEdits.h"
#include "session/EditorSession.h"

namespace veldra {

// The name of the step it adds to the undo history.
inline const std::string kTakeDeploymentStep = QT_TRANSLATE_NOOP("EditStep", "Take Deployment");

// Asks for a battle file (a dialog of its own, titled for the command, in the
// loaded battle's folder),
// reads its 625 cells with the battle file reader's checks and messages and
// gives them to the loaded battle as one step. The map name, the grid
// extent and the map picture stay those of the loaded battle, and so does
// the battle path that Save copies from. Refused while a Load runs and
// before a battle has been loaded; a cancelled dialog changes nothing; a
// failed read changes nothing and logs one line. The cells that changed.
CellEdits RunTakeDeploymentCommand(EditorSession& session, Ui& ui);

}  // namespace veldra
