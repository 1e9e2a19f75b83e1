/*
 * Lists a folder's battle files as waiting tiles at once and fills each when the worker's result
 * arrives. ShowFolder ends the old survey, resets the tiles and the watches and starts a new
 * survey; RequestOrder then hands it the waiting paths, and each result returns through a queued
 * call to Received in the window's thread. Changes on disk, saves, scrolling and filtering all
 * lead back to RequestOrder, most of them through two short timers that gather bursts. The tile
 * model counts source rows while the view counts filtered and sorted ones, so an index from the
 * view is mapped before a tile is looked up.
 */
#include "editor/browser/BattleBrowser.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QVBoxLayout>
#include <set>

#include "catalog/BattleFolder.h"
#include "catalog/PictureCache.h"
#include "editor/kept/Settings.h"
#include "mappicture/Kv3Reg.h"
#include "platform/FileSystem.h"
#include "session/SessionCommands.h"

namespace veldra {

namespace {

// Looks the text up at run time; QT_TRANSLATE_NOOP around the literals only marks them for
// extraction, so its context must stay the same as the one here.
QString Text(const char* source) { return QCoreApplication::translate("BattleBrowser", source); }

// Battle files watched one by one (a change in place does not change the
// folder): up to this many, beyond which only the folder is watched.
constexpr int kWatchedFiles = 1000;

}  // namespace

// The background and the cache folder are set before the install record is read, so they hold even
// when reading it throws. Folders found before the exception are kept too.
BrowserSetup InstallSetup(const QColor& viewBackground) {
    BrowserSetup places;
    places.viewBackground = viewBackground;
    places.cacheFolder = DefaultPictureCacheFolder();
    try {
        InstallInfo info;
        ReadInstallInfo(info);
        // A path that is nothing but the separator leaves battlesDir empty, and ShowFolder then
        // shows the text about the missing install record.
        if (info.InstalledTo != fs::kSepStr) places.battlesDir = BattlesDirectory(info);
        // The maps are looked for where the game was installed to only after a full install;
        // otherwise where it was installed from, which gets the same test for a bare separator.
        const std::string& base = info.FullInstall ? info.InstalledTo : info.InstalledFrom;
        if (base != fs::kSepStr) places.mapDir = DefaultMapDirectory(info);
    } catch (const std::exception&) {
        // A broken install record: no install folders, as without a record.
    }
    return places;
}

// The enum needs its namespace in front because this method has the same name and hides it inside
// the class.
std::string BattleBrowser::RememberedFolder() { return Settings().Folder(veldra::RememberedFolder::Browser); }

// The filter is built on tiles_, so tiles_ must stay declared before shown_. The body makes the
// widgets, then the timers and connections, and calls ShowFolder last because that uses all of
// them.
BattleBrowser::BattleBrowser(BrowserSetup setup, OpenBattle open, QWidget* parent)
    : QWidget(parent, Qt::Window), setup_(std::move(setup)), open_(std::move(open)), shown_(tiles_) {
    setObjectName("BattleBrowser");
    setWindowTitle(Text(QT_TRANSLATE_NOOP("BattleBrowser", "Battles")));

    FolderButton = new QPushButton(Text(QT_TRANSLATE_NOOP("BattleBrowser", "Folder…")), this);
    FolderButton->setObjectName("FolderButton");
    FolderButton->setToolTip(Text(QT_TRANSLATE_NOOP("BattleBrowser", "Show the battles of another folder")));
    FolderLabel = new FolderField(this);
    FolderLabel->setObjectName("FolderLabel");
    FilterBox = new QLineEdit(this);
    FilterBox->setObjectName("FilterBox");
    FilterBox->setPlaceholderText(Text(QT_TRANSLATE_NOOP("BattleBrowser", "Filter by battle or map")));
    FilterBox->setClearButtonEnabled(true);
    SortBox = new QComboBox(this);
    SortBox->setObjectName("SortBox");
    // Each entry carries its TileOrder as data, so entries can be moved without touching the sort
    // handler. They are added before the signal is connected; the first one changes the current
    // index and would otherwise run the handler.
    SortBox->addItem(Text(QT_TRANSLATE_NOOP("BattleBrowser", "By name")), static_cast<int>(TileOrder::Name));
    SortBox->addItem(Text(QT_TRANSLATE_NOOP("BattleBrowser", "By map")), static_cast<int>(TileOrder::Map));
    SortBox->addItem(Text(QT_TRANSLATE_NOOP("BattleBrowser", "Most German")), static_cast<int>(TileOrder::German));
    SortBox->addItem(Text(QT_TRANSLATE_NOOP("BattleBrowser", "Most Russian")),
                     static_cast<int>(TileOrder::Russian));
    SortBox->addItem(Text(QT_TRANSLATE_NOOP("BattleBrowser", "Most neutral")),
                     static_cast<int>(TileOrder::Neutral));

    TileView = new QListView(this);
    TileView->setObjectName("TileView");
    TileView->setViewMode(QListView::IconMode);
    TileView->setMovement(QListView::Static);
    TileView->setResizeMode(QListView::Adjust);
    TileView->setUniformItemSizes(true);
    TileView->setLayoutMode(QListView::Batched);
    TileView->setBatchSize(500);
    TileView->setSpacing(2);
    TileView->setSelectionMode(QAbstractItemView::SingleSelection);
    TileView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TileView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    TileView->verticalScrollBar()->setSingleStep(24);
    TileView->setItemDelegate(&delegate_);
    TileView->setModel(&shown_);
    // Both widgets send their key presses through eventFilter, which lets the user type while in
    // the tiles and move through the tiles while in the filter box.
    TileView->installEventFilter(this);
    FilterBox->installEventFilter(this);

    ProgressLine = new QLabel(this);
    ProgressLine->setObjectName("ProgressLine");

    auto* top = new QHBoxLayout;
    top->addWidget(FolderButton);
    top->addWidget(FolderLabel, 1);
    top->addWidget(FilterBox, 1);
    top->addWidget(SortBox);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(TileView, 1);
    layout->addWidget(ProgressLine);

    const QSize tile = BattleTileDelegate::TileSize();
    resize(tile.width() * 4 + 60, tile.height() * 3 + 90);

    // Starting a single-shot timer that already runs begins its interval anew. A rescan therefore
    // comes 150 ms after the last change and a new order 30 ms after the last scroll step or
    // keystroke.
    rescan_.setSingleShot(true);
    rescan_.setInterval(150);
    order_.setSingleShot(true);
    order_.setInterval(30);
    connect(&rescan_, &QTimer::timeout, this, [this] { Rescan(); });
    connect(&order_, &QTimer::timeout, this, [this] { RequestOrder(); });
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { FolderChanged(); });
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { FolderChanged(); });
    connect(FolderButton, &QPushButton::clicked, this, [this] { ChooseFolder(); });
    // The filter is set first because UpdateProgress counts the rows it leaves. The tiles now in
    // sight may be others, so a new order follows.
    connect(FilterBox, &QLineEdit::textChanged, this, [this](const QString& text) {
        shown_.SetText(text);
        UpdateProgress();
        order_.start();
    });
    connect(SortBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int) {
        shown_.SetOrder(static_cast<TileOrder>(SortBox->currentData().toInt()));
        order_.start();
    });
    connect(TileView, &QListView::activated, this, [this](const QModelIndex&) { OpenCurrent(); });
    connect(TileView->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { order_.start(); });

    // The remembered folder goes before the install's. ShowFolder is called without remember, so
    // merely opening the window does not write the setting.
    const std::string remembered = RememberedFolder();
    ShowFolder(remembered.empty() ? setup_.battlesDir : remembered);
}

