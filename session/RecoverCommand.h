// Offering the work a crash left unsaved: the question at start-up, and the
// recovered cells put into their battle as one step. Toolkit-free: the user
// is reached through Ui, the window's Load through a function.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/MessageText.h"
#include "platform/Ui.h"
#include "session/EditorSession.h"
#include "session/RecoveryFile.h"

namespace veldra {

inline const std::string kRecoveryStep = QT_TRANSLATE_NOOP("EditStep", "Recovery");

enum class RecoveryOutcome { Recovered, Discarded, Kept };

// The window's Load of a battle file as if chosen in the Load dialog, or,
// with nothing, the Load command with its dialog.
using LoadBattleFunction = std::function<void(const std::optional<std::string>& path)>;

// Asks "Recover unsaved changes to NAME from TIME?" (when: the record's
// time as the user reads it). Recover loads the battle and puts the
// recovered cells in as one step, modified and unsaved; a battle file that
// is gone or has changed since is said so first, and the cells are offered
// anyway: into another battle the user chooses, or into the changed one.
// Discarded: the user gave the changes up. Kept: they stay for another
// start (the user answered Later, cancelled, or the Load failed).
RecoveryOutcome OfferRecovery(EditorSession& session, Ui& ui, const RecoveryRecord& record,
                              const std::string& when, const LoadBattleFunction& load);

// The message for a recovery file that cannot be read.
std::string DamagedRecoveryMessage(Ui& ui, const std::string& path);

}  // namespace veldra
