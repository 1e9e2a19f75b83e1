// The battles browser on the sample install, offscreen: its tiles and their
// texts, the thumbnails against the editor's own view, filter and sort, the
// keys, opening into the main window, refreshing, and its worker's end.
#include "EditorFixture.h"

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QTimer>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "catalog/BattleSummary.h"
#include "editor/browser/BattleBrowser.h"
#include "editor/browser/BattleThumbnail.h"

namespace veldra::testing {
namespace {

// How much slower the sanitizers' build runs, for the bounds on time.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSlowdown = 5;
#else
constexpr int kSlowdown = 1;
#endif

// Threads of this process named name, from the system's own list.
int ThreadsNamed(const std::string& name) {
    int count = 0;
    // If the list cannot be opened the count is 0, the same as for no such thread. A test that
    // expects 0 should therefore first see a count of 1, as the one on closing does.
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (const dirent* entry = readdir(tasks)) {
            if (entry->d_name[0] == '.') continue;
            const auto comm = ReadBytes(std::string("/proc/self/task/") + entry->d_name + "/comm");
            // The comm file ends with a newline, hence the one added to the name. Linux keeps at
            // most 15 characters of a thread's name, so a longer name would never match here.
            count += std::string(comm.begin(), comm.end()) == name + "\n";
        }
        closedir(tasks);
    }
    return count;
}

// Runs the browser on the sample install plus two files that cannot be shown in full: Broken,
// three bytes that are no battle, and Lost Battle, a copy of a good one that names a map the
// install does not have.
class BattleBrowserTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        WriteBytes(game.battlesDir + "Broken", {1, 2, 3});
        std::vector<std::uint8_t> gone = ReadBytes(Battle("Village Raid").path);
        const std::string name = "Gone";
        // Overwrites nine bytes of the name record that the battle's own map index selects. Four
        // take the letters of Gone and the other five become zero, so that no letters of the
        // longer name Hamlet are left behind it.
        for (std::size_t i = 0; i < 9; ++i)
            gone[sample::kMapNameOffset + sample::kMapNameRecord * gone[sample::kMapIndexOffset] + i] =
                i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0;
        WriteBytes(game.battlesDir + "Lost Battle", gone);
    }
    void TearDown() override {
        // Goes before the window it was opened from. Where the test has already closed the browser
        // the pointer is null and the delete does nothing.
        delete browser.data();
        EditorTest::TearDown();
    }

    // The browser from the main window's menu, on the install's battles folder.
    BattleBrowser& Open() {
        // A test that has started the window itself, perhaps with a battle loaded, keeps that
        // window.
        if (!window) Start();
        window->MenuBrowseBattles->trigger();
        browser = window->Browser();
        // Throws because the fatal assertions of GoogleTest need a function that returns void.
        if (!browser) throw std::runtime_error("no browser");
        return *browser;
    }

    // The browser closed and gone.
    void Close() {
        browser->close();
        // The closed browser is deleted by a deferred event, which processEvents would not deliver
        // here outside a running event loop. Sending it by hand makes the browser gone by the time
        // Close returns.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Until every tile has its result (or the time is up).
    bool Filled(int milliseconds = 20000) {
        // The worker's results arrive as events in this thread, so the wait has to keep the event
        // loop turning; a plain sleep would never see the count fall. The result is false when
        // time ran out with tiles still waiting, which is why callers assert it.
        QElapsedTimer clock;
        clock.start();
        while (browser->Tiles().WaitingCount() > 0 && clock.elapsed() < milliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return browser->Tiles().WaitingCount() == 0;
    }

    // Looks the tile up by its path each time, since rows can shift as files come and go.
    const BattleTile& TileOf(const std::string& path) {
        const int row = browser->Tiles().RowOf(path);
        if (row < 0) throw std::runtime_error("no tile for " + path);
        return *browser->Tiles().Tile(row);
    }

    // Reads the model after filter and sort, whose row numbers are not those of Tiles(). The two
    // must not be mixed.
    std::vector<std::string> ShownFiles() {
        std::vector<std::string> files;
        for (int row = 0; row < browser->Shown().rowCount(); ++row)
            files.push_back(browser->Shown().index(row, 0).data().toString().toStdString());
        return files;
    }

    void SelectShown(const QString& file) {
        for (int row = 0; row < browser->Shown().rowCount(); ++row)
            if (browser->Shown().index(row, 0).data().toString() == file)
                browser->TileView->setCurrentIndex(browser->Shown().index(row, 0));
    }

    // Turns null when the browser is destroyed, which the tests use as their proof that it is
    // gone.
    QPointer<BattleBrowser> browser;
};

TEST_F(BattleBrowserTest, EveryFileGetsATileWithItsSummaryOrItsReason) {
    Open();
    ASSERT_TRUE(Filled());
    // The two extra tiles are Broken and Lost Battle.
    EXPECT_EQ(browser->Tiles().Tiles().size(), game.battles.size() + 2);
    for (const sample::SampleBattle& battle : game.battles) {
        SCOPED_TRACE(battle.path);
        const BattleTile& tile = TileOf(battle.path);
        const BattleSummary& summary = tile.result.summary;
        ASSERT_TRUE(summary.Good()) << summary.reason;
        EXPECT_EQ(summary.mapName, battle.mapName);
        EXPECT_EQ(summary.columns, battle.columns);
        EXPECT_EQ(summary.rows, battle.rows);
        // Counted as show counts them: inside the extent, from the file's own bytes.
        const std::vector<std::uint8_t> cells = Cells(ReadBytes(battle.path));
        int german = 0, russian = 0, neutral = 0;
        for (int column = 0; column < battle.columns; ++column)
            for (int row = 0; row < battle.rows; ++row) {
                // Cells lie column by column with 25 to a column, whatever the battle's extent:
                // column 2, row 3 is at 2 * 25 + 3 = 53.
                const int value = cells[static_cast<std::size_t>(column * 25 + row)];
                german += value == 1;
                russian += value == 0;
                neutral += value == 2;
            }
        EXPECT_EQ(TileCountsText(tile).toStdString(), "German " + std::to_string(german) + ", Russian " +
                                                          std::to_string(russian) + ", neutral " +
                                                          std::to_string(neutral));
        EXPECT_EQ(TileExtentText(tile).toStdString(),
                  std::to_string(battle.columns) + " × " + std::to_string(battle.rows) + " cells");
        // Hover: the full path first.
        const QString tip = TileToolTip(tile);
        EXPECT_TRUE(tip.startsWith(QString::fromStdString(battle.path))) << tip.toStdString();
        EXPECT_EQ(tile.result.thumbnail.size(), ThumbnailSize(battle.columns, battle.rows));
    }
    const BattleSummary& lost = TileOf(game.battlesDir + "Lost Battle").result.summary;
    // The file itself could be read, so the fault lies with the map and not with the battle as it
    // does for Broken.
    EXPECT_EQ(lost.fault, SummaryFault::MapNotFound);
    EXPECT_EQ(lost.reason, "Cannot find the map Gone: there is no Gone.bgm in " + GameDirViaDrive() + "Maps/");
    const BattleTile& broken = TileOf(game.battlesDir + "Broken");
    EXPECT_EQ(broken.result.summary.fault, SummaryFault::Unreadable);
    EXPECT_NE(broken.result.summary.reason.find("The file is not a battle file of the expected size"),
              std::string::npos);
    EXPECT_TRUE(broken.result.thumbnail.isNull());
    EXPECT_TRUE(ui.messages.empty()) << "no message box per file";
    EXPECT_EQ(browser->ProgressLine->text().toStdString(), "Battles: " + std::to_string(game.battles.size() + 2));
    // Each map was converted once for all its battles.
    std::set<std::string> maps;
    // Night March and Steppe Assault share the map Steppe, so the four good battles need three
    // conversions.
    for (const sample::SampleBattle& battle : game.battles) maps.insert(battle.mapName);
    EXPECT_EQ(browser->Survey()->Conversions(), static_cast<int>(maps.size()));
}

TEST_F(BattleBrowserTest, AThumbnailIsTheEditorsViewShrunkAndTellsTheSidesApart) {
    const sample::SampleBattle& battle = Battle("Steppe Assault");
    StartLoaded(battle.path.substr(battle.path.rfind('/') + 1));
    // Grabbed with the battle loaded and before the browser opens, so the picture holds the map
    // with its markers and serves as the reference.
    const QImage view = Grab();
    Open();
    ASSERT_TRUE(Filled());
    const QImage thumbnail = TileOf(battle.path).result.thumbnail;
    // Rounds up, so a remainder at the edge gets a pixel of its own: a view 222 wide gives 225 / 4
    // = 56, the last pixel covering just 2 columns.
    ASSERT_EQ(thumbnail.size(), QSize((view.width() + 3) / 4, (view.height() + 3) / 4));
    // Each pixel the mean of its 4 x 4 block of the editor's view, worked out here.
    for (int ty = 0; ty < thumbnail.height(); ++ty)
        for (int tx = 0; tx < thumbnail.width(); ++tx) {
            // n counts the pixels really in the block, which are fewer than 16 at the right and
            // bottom edges. Adding n / 2 before dividing rounds to the nearest: a sum of 10 over 4
            // pixels gives 12 / 4 = 3.
            int sum[3] = {0, 0, 0}, n = 0;
            for (int y = ty * 4; y < std::min(view.height(), ty * 4 + 4); ++y)
                for (int x = tx * 4; x < std::min(view.width(), tx * 4 + 4); ++x, ++n) {
                    const QRgb p = view.pixel(x, y);
                    sum[0] += qRed(p), sum[1] += qGreen(p), sum[2] += qBlue(p);
                }
            const QRgb expected = qRgb((sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n);
            // The mask drops the alpha byte, so only the colour is compared.
            ASSERT_EQ(thumbnail.pixel(tx, ty) & 0xffffff, expected & 0xffffff) << tx << ", " << ty;
        }
    // At a marker's heart: a cross is grey to black, a star red.
    const auto heart = [&](int column, int row) {
        // Cells are 22 pixels apart in the editor's view, and the point 9 pixels in lies within
        // the marker. Column 2, row 1 is (53, 31) there and (13, 7) in the thumbnail.
        return thumbnail.pixel((column * 22 + 9) / 4, (row * 22 + 9) / 4);
    };
    int crossSeen = 0, starSeen = 0;
    for (int column = 0; column < battle.columns; ++column)
        for (int row = 0; row < battle.rows; ++row) {
            const std::string& entry = Entry(column, row);
            const QRgb p = heart(column, row);
            if (entry == "1") {
                ++crossSeen;
                // Grey has nearly equal channels, so the spread between the largest and the
                // smallest stays small whatever the brightness.
                EXPECT_LT(std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}), 40);
            } else if (entry == "0") {
                ++starSeen;
                EXPECT_GT(qRed(p) - qBlue(p), 120);
            }
        }
    // Without these two checks a battle with no marker of one kind would pass the loop untested.
    EXPECT_GT(crossSeen, 0);
    EXPECT_GT(starSeen, 0);
}

