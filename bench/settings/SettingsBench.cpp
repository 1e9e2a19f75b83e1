// The window thread's stall on a side change: the real window with its kept
// settings in a file on disk, the side buttons clicked in turn as a user
// clicks them, each click timed with the rest of its pass of the event loop
// (where a write the toolkit posts for later would run), then a quiet
// PAUSE_MS with every further pass timed too. Printed: the median and the
// longest stall per click, and how many times the file was written; then
// the same with the settings written on the window's thread at each click
// (as the editor did before its settings got a writer of their own).
// Usage: settings_bench [CLICKS] [FOLDER] [PAUSE_MS]; FOLDER holds the
// settings file (default: the system's temporary folder), best on the disk
// that holds the user's home.
#include <QApplication>
#include <QElapsedTimer>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "FakeUi.h"
#include "editor/Application.h"
#include "editor/kept/KeptSettings.h"
#include "editor/kept/Settings.h"
#include "editor/kept/SettingsStore.h"
#include "editor/window/MapEdit_.h"
#include "platform/FileSystem.h"

namespace {

namespace stdfs = std::filesystem;
using namespace veldra;

// Every pass of the event loop for ms milliseconds; the longest, in ms.
double LongestPassFor(int ms) {
    QElapsedTimer quiet, pass;
    double longest = 0;
    quiet.start();
    while (quiet.elapsed() < ms) {
        pass.start();
        QCoreApplication::processEvents();
        longest = std::max(longest, pass.nsecsElapsed() / 1e6);
        usleep(500);
    }
    return longest;
}

struct Run {
    std::vector<double> stalls;  // ms, per click
    int writes = 0;
};

Run Clicks(TfrmMapEdit& window, Settings& settings, const QString& file, int clicks, int pauseMs,
           bool syncEachClick) {
    Run run;
    const auto store = SettingsStore::Of(file);
    const int writesBefore = store->Writes();
    QToolButton* sides[] = {window.ToolButton2, window.ToolButton3, window.ToolButton1};
    for (int i = 0; i < clicks; ++i) {
        QElapsedTimer timer;
        timer.start();
        sides[i % 3]->click();
        if (syncEachClick) settings.Sync();
        QCoreApplication::processEvents();
        const double stall = timer.nsecsElapsed() / 1e6;
        run.stalls.push_back(std::max(stall, LongestPassFor(pauseMs)));
    }
    settings.Sync();
    run.writes = store->Writes() - writesBefore;
    return run;
}

void Print(const char* name, Run run) {
    std::sort(run.stalls.begin(), run.stalls.end());
    std::printf("%-28s median %7.3f ms   longest %7.3f ms   %zu clicks, %d writes\n", name,
                run.stalls[run.stalls.size() / 2], run.stalls.back(), run.stalls.size(), run.writes);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    const int clicks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    const stdfs::path base = argc > 2 ? stdfs::path(argv[2]) : stdfs::temp_directory_path();
    const int pauseMs = argc > 3 ? std::max(0, std::atoi(argv[3])) : 20;
    const stdfs::path root = base / ("veldra-settings-bench-" + std::to_string(getpid()));
    const std::string program = (root / "Veldra").string();
    stdfs::create_directories(program + "/Exe");
    stdfs::create_directories(program + "/Temp");
    fs::OverrideProgramDirectory(program);
    const QString file = QString::fromStdString((root / "config" / "Veldra.conf").string());
    Settings::SetDefaultFile(file);
    {
        testing::FakeUi ui;
        TfrmMapEdit window(ui);
        Settings settings;
        const KeptSettings kept(window, settings);
        window.show();
        while (!window.windowHandle() || !window.windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        Print("side change", Clicks(window, settings, file, clicks, pauseMs, false));
        Print("written at each click", Clicks(window, settings, file, clicks, pauseMs, true));
    }
    Settings::SetDefaultFile(QString());
    fs::OverrideProgramDirectory("");
    std::error_code ec;
    stdfs::remove_all(root, ec);
    return 0;
}
