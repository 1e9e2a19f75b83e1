/*
 * Ties the session's load and save notices to a menu of battle paths. Both notices go through Add,
 * which reorders paths_; choosing an item goes through Open, which only starts the load and leaves
 * the reordering to the notice that follows. Add, Open and Clear hand the changed list to Settings
 * at once, while the menu is rebuilt from paths_ when it is about to open.
 */
#include "editor/kept/RecentBattles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

#include "editor/Application.h"
#include "editor/window/MapEdit_.h"
#include "platform/FileSystem.h"
#include "platform/MessageText.h"

namespace veldra {

namespace {

QString Text(const char* source) { return QCoreApplication::translate("RecentBattles", source); }

}  // namespace

RecentBattles::RecentBattles(TfrmMapEdit& window, Settings& settings, Ui& ui)
    : window_(window), settings_(settings), ui_(ui), paths_(settings.RecentBattles()) {
    menu_ = new QMenu(Text(QT_TRANSLATE_NOOP("RecentBattles", "&Recent Battles")), &window_);
    menu_->setObjectName("MenuRecentBattles");
    menu_->setToolTipsVisible(true);           // each item's hint is its whole path
    window_.AddMenu({"Files1", "N1"}, menu_);  // above Exit
    // Settings has a limit constant of its own, so this bound still holds if the two ever differ.
    if (paths_.size() > kMost) paths_.resize(kMost);
    // Made afresh when it opens: an item's own command changes the list,
    // and must not take its item away while it runs.
    connect(menu_, &QMenu::aboutToShow, this, [this] { FillMenu(); });
    FillMenu();
    window_.Session.AddListener(*this);
}

RecentBattles::~RecentBattles() { window_.Session.RemoveListener(*this); }

void RecentBattles::Add(const std::string& path) {
    if (path.empty()) return;
    // Erasing before inserting keeps each path once: with A, B, C kept, adding C gives C, A, B.
    // Paths are compared as exact text.
    paths_.erase(std::remove(paths_.begin(), paths_.end(), path), paths_.end());
    paths_.insert(paths_.begin(), path);
    if (paths_.size() > kMost) paths_.resize(kMost);
    Keep();
}

void RecentBattles::Open(const std::string& path) {
    // The menu is disabled during a load too, but Open is public and can be called without it.
    if (window_.Session.Loading) return;
    if (fs::KindOf(path) != fs::FileKind::Regular) {
        ui_.ShowMessage(Substitute(
            ui_.Translate("RecentBattles", "%1 is no longer there. It is taken off the list of recent battles."),
            {path}));
        paths_.erase(std::remove(paths_.begin(), paths_.end(), path), paths_.end());
        Keep();
        return;
    }
    window_.LoadBattle(path);
}

void RecentBattles::Clear() {
    paths_.clear();
    Keep();
}

void RecentBattles::BattleLoaded() { Add(window_.Session.BattlePath); }

void RecentBattles::BattleSaved(const std::string& path) { Add(path); }

void RecentBattles::StateChanged() {
    // Refused while a Load runs, like the other commands.
    menu_->setEnabled(!window_.Session.Loading);
}

void RecentBattles::Keep() { settings_.SetRecentBattles(paths_); }

void RecentBattles::FillMenu() {
    menu_->clear();
    int number = 0;
    for (const std::string& path : paths_) {
        const QString whole = PathToQt(path);
        // "&1 Steppe Assault": the number is the item's key.
        QString name = QFileInfo(whole).fileName();
        // The number goes in first, so that a "%1" inside a file name is not taken for a
        // placeholder. A third battle "A&B.txt" becomes "&3 A&&B.txt", shown with a plain "&".
        QAction* item = menu_->addAction(QString("&%1 %2").arg(++number).arg(name.replace('&', "&&")));
        item->setToolTip(whole);
        // path is captured by copy, since Open may erase that entry from paths_ while the command
        // runs.
        connect(item, &QAction::triggered, this, Guarded([this, path] { Open(path); }));
    }
    if (!paths_.empty()) menu_->addSeparator();
    QAction* clear = menu_->addAction(Text(QT_TRANSLATE_NOOP("RecentBattles", "&Clear List")));
    clear->setObjectName("MenuClearRecentBattles");
    clear->setEnabled(!paths_.empty());
    connect(clear, &QAction::triggered, this, Guarded([this] { Clear(); }));
}

}  // namespace veldra