// The session must not call a window that is gone, and the worker is joined here while the members
// are still whole.
BattleBrowser::~BattleBrowser() {
    if (session_) session_->RemoveListener(*this);
    survey_.reset();
}

// Leaving the former session first means that only one is heard, and that following the same
// session twice does not register the window twice.
void BattleBrowser::Follow(EditorSession& session) {
    if (session_) session_->RemoveListener(*this);
    session_ = &session;
    session_->AddListener(*this);
}

void BattleBrowser::BattleLoaded() {
    if (session_) MarkOpened(session_->BattlePath);
}

// Can be called again at any time to change the folder. Ending the old survey waits for the battle
// in hand, and results it had already queued still reach Received afterwards.
void BattleBrowser::ShowFolder(const std::string& folder, bool remember) {
    survey_.reset();  // the old folder's work ends before the new one's begins
    // The trailing separator matters later: BattleSaved compares this text with the directory of a
    // saved file. An empty folder stays empty and means that there is nothing to list or watch.
    folder_ = folder.empty() ? folder : WithTrailingSeparator(folder);
    // Kept as the folder of a file in it.
    if (remember) Settings().SetFolderOf(veldra::RememberedFolder::Browser, folder_);
    FolderLabel->SetPath(folder_.empty()
                             ? Text(QT_TRANSLATE_NOOP(
                                   "BattleBrowser", "No battles folder: the game's install record was not found"))
                             : QDir::toNativeSeparators(QString::fromLocal8Bit(folder_)));
    const std::vector<std::string> paths = folder_.empty() ? std::vector<std::string>() : BattleFilesIn(folder_);
    total_ = paths.size();
    tiles_.SetBattles(paths);
    // Qt warns when it is given an empty list to remove, hence the tests. The old watches go
    // first, or changes in the former folder would still start rescans.
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    if (!folder_.empty()) watcher_.addPath(QString::fromLocal8Bit(folder_));
    WatchFiles();

    // Results come on the worker thread; they are handled here, in the
    // window's thread, and dropped once the window is gone.
    QPointer<BattleBrowser> self(this);
    // The new worker has an empty queue and sleeps until RequestOrder below gives it work. Only
    // the queued call touches the window's tiles, so they need no lock.
    survey_ = std::make_unique<BattleSurvey>(setup_.mapDir, setup_.cacheFolder, setup_.viewBackground,
                                             [self](SurveyResult result) {
                                                 QMetaObject::invokeMethod(
                                                     self,
                                                     [self, result = std::move(result)]() mutable {
                                                         if (self) self->Received(std::move(result));
                                                     },
                                                     Qt::QueuedConnection);
                                             });
    UpdateProgress();
    RequestOrder();
}

