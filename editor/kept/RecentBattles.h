// Files → Recent Battles: the last eight battles loaded or saved, newest
// first, kept in Settings. An item shows the file's name (its whole path
// as its hint) and loads it as the command line's battle is loaded, with
// the unsaved question first; a file that is gone is said so and taken off
// the list. Clear List empties it.
//
// The desktop's own list of recent files is not told: Qt offers no call
// for it (its file dialogs keep only their own history, and only the
// Windows system dialog, which the editor does not use, feeds the system's).
#pragma once

#include <QMenu>
#include <QObject>
#include <string>
#include <vector>

#include "editor/kept/Settings.h"
#include "platform/Ui.h"
#include "session/EditorSession.h"

namespace veldra {

class TfrmMapEdit;

class RecentBattles : public QObject, private SessionListener {
public:
    RecentBattles(TfrmMapEdit& window, Settings& settings, Ui& ui);
    ~RecentBattles() override;

    static constexpr std::size_t kMost = 8;

    QMenu* Menu() const { return menu_; }
    const std::vector<std::string>& Paths() const { return paths_; }
    // Puts path first (once) and drops what goes past the eighth.
    void Add(const std::string& path);
    // The item's command: the battle loaded, or, when it is gone, said so
    // and taken off.
    void Open(const std::string& path);
    void Clear();

private:
    void BattleLoaded() override;
    void BattleSaved(const std::string& path) override;
    void StateChanged() override;
    void Keep();
    void FillMenu();

    TfrmMapEdit& window_;
    Settings& settings_;
    Ui& ui_;
    QMenu* menu_;
    std::vector<std::string> paths_;
};

}  // namespace veldra