TEST_F(BattleBrowserTest, FilterByBattleOrMapAndSortByNameMapOrCount) {
    Open();
    ASSERT_TRUE(Filled());
    // The order before any choice in the sort box is by file name.
    EXPECT_EQ(ShownFiles(), (std::vector<std::string>{"Broken", "Lost Battle", "Night March", "River Crossing",
                                                      "Steppe Assault", "Village Raid"}));
    // Typed into the tiles, the text goes to the filter; a map name matches too.
    browser->TileView->setFocus();
    QTest::keyClicks(browser->TileView, "stEP");
    EXPECT_EQ(browser->FilterBox->text(), "stEP");
    // Steppe Assault matches by its own name and Night March by its map Steppe, in both cases
    // without regard to case.
    EXPECT_EQ(ShownFiles(), (std::vector<std::string>{"Night March", "Steppe Assault"}));
    EXPECT_NE(browser->ProgressLine->text().indexOf("shown: 2"), -1)
        << browser->ProgressLine->text().toStdString();
    browser->FilterBox->setText("kursk");
    EXPECT_EQ(ShownFiles(), (std::vector<std::string>{"River Crossing"}));
    browser->FilterBox->clear();

    // The entry is found by the order it stands for, so the test does not depend on its position
    // in the box.
    browser->SortBox->setCurrentIndex(browser->SortBox->findData(static_cast<int>(TileOrder::Map)));
    // The maps run Gone, Hamlet, Kursk2, Steppe, Steppe. The two Steppe battles come in name
    // order, and Broken, whose map is unknown, goes last.
    EXPECT_EQ(ShownFiles(), (std::vector<std::string>{"Lost Battle", "Village Raid", "River Crossing",
                                                      "Night March", "Steppe Assault", "Broken"}));
    browser->SortBox->setCurrentIndex(browser->SortBox->findData(static_cast<int>(TileOrder::Russian)));
    std::vector<int> counts;
    for (const std::string& file : ShownFiles()) {
        const BattleSummary& summary = TileOf(game.battlesDir + file).result.summary;
        // -1 lies below any real count, so a battle without counts has to sort even after one with
        // no Russian cells.
        counts.push_back(summary.Good() ? summary.counts.russian : -1);
    }
    // Read backwards the counts must not fall, which means that forwards they must not rise; equal
    // neighbours are allowed.
    EXPECT_TRUE(std::is_sorted(counts.rbegin(), counts.rend())) << "the most Russian cells first";
    EXPECT_EQ(counts.back(), -1) << "the battles without counts last";
}

