// The editor's costs, offscreen:
//   DragStep        one pointer movement with the left button held, over one
//                   cell: the handler, and the handler with the repaint of
//                   the square it changed;
//   FullRepaint     the whole view of a 25 x 25 map with 625 markers, canvas
//                   rebuilt and copied to the widget;
//   LoadCommand     the whole Load command after its dialog, for the sample
//                   25 x 25 battle, with the real converter;
//   Kv2TgaBare      the converter alone on the same overview, started and
//                   waited for the same way.
// The Load's own cost is LoadCommand - Kv2TgaBare.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWindow>
#include <QMouseEvent>
#include <filesystem>
#include <memory>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

#include "FakeUi.h"
#include "SampleGame.h"
#include "editor/Application.h"
#include "editor/MapEdit_.h"
#include "platform/FileSystem.h"

extern char** environ;

namespace {

namespace stdfs = std::filesystem;
using namespace veldra;

struct Setup {
    stdfs::path root;
    std::string program;
    sample::SampleInstall game;
    testing::FakeUi ui;
    std::unique_ptr<TfrmMapEdit> window;
    std::string battle;  // the 25 x 25 battle
};
Setup* g = nullptr;

void Move(QWidget* target, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}

void LoadBattle() {
    g->ui.fileAnswers.push_back(g->battle);
    g->window->MenuLoadBMClick();
}

void DragStep(benchmark::State& state, bool repaint) {
    LoadBattle();
    TfrmMapEdit& w = *g->window;
    w.PaintBox->repaint();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(70, 70), w.PaintBox->mapToGlobal(QPointF(70, 70)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.PaintBox, &press);
    w.ToolButton2->click();  // Russian over German cells and back
    int i = 0;
    const QRect square(3 * 22 + 5, 3 * 22 + 5, 11, 11);
    for (auto _ : state) {
        Move(w.PaintBox, QPoint(3 * 22 + 4 + (i++ & 7), 3 * 22 + 9));
        if (repaint) w.PaintBox->repaint(square);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(70, 70), w.PaintBox->mapToGlobal(QPointF(70, 70)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.PaintBox, &release);
}

void BM_DragStepHandler(benchmark::State& state) { DragStep(state, false); }
void BM_DragStepWithRepaint(benchmark::State& state) { DragStep(state, true); }

void BM_FullRepaint625Markers(benchmark::State& state) {
    LoadBattle();
    TfrmMapEdit& w = *g->window;
    for (int i = 0; i < 625; ++i) w.Session.DeployCells[static_cast<std::size_t>(i)] = i % 2 ? "1" : "0";
    for (auto _ : state) {
        w.PaintBox->Invalidate();
        w.PaintBox->repaint();
    }
    if (w.PaintBox->NeedsRedraw()) state.SkipWithError("the view was not painted");
}

void BM_LoadCommand(benchmark::State& state) {
    for (auto _ : state) LoadBattle();
    if (!g->ui.messages.empty()) state.SkipWithError(g->ui.messages.front().c_str());
}

void BM_Kv2TgaBare(benchmark::State& state) {
    const std::string ovm = g->game.mapsDir + "Steppe.ovm";
    const std::string out = g->program + "/Temp/bare.tga";
    for (auto _ : state) {
        const char* argv[] = {VELDRA_KV2TGA, ovm.c_str(), out.c_str(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        if (posix_spawn(&pid, VELDRA_KV2TGA, &actions, nullptr, const_cast<char**>(argv), environ) != 0) {
            state.SkipWithError("cannot start kv2tga");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        posix_spawn_file_actions_destroy(&actions);
        stdfs::remove(out);
    }
}

BENCHMARK(BM_DragStepHandler)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragStepWithRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRepaint625Markers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadCommand)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Kv2TgaBare)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);

    Setup setup;
    g = &setup;
    setup.root = stdfs::temp_directory_path() / ("veldra-bench-" + std::to_string(getpid()));
    setup.program = (setup.root / "Veldra").string();
    stdfs::create_directories(setup.program + "/Exe");
    stdfs::create_directories(setup.program + "/Temp");
    stdfs::create_symlink(VELDRA_KV2TGA, setup.program + "/Exe/kv2tga");
    fs::OverrideProgramDirectory(setup.program);
    setup.game = sample::WriteSampleInstall((setup.root / "game").string());
    qputenv("WINEPREFIX", QByteArray::fromStdString(setup.game.prefix));
    for (const auto& battle : setup.game.battles)
        if (battle.columns == 25 && battle.rows == 25) setup.battle = battle.path;
    SetErrorReportUi(&setup.ui);
    setup.window = std::make_unique<TfrmMapEdit>(setup.ui);
    setup.window->show();
    // Painting happens only once the window is exposed.
    while (!setup.window->windowHandle() || !setup.window->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    benchmark::RunSpecifiedBenchmarks();

    setup.window.reset();
    SetErrorReportUi(nullptr);
    fs::OverrideProgramDirectory("");
    std::error_code ec;
    stdfs::remove_all(setup.root, ec);
    return 0;
}