// Starts from the folder shown, or from the install's battles when none is. Cancelling gives an
// empty text and changes nothing; a folder picked here is the one kept for the next start.
void BattleBrowser::ChooseFolder() {
    const QString start = QString::fromLocal8Bit(folder_.empty() ? setup_.battlesDir : folder_);
    const QString picked =
        QFileDialog::getExistingDirectory(this, Text(QT_TRANSLATE_NOOP("BattleBrowser", "Battles folder")), start);
    if (picked.isEmpty()) return;
    ShowFolder(QDir(picked).absolutePath().toLocal8Bit().toStdString(), true);
}

// Builds the whole order anew each time, since Want replaces the former one. After closeEvent
// there is no survey, and late calls end at the first line.
void BattleBrowser::RequestOrder() {
    if (!survey_) return;
    std::vector<std::string> order;
    std::set<int> taken;  // source rows
    // Takes an index of the view and adds its path only if the tile still waits and its source row
    // was not taken before, so the passes below may overlap freely.
    const auto want = [&](const QModelIndex& shownIndex) {
        const int row = shown_.mapToSource(shownIndex).row();
        const BattleTile* tile = tiles_.Tile(row);
        if (tile && tile->waiting && taken.insert(row).second) order.push_back(tile->path);
    };
    // The tiles in sight, from the top left; then the rest as shown; then
    // those the filter hides, so that a changed filter finds them ready.
    const QRect sight = TileView->viewport()->rect();
    const QSize step = BattleTileDelegate::TileSize() / 2;
    // Probes the viewport every half tile, so that a tile wholly in sight is not stepped over. The
    // last y is held to the bottom edge: with a height of 100 and a step of 40 the probes are at
    // 1, 41, 81 and 99.
    for (int y = sight.top() + 1; y < sight.bottom() + step.height(); y += step.height())
        for (int x = sight.left() + 1; x < sight.right(); x += step.width()) {
            const QModelIndex at = TileView->indexAt(QPoint(x, std::min(y, sight.bottom())));
            if (at.isValid()) want(at);
        }
    // The remaining rows start at the tile in the top left corner and wrap round: from row 5 of 8
    // they run 5, 6, 7, then 0 to 4. With no tile under that point they start at 0.
    const QModelIndex first = TileView->indexAt(sight.topLeft() + QPoint(1, 1));
    const int from = first.isValid() ? first.row() : 0;
    const int shownRows = shown_.rowCount();
    for (int row = from; row < shownRows; ++row) want(shown_.index(row, 0));
    for (int row = 0; row < from; ++row) want(shown_.index(row, 0));
    // This pass goes through the source tiles, hidden ones included; the set holds source rows, so
    // those already ordered are left out.
    for (const BattleTile& tile : tiles_.Tiles()) {
        if (!tile.waiting) continue;
        const int row = tiles_.RowOf(tile.path);
        if (taken.insert(row).second) order.push_back(tile.path);
    }
    survey_->Want(std::move(order));
}

// Runs in the window's thread. The file's identity on disk now is compared with the one taken
// before the survey read it; a difference means that the result may show old contents.
void BattleBrowser::Received(SurveyResult result) {
    // Changed again while it was being read: read once more.
    const bool stale = IdentityOf(result.path) != result.identity;
    // Copied because the result is moved into the tile on the next line, while the path is still
    // needed to ask again.
    const std::string path = result.path;
    tiles_.Fill(std::move(result));
    if (stale && tiles_.AskAgain(path)) order_.start();
    UpdateProgress();
}

