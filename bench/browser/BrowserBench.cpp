// The battles browser, offscreen, on folders of battles made here (each
// battle a 25 x 25 map of its own deployment, the maps 500 x 500 overviews):
//   appear     the window built, shown and drawn once with 200 waiting tiles;
//   cold       100 battles on 10 maps, every tile filled, the cache empty
//              (each map converted once);
//   warm       the same again, every tile from the cache;
//   memory     500 battles on 10 maps filled: the process's peak resident
//              memory;
//   scroll     a full screen of filled tiles (1280 x 800) scrolled a step
//              and drawn, per frame.
// Medians of RUNS runs (default 5), with the range. Usage: browser_bench [RUNS]
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "SampleGame.h"
#include "TempDir.h"
#include "editor/Application.h"
#include "editor/browser/BattleBrowser.h"
#include "platform/FileSystem.h"

namespace {

namespace stdfs = std::filesystem;
using namespace veldra;

// Print needs at least one value, as it reads the first and the last of the list.
struct Figures {
    std::vector<double> values;
    void Add(double value) { values.push_back(value); }
    double Median() {
        // Sorts the list itself, so the order of the runs is lost. An even number of values gives
        // the upper of the middle two: of 4 values, index 2, the third smallest.
        std::sort(values.begin(), values.end());
        return values.empty() ? 0 : values[values.size() / 2];
    }
    void Print(const char* name, const char* unit) {
        // Median goes first because it leaves the values sorted; only then are front and back the
        // least and the greatest.
        const double median = Median();
        std::printf("%-8s median %8.1f %s   (%.1f to %.1f, %zu runs)\n", name, median, unit, values.front(),
                    values.back(), values.size());
    }
};

// The field is named with its colon, as in "VmRSS:", and must begin the line. stod skips the
// blanks after it and stops at the unit, so 51200 kB gives 50.0. A field that is not found gives
// 0.
double MiBOf(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::string(field).size())) / 1024.0;
    return 0;
}

