/*
 * Asks whether to recover, finds out what became of the battle file, has a battle loaded and
 * applies the recovered cells as one stroke. The file's fingerprint decides whether the recorded
 * path is loaded, confirmed first, or dropped so that the user chooses a battle. LoadWatch tells
 * whether a load took place, as the load function itself returns nothing.
 */
#include "session/RecoverCommand.h"

#include "deploy/BattleFile.h"
#include "platform/FileSystem.h"

namespace veldra {

namespace {

// Hears whether a battle was loaded while it is in place.
class LoadWatch : public SessionListener {
public:
    // Registered for the watch's lifetime, so each way out of OfferRecovery, an exception
    // included, removes the listener; the session must outlive it.
    explicit LoadWatch(EditorSession& session) : session_(session) { session_.AddListener(*this); }
    ~LoadWatch() override { session_.RemoveListener(*this); }
    void BattleLoaded() override { loaded = true; }
    bool loaded = false;

private:
    EditorSession& session_;
};

}  // namespace

RecoveryOutcome OfferRecovery(EditorSession& session, Ui& ui, const RecoveryRecord& record,
                              const std::string& when, const LoadBattleFunction& load) {
    const std::string question =
        Substitute(ui.Translate("RecoverCommand", "Recover unsaved changes to %1 from %2?"),
                   {fs::FileNameOf(record.battlePath), when});
    switch (ui.AskRecover(question)) {
    case RecoverAnswer::Discard: return RecoveryOutcome::Discarded;
    case RecoverAnswer::Later: return RecoveryOutcome::Kept;
    case RecoverAnswer::Recover: break;
    }
    std::optional<std::string> battle = record.battlePath;
    FileError why;
    const auto fingerprint = FileFingerprint(record.battlePath, &why);
    // Tested before the plain missing fingerprint, which would otherwise catch this case and say
    // the file is gone. The shift by 20 in the message turns bytes into MiB: 3145728 gives 3.
    if (!fingerprint && why.reason == FileReason::TooLarge) {
        // No battle file is that large: the file was replaced by something
        // else, and loading it would be refused all the same.
        ui.ShowMessage(Substitute(ui.Translate("RecoverCommand",
                                               "The changes cannot go back into %1: it is larger than any "
                                               "battle file can be (%2 MiB). Choose the battle to put the "
                                               "recovered cells in."),
                                  {record.battlePath, std::to_string(kMaxBattleFileSize >> 20)}));
        battle.reset();
    } else if (!fingerprint) {
        ui.ShowMessage(Substitute(ui.Translate("RecoverCommand",
                                               "%1 is no longer there. Choose the battle to put the recovered "
                                               "cells in."),
                                  {record.battlePath}));
        battle.reset();
    } else if (*fingerprint != record.fingerprint &&
               !ui.ConfirmInformation(Substitute(ui.Translate("RecoverCommand",
                                                              "%1 has changed since these changes were made. "
                                                              "Put the recovered cells into it all the same?"),
                                                 {record.battlePath}))) {
        return RecoveryOutcome::Kept;
    }
    // Must be in place before load runs, or the BattleLoaded call would be missed.
    LoadWatch watch(session);
    load(battle);
    // RecoveredEdits gives no edits when the sizes differ, so without the size check a mismatch
    // would pass for Recovered with nothing put in.
    if (!watch.loaded || session.DeployCells.size() != record.cells.size()) return RecoveryOutcome::Kept;
    session.CancelTool();
    // The edits are taken against the cells as loaded, and cells that already match are left out.
    session.ApplyStroke(kRecoveryStep, RecoveredEdits(session.DeployCells, record.cells), true);
    return RecoveryOutcome::Recovered;
}

std::string DamagedRecoveryMessage(Ui& ui, const std::string& path) {
    return Substitute(ui.Translate("RecoverCommand",
                                   "The unsaved changes in %1 cannot be recovered: the file is damaged. It "
                                   "is set aside."),
                      {path});
}

}  // namespace veldra
