// Unsaved work kept against a crash. While the loaded battle has unsaved
// changes, its cells go, without asking, to a recovery file of this run in
// the per-user work folder (never beside or over the battle): a few seconds
// after the last change, no more often than every 30 seconds, and never
// more than 30 seconds after a change not yet written. Saving, undoing back
// to the saved cells, a Load (after Discard) and a normal end remove it; a
// crash leaves it, and the next start offers it.
//
// Each run has its own recovery file, held while the run lasts (HeldFile),
// so that two editors at once never take each other's, and a file that
// nobody holds was left by a run that ended without removing it.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <string>

#include "platform/HeldFile.h"
#include "platform/Ui.h"
#include "session/EditorSession.h"
#include "session/RecoverCommand.h"

namespace veldra {

class UnsavedWork : public QObject, private SessionListener {
public:
    // load: the window's Load, used to recover into a battle.
    UnsavedWork(EditorSession& session, Ui& ui, LoadBattleFunction load);
    ~UnsavedWork() override;

    // The folder of the recovery files from now on, with its separator; empty:
    // the per-user work folder. Tests point it elsewhere.
    static void SetDefaultFolder(const std::string& folder);

    // At start-up: offers, newest first, the recoveries that runs which
    // ended without removing them left; a damaged one is said so and set
    // aside. Stops after one is recovered; the others wait.
    void OfferLeftRecoveries();

    // This run's recovery file (there only while it holds unsaved work).
    const std::string& FilePath() const { return path_; }

    static constexpr int kQuietMs = 3000;
    static constexpr int kIntervalMs = 30000;

private:
    void CellsChanged(const CellEdits& edits, bool wholeView) override;
    void StateChanged() override;
    void BattleLoaded() override;
    void BattleSaved(const std::string& path) override;

    void Schedule();
    void Write();
    void Remove();

    EditorSession& session_;
    Ui& ui_;
    LoadBattleFunction load_;
    std::string folder_;
    std::string path_;
    std::string holdPath_;
    HeldFile hold_;
    std::uint64_t fingerprint_ = 0;  // of the battle file the changes are made on

    QTimer timer_;
    QElapsedTimer clock_;
    bool pending_ = false;     // a change not yet written
    qint64 firstPending_ = 0;  // when the oldest unwritten change came
    qint64 lastChange_ = 0;
    qint64 lastWrite_ = -kIntervalMs;
};

}  // namespace veldra
