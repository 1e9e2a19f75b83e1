// The battles browser: every battle file of a folder as a tile (thumbnail,
// file, map, extent, counts, or the reason it cannot be shown), filtered and
// sorted, beside the main window and modeless. It opens at once with
// waiting tiles; a survey on a worker thread fills them in the order they
// are seen, and closing the window ends it. A battle opens in the main
// window as Load opens it.
#pragma once

#include <QComboBox>
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "editor/browser/BattleSurvey.h"
#include "editor/browser/FolderField.h"
#include "editor/browser/BattleTileDelegate.h"
#include "editor/browser/BattleTiles.h"
#include "session/EditorSession.h"

namespace veldra {

// Where the browser looks (the install's battles and maps, as Load finds
// them, and the picture cache) and the background the map view is drawn on.
struct BrowserSetup {
    std::string battlesDir;   // the install's battles folder; empty when there is no install record
    std::string mapDir;       // the map folder; empty when not known
    std::string cacheFolder;  // the picture cache
    QColor viewBackground;    // the main window's
};

// The places from the install record, read afresh as Load reads it.
BrowserSetup InstallSetup(const QColor& viewBackground);

class BattleBrowser : public QWidget, private SessionListener {
public:
    // Opens a battle in the main window as Load does; the battle loaded
    // afterwards (nothing when the Load was refused, cancelled or failed).
    using OpenBattle = std::function<std::optional<std::string>(const std::string& path)>;

    BattleBrowser(BrowserSetup setup, OpenBattle open, QWidget* parent = nullptr);
    ~BattleBrowser() override;

    // Shows the battles of folder (an absolute path); remembered for the
    // next start when remember is set.
    void ShowFolder(const std::string& folder, bool remember = false);
    const std::string& Folder() const { return folder_; }
    // Hears of the session's loads and saves from now on: the battle
    // loaded is marked, a saved one's tile made again. The browser leaves
    // the session's listeners when it goes; the session outlives it.
    void Follow(EditorSession& session);
    // A Save in the main window wrote path: its tile is made again.
    void BattleSaved(const std::string& path) override;
    // The battle the main window shows, its tile marked.
    void MarkOpened(const std::string& path);
    // Opens the battle of the current tile.
    void OpenCurrent();

    // Parts, for the tests and the window's keys.
    QLineEdit* FilterBox;
    QComboBox* SortBox;
    QPushButton* FolderButton;
    FolderField* FolderLabel;
    QListView* TileView;
    QLabel* ProgressLine;
    BattleTileModel& Tiles() { return tiles_; }
    BattleTileFilter& Shown() { return shown_; }
    BattleSurvey* Survey() { return survey_.get(); }
    // The folder's listing is looked at again (as after a change on disk).
    void Rescan();
    // Asks the survey for the waiting tiles, those in sight first.
    void RequestOrder();

    // The folder picked last with the folder button; empty when none is
    // (or it is gone).
    static std::string RememberedFolder();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // SessionListener
    void BattleLoaded() override;

    void ChooseFolder();
    void Received(SurveyResult result);
    void UpdateProgress();
    void WatchFiles();
    void FolderChanged();

    BrowserSetup setup_;
    OpenBattle open_;
    EditorSession* session_ = nullptr;
    std::string folder_;
    BattleTileModel tiles_;
    BattleTileFilter shown_;
    BattleTileDelegate delegate_;
    std::unique_ptr<BattleSurvey> survey_;
    QFileSystemWatcher watcher_;
    QTimer rescan_;  // a burst of changes is one rescan
    QTimer order_;   // a scroll's many steps are one new order
    std::size_t total_ = 0;
};

}  // namespace veldra