// Battles made from a sample battle, each on one of maps "Map00".., each
// with cells of its own.
void WriteBattles(const sample::SampleInstall& game, const std::string& folder, int battles, int maps) {
    stdfs::create_directories(folder);
    for (int m = 0; m < maps; ++m) {
        char name[16];
        std::snprintf(name, sizeof name, "Map%02d", m);
        const std::string base = game.mapsDir + name;
        // The unnamed stream closes as the statement ends, so the file is complete on disk before
        // the next one is written.
        std::ofstream(base + ".bgm") << "";
        std::ofstream(base + ".txt") << "map\nsize\n75\n75\n";
        sample::OverviewStyle style;
        // The seed depends on the map's number alone, so a later call for another folder writes
        // the same ten maps again with the same seeds.
        style.seed = static_cast<std::uint32_t>(m + 1);
        const std::vector<std::uint8_t> overview = sample::DrawOverview(500, 500, style);
        std::ofstream(base + ".ovm", std::ios::binary)
            .write(reinterpret_cast<const char*>(overview.data()), static_cast<std::streamsize>(overview.size()));
    }
    std::ifstream in(game.battles.front().path, std::ios::binary);
    const std::vector<char> source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A fixed start makes the cells the same in each bench run. It is set once per call and not
    // per battle, so the sequence runs on from one battle into the next.
    std::uint32_t state = 12345;
    for (int b = 0; b < battles; ++b) {
        std::vector<char> bytes = source;
        char map[16];
        // Battles take the maps in turn: with 10 maps, battle 23 is on Map03.
        std::snprintf(map, sizeof map, "Map%02d", b % maps);
        bytes[sample::kMapIndexOffset] = 0;
        // All nine bytes are written, zeros after the five letters, so nothing of a longer name in
        // the source battle stays behind. Five letters hold map numbers up to 99.
        for (int i = 0; i < 9; ++i) bytes[sample::kMapNameOffset + i] = i < 5 ? map[i] : 0;
        for (int k = 0; k < 625; ++k) {
            state = state * 1103515245u + 12345u;
            // The upper bits are used because the low bits of such a generator repeat after a few
            // steps. The first state is 3554416254, which shifted is 54236, and its remainder by 3
            // makes the first cell 2.
            bytes[sample::kDeploymentOffset + k] = static_cast<char>((state >> 16) % 3);
        }
        char file[32];
        std::snprintf(file, sizeof file, "Battle %03d", b);
        std::ofstream(folder + "/" + file, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
}

BrowserSetup Setup(const sample::SampleInstall& game, const std::string& cache) {
    BrowserSetup setup = InstallSetup(QColor(160, 160, 160));
    setup.mapDir = game.mapsDir;
    setup.cacheFolder = cache;
    return setup;
}

// Milliseconds until every tile is filled.
double FillTime(const BrowserSetup& setup, const std::string& folder, QSize size = QSize(1000, 700)) {
    QElapsedTimer clock;
    clock.start();
    BattleBrowser browser(setup, nullptr);
    browser.resize(size);
    browser.ShowFolder(folder);
    browser.show();
    while (browser.Tiles().WaitingCount() > 0) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    // Text that is no number, 0 and negative numbers all give one run, so the figures have a value
    // to print.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    // Must be set before the application object is built, since Qt chooses its platform plugin
    // then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    testing::TempDir root;
    const std::string program = root.file("Veldra");
    stdfs::create_directories(program + "/Exe");
    stdfs::create_directories(program + "/Temp");
    stdfs::create_symlink(VELDRA_KV2TGA, program + "/Exe/kv2tga");
    fs::OverrideProgramDirectory(program);
    const sample::SampleInstall game = sample::WriteSampleInstall(root.file("game"));
    const std::string cache = program + "/Temp/Pictures";
    const std::string two = root.file("two hundred"), hundred = root.file("hundred"),
                      many = root.file("five hundred");
    // All the folders are written before the first measurement, since each call also rewrites the
    // map files that the battles share.
    WriteBattles(game, two, 200, 10);
    WriteBattles(game, hundred, 100, 10);
    WriteBattles(game, many, 500, 10);
    const BrowserSetup setup = Setup(game, cache);

    Figures appear, cold, warm, frame;
    for (int run = 0; run < runs; ++run) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        QElapsedTimer clock;
        clock.start();
        {
            // The block destroys this browser before its cache folder is deleted below.
            BattleBrowser browser(setup, nullptr);
            browser.ShowFolder(two);
            browser.show();
            // repaint draws at once, where update would wait for the event loop.
            browser.repaint();  // drawn once, with its placeholders
            appear.Add(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        }
        // Anything the window above left in the cache would shorten the cold figure. A folder that
        // does not exist is no error here.
        stdfs::remove_all(cache);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        cold.Add(FillTime(setup, hundred));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // Relies on the cold fill just before it having left its pictures in the cache, so nothing
        // may clear the folder between the two.
        warm.Add(FillTime(setup, hundred));
    }
    // The targets are only printed; missing one does not change the exit status.
    appear.Print("appear", "ms (200 battles, target <= 100)");
    cold.Print("cold", "ms (100 battles on 10 maps, target <= 2000)");
    warm.Print("warm", "ms (the same, target <= 200)");

    // 500 battles, the cache empty, then scrolling through them filled.
    stdfs::remove_all(cache);
    const double before = MiBOf("VmRSS:");
    {
        BattleBrowser browser(setup, nullptr);
        browser.resize(1280, 800);
        browser.ShowFolder(many);
        browser.show();
        while (browser.Tiles().WaitingCount() > 0) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Read before the scrolling, so that its drawing is not counted. VmHWM is the peak of the
        // process's whole life, the rounds above included.
        std::printf(
            "memory   peak %.1f MiB, now %.1f MiB, before the browser %.1f MiB (500 battles, target <= 150)\n",
            MiBOf("VmHWM:"), MiBOf("VmRSS:"), before);
        QScrollBar* bar = browser.TileView->verticalScrollBar();
        for (int run = 0; run < runs; ++run) {
            bar->setValue(0);
            // At most 60 steps of 40, or 2400 in all, and fewer if the bar reaches its end first.
            for (int step = 0; step < 60 && bar->value() < bar->maximum(); ++step) {
                QElapsedTimer clock;
                clock.start();
                bar->setValue(bar->value() + 40);
                // Draws the whole viewport within the timed step, not just the strip that the
                // scroll uncovered.
                browser.TileView->viewport()->repaint();
                frame.Add(static_cast<double>(clock.nsecsElapsed()) / 1e6);
            }
        }
        const int across = browser.TileView->viewport()->width() / BattleTileDelegate::TileSize().width();
        std::printf("scroll   %d tiles across in a %d x %d view\n", across, browser.TileView->viewport()->width(),
                    browser.TileView->viewport()->height());
    }
    // Each scroll step is a value of its own, so the count printed as runs is that of the steps:
    // up to 300 for 5 runs.
    frame.Print("frame", "ms per scroll step drawn (target <= 33, 30 frames a second)");
    fs::OverrideProgramDirectory("");
    return 0;
}