// With 10 tiles of which 3 wait, the line reads 7 of 10 done. The number shown is added only when
// the filter hides some tiles.
void BattleBrowser::UpdateProgress() {
    const std::size_t waiting = tiles_.WaitingCount();
    const std::size_t count = tiles_.Tiles().size();
    QString line = waiting > 0 ? Text(QT_TRANSLATE_NOOP("BattleBrowser", "Reading battles: %1 of %2 done"))
                                     .arg(count - waiting)
                                     .arg(count)
                               : Text(QT_TRANSLATE_NOOP("BattleBrowser", "Battles: %1")).arg(count);
    const int shown = shown_.rowCount();
    if (static_cast<std::size_t>(shown) != count)
        line += Text(QT_TRANSLATE_NOOP("BattleBrowser", ", shown: %1")).arg(shown);
    ProgressLine->setText(line);
}

// Replaces the watched files by the first kWatchedFiles tiles in the model's order. Empty lists
// are kept from Qt here as well.
void BattleBrowser::WatchFiles() {
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    QStringList files;
    for (const BattleTile& tile : tiles_.Tiles()) {
        if (files.size() >= kWatchedFiles) break;
        files.push_back(QString::fromLocal8Bit(tile.path));
    }
    if (!files.isEmpty()) watcher_.addPaths(files);
}

void BattleBrowser::FolderChanged() { rescan_.start(); }

// Merges the folder's present listing into the tiles, then asks again for those whose file has
// another identity. Waiting tiles are passed over, as they will be read anyway.
void BattleBrowser::Rescan() {
    if (folder_.empty()) return;
    const std::vector<std::string> added = tiles_.Merge(BattleFilesIn(folder_));
    // Files changed in place or replaced: their tiles are made again.
    for (const BattleTile& tile : tiles_.Tiles())
        if (!tile.waiting && IdentityOf(tile.path) != tile.result.identity) tiles_.AskAgain(tile.path);
    // Qt stops watching a file once it is removed or renamed, so a file replaced on disk must be
    // added again. At the full limit the watches are renewed only when battles were added.
    if (!added.empty() || watcher_.files().size() < kWatchedFiles) WatchFiles();
    UpdateProgress();
    RequestOrder();
}

// A path that AskAgain does not take is a reason to rescan only if it lies in the folder shown; a
// save elsewhere changes nothing here.
void BattleBrowser::BattleSaved(const std::string& path) {
    if (tiles_.AskAgain(path)) {
        UpdateProgress();
        RequestOrder();
    } else if (!folder_.empty() && fs::DirectoryOf(path) == folder_) {
        Rescan();  // saved under a new name in this folder
    }
}

void BattleBrowser::MarkOpened(const std::string& path) { tiles_.MarkOpened(path); }

// The mark goes to the path that open_ returns, not to the one asked for, so a Load that was
// refused or cancelled leaves the marks as they were.
void BattleBrowser::OpenCurrent() {
    const QModelIndex current = TileView->currentIndex();
    const BattleTile* tile = tiles_.Tile(shown_.mapToSource(current).row());
    if (!tile || !open_) return;
    const std::string path = tile->path;  // the tile may change while the Load runs
    if (const std::optional<std::string> loaded = open_(path)) MarkOpened(*loaded);
}

// A closed window may live on, so the timers are stopped too. Ending the survey waits for the
// battle in hand.
void BattleBrowser::closeEvent(QCloseEvent* event) {
    // The work ends with the window, not with the program.
    survey_.reset();
    rescan_.stop();
    order_.stop();
    event->accept();
}

void BattleBrowser::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Returning true means that the key has been dealt with here and the watched widget does not get
// it.
bool BattleBrowser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == TileView) {
        // Typing goes to the filter.
        const QString text = key->text();
        // Shortcuts stay with the view. Keys such as Return carry a text that cannot be printed
        // and stay there too, as does Backspace while the filter is empty.
        const bool command = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const bool typed = !command && !text.isEmpty() && text.at(0).isPrint();
        if (typed || (key->key() == Qt::Key_Backspace && !FilterBox->text().isEmpty())) {
            FilterBox->setFocus();
            FilterBox->end(false);
            // The event passes through this filter again, now for FilterBox, where a printable key
            // or Backspace falls to the default case and reaches the box itself.
            QCoreApplication::sendEvent(FilterBox, event);
            return true;
        }
    } else if (watched == FilterBox) {
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // Moving through the tiles from the filter box.
            if (!TileView->currentIndex().isValid() && shown_.rowCount() > 0)
                TileView->setCurrentIndex(shown_.index(0, 0));
            else
                QCoreApplication::sendEvent(TileView, event);
            // The next arrow keys go straight to the tiles; typing there leads back to the box.
            // With no current tile, the first such key only picks the first one.
            TileView->setFocus();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // After typing a filter, Enter opens the first tile shown unless another is current.
            if (!TileView->currentIndex().isValid() && shown_.rowCount() > 0)
                TileView->setCurrentIndex(shown_.index(0, 0));
            OpenCurrent();
            return true;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace veldra