TEST_F(BattleBrowserTest, EnterOpensInTheMainWindowAfterTheUnsavedQuestion) {
    StartLoaded();
    QTest::mouseClick(window->PaintBox, Qt::LeftButton, {}, CellCentre(10, 0));
    // The question comes up only for a changed battle, so the rest of the test rests on the click
    // having changed a cell.
    ASSERT_TRUE(window->Session.Modified());
    Open();
    ASSERT_TRUE(Filled());
    const std::string raid = Battle("Village Raid").path;
    SelectShown("Village Raid");
    browser->TileView->setFocus();
    // Answers are queued before the key press because the question is asked while the key is being
    // handled.
    ui.saveAnswers.push_back(SaveAnswer::Cancel);
    QTest::keyClick(browser->TileView, Qt::Key_Return);
    EXPECT_EQ(ui.events.back(), "ask:Steppe Assault");
    EXPECT_EQ(window->Session.MapName, "Steppe") << "Cancel keeps the battle";
    EXPECT_FALSE(TileOf(raid).opened);

    ui.saveAnswers.push_back(SaveAnswer::Discard);
    // Qt tells the Enter key of the number pad from the main Return key used above; both must open
    // the tile.
    QTest::keyClick(browser->TileView, Qt::Key_Enter);
    EXPECT_EQ(window->Session.MapName, "Hamlet");
    EXPECT_EQ(window->Session.BattlePath, raid);
    // Hamlet has 10 by 8 cells of 22 pixels plus 2 for the edge, so 222 by 178.
    EXPECT_EQ(window->PaintBox->size(), QSize(10 * 22 + 2, 8 * 22 + 2)) << "sized as Load sizes it";
    EXPECT_TRUE(browser->isVisible());
    EXPECT_TRUE(TileOf(raid).opened);

    // A double click opens too.
    SelectShown("River Crossing");
    const QRect tileBox = browser->TileView->visualRect(browser->TileView->currentIndex());
    QTest::mouseClick(browser->TileView->viewport(), Qt::LeftButton, {}, tileBox.center());
    QTest::mouseDClick(browser->TileView->viewport(), Qt::LeftButton, {}, tileBox.center());
    EXPECT_EQ(window->Session.MapName, "Kursk2");
    EXPECT_TRUE(TileOf(Battle("River Crossing").path).opened);

    // From the filter box: arrows move, Enter opens the current tile.
    browser->FilterBox->setFocus();
    browser->FilterBox->setText("night");
    // Clears the current tile, so that Return in the filter box has to settle on the one tile the
    // filter leaves.
    browser->TileView->setCurrentIndex(QModelIndex());
    QTest::keyClick(browser->FilterBox, Qt::Key_Return);
    EXPECT_EQ(window->Session.MapName, "Steppe");
    EXPECT_TRUE(TileOf(Battle("Night March").path).opened);
    EXPECT_FALSE(TileOf(raid).opened);
    EXPECT_TRUE(ui.messages.empty());

    QTest::keyClick(browser->TileView, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Null only if Escape both closed the browser and had it deleted.
    EXPECT_TRUE(browser.isNull());
    // Gone, it is no longer told of a Load.
    Load(raid);
    Load(Battle("Night March").path);
    EXPECT_EQ(window->Session.MapName, "Steppe");
    // Ctrl+B makes a fresh one, with the main window's battle marked.
    window->activateWindow();
    // A shortcut reaches only the active window, so Ctrl+B would be lost if it were sent before
    // activation is complete.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_B, Qt::ControlModifier);
    ASSERT_TRUE(window->Browser());
    // The menu command made a new object, so the pointer has to be set again before TileOf can use
    // it.
    browser = window->Browser();
    EXPECT_TRUE(browser->isVisible());
    EXPECT_TRUE(TileOf(Battle("Night March").path).opened);

    // Closing the main window closes the browser with it.
    ui.saveAnswers.push_back(SaveAnswer::Discard);
    EXPECT_TRUE(window->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(browser.isNull());
}

TEST_F(BattleBrowserTest, FilesAddedChangedAndRemovedOnDiskRefreshTheirTilesAlone) {
    Open();
    ASSERT_TRUE(Filled());
    const std::string raid = Battle("Village Raid").path;
    // A tile not touched keeps its very picture: no full reload.
    const qint64 untouched = TileOf(Battle("Night March").path).result.thumbnail.cacheKey();
    const int conversions = browser->Survey()->Conversions();

    // Another program writes: a new battle, a changed one, a removed one.
    std::vector<std::uint8_t> bytes = ReadBytes(raid);
    WriteBytes(game.battlesDir + "Raid Copy", bytes);
    // Turns all 10 * 8 cells German, which gives the count of 80 the wait below looks for.
    for (int column = 0; column < 10; ++column)
        for (int row = 0; row < 8; ++row) bytes[sample::kDeploymentOffset + column * 25 + row] = 1;
    WriteBytes(raid, bytes);
    // The changed file keeps its size, and a write this soon could leave the same time on a file
    // system with coarse time stamps. Two seconds more make the change plain to see.
    stdfs::last_write_time(raid, stdfs::last_write_time(raid) + std::chrono::seconds(2));
    stdfs::remove(game.battlesDir + "Broken");
    QElapsedTimer clock;
    clock.start();
    // A waiting count of zero is not enough: it also holds before the change on disk has been
    // noticed. The loop therefore waits for the new tile and the new count too, and after ten
    // seconds leaves the verdict to the checks below.
    while ((browser->Tiles().RowOf(game.battlesDir + "Raid Copy") < 0 || browser->Tiles().WaitingCount() > 0 ||
            TileOf(raid).result.summary.counts.german != 80) &&
           clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(TileOf(raid).result.summary.counts.german, 80);
    EXPECT_EQ(TileOf(game.battlesDir + "Raid Copy").result.summary.mapName, "Hamlet");
    EXPECT_EQ(browser->Tiles().RowOf(game.battlesDir + "Broken"), -1);
    EXPECT_EQ(TileOf(Battle("Night March").path).result.thumbnail.cacheKey(), untouched) << "no full reload";
    EXPECT_FALSE(TileOf(Battle("Night March").path).waiting);
    EXPECT_EQ(browser->Survey()->Conversions(), conversions) << "the maps' pictures came from the cache";

    // A Save in the main window: the browser is told, and the tile is made again.
    Load(raid);
    ASSERT_EQ(window->Session.MapName, "Hamlet");
    QTest::mouseClick(window->PaintBox, Qt::LeftButton, {}, CellCentre(0, 0));  // German already: no change
    window->SetSide(kRussian);
    QTest::mouseClick(window->PaintBox, Qt::LeftButton, {}, CellCentre(0, 0));
    ui.fileAnswers.push_back(raid);
    window->MenuSaveBMClick();
    // Checked before any event is processed, so the Save must have told the browser directly. The
    // tile keeps its opened mark while it waits for its new result.
    EXPECT_TRUE(TileOf(raid).waiting);
    EXPECT_TRUE(TileOf(raid).opened);
    ASSERT_TRUE(Filled());
    // One of the 80 German cells was turned Russian, which leaves 79 and 1.
    EXPECT_EQ(TileOf(raid).result.summary.counts.german, 79);
    EXPECT_EQ(TileOf(raid).result.summary.counts.russian, 1);
}

TEST_F(BattleBrowserTest, APickedFolderIsRememberedForTheNextOpening) {
    Open();
    const std::string picked = root.file("campaign");
    stdfs::create_directories(picked);
    WriteBytes(picked + "/Opening", ReadBytes(Battle("Village Raid").path));
    browser->ShowFolder(picked, true);
    ASSERT_TRUE(Filled());
    EXPECT_EQ(ShownFiles(), std::vector<std::string>{"Opening"});
    Close();
    Open();
    // The folder is given without a closing slash and reported with one.
    EXPECT_EQ(browser->Folder(), picked + "/");
    Close();
    // A remembered folder that is gone: the install's battles again.
    stdfs::remove_all(picked);
    Open();
    // The missing folder must neither be shown empty nor stop the browser from opening.
    EXPECT_EQ(browser->Folder(), game.battlesDir);
}

TEST_F(BattleBrowserTest, ASecondOpeningTakesEveryTileFromTheCache) {
    Open();
    ASSERT_TRUE(Filled());
    Close();
    EXPECT_TRUE(browser.isNull());
    // Without the converter, every picture must come from the cache.
    stdfs::remove(program + "/Exe/kv2tga");
    Open();
    ASSERT_TRUE(Filled());
    for (const sample::SampleBattle& battle : game.battles) {
        EXPECT_TRUE(TileOf(battle.path).result.fromCache) << battle.path;
        EXPECT_FALSE(TileOf(battle.path).result.thumbnail.isNull());
    }
    // The survey of the second browser starts counting at zero, so the conversions of the first
    // opening do not show here.
    EXPECT_EQ(browser->Survey()->Conversions(), 0);
}

TEST_F(BattleBrowserTest, ClosingMidWorkEndsTheWorkerAtOnceAndLeavesNothingBehind) {
    // Enough battles on enough maps that the survey is still busy when closed.
    const std::vector<std::uint8_t> raid = ReadBytes(Battle("Steppe Assault").path);
    for (int i = 0; i < 400; ++i) WriteBytes(game.battlesDir + "Copy " + std::to_string(i), raid);
    Start();
    Open();
    EXPECT_EQ(ThreadsNamed(BattleSurvey::kWorkerName), 1);
    QElapsedTimer clock;
    clock.start();
    // Runs until at least five tiles have their result, so the worker is known to be in the middle
    // of its work. The 5 is added on the left because a subtraction of unsigned counts could wrap
    // round.
    while (browser->Tiles().WaitingCount() + 5 > browser->Tiles().Tiles().size() && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_GT(browser->Tiles().WaitingCount(), 0u) << "the survey was done before it could be closed";
    // Started again so that the bound covers the closing alone and not the wait before it.
    clock.restart();
    Close();
    EXPECT_LT(clock.elapsed(), 500 * kSlowdown);
    EXPECT_TRUE(browser.isNull());
    // Together with the count of 1 above, this shows that the thread has ended by the time the
    // window is gone.
    EXPECT_EQ(ThreadsNamed(BattleSurvey::kWorkerName), 0);
    int status = 0;
    // With WNOHANG, waitpid gives 0 while a child still runs and a process id for one that has
    // ended but was not collected. It gives -1 when there is no child at all, so a converter left
    // over in either state fails the test.
    EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1) << "no child process left";
    // Whatever the worker had posted is dropped with the window.
    QCoreApplication::processEvents();
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(BattleBrowserTest, TenThousandFilesMostlyNoBattlesEachGetTheirReasonAndTheWindowStaysResponsive) {
    const std::string folder = root.file("heap");
    stdfs::create_directories(folder);
    const std::vector<std::uint8_t> raid = ReadBytes(Battle("Village Raid").path);
    for (int i = 0; i < 10000; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "file%05d", i);
        // Every hundredth file is a real battle, which makes 100 good ones and leaves 9900 that
        // must each carry a reason.
        if (i % 100 == 0)
            WriteBytes(folder + "/" + name, raid);
        else
            WriteText(folder + "/" + name, "not a battle " + std::to_string(i));
    }
    // A named pipe would hold a reader forever: it is no file to show.
    ASSERT_EQ(mkfifo((folder + "/file10000").c_str(), 0600), 0);
    Start();
    QElapsedTimer clock;
    clock.start();
    Open();
    // Open starts on the install's own battles; this call replaces them with the large folder.
    browser->ShowFolder(folder);
    QCoreApplication::processEvents();
    const qint64 opened = clock.elapsed();
    EXPECT_LT(opened, 1000 * kSlowdown) << "the window appears before the files are read";

    // The event loop keeps turning: the longest gap between two timer ticks.
    qint64 longest = 0, last = clock.elapsed();
    QTimer tick;
    // The timer fires in the window's thread, so whatever keeps that thread busy delays the next
    // tick and shows up as a longer gap. The normal spacing of 10 ms is part of each gap.
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    tick.start(10);
    // Filled turns the event loop that the ticks depend on, and gets a longer limit for the many
    // files.
    ASSERT_TRUE(Filled(60000));
    tick.stop();
    EXPECT_LT(longest, 250 * kSlowdown) << "the window stopped answering";
    std::size_t reasons = 0;
    for (const BattleTile& tile : browser->Tiles().Tiles()) {
        if (tile.result.summary.Good()) continue;
        ++reasons;
        EXPECT_NE(tile.result.summary.reason.find("not a battle file"), std::string::npos) << tile.path;
    }
    EXPECT_EQ(reasons, 9900u);
    EXPECT_EQ(browser->Tiles().Tiles().size(), 10000u) << "every file but the pipe";
}

}  // namespace
}  // namespace veldra::testing
