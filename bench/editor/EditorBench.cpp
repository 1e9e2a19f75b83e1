// The editor's costs, offscreen:
//   DragStep        one pointer movement with the left button held, over one
//                   cell: the handler, and the handler with the repaint of
//                   the square it changed;
//   FullRepaint     the whole view of a 25 x 25 map with 625 markers, canvas
//                   rebuilt and copied to the widget;
//   Undo/RedoFill   undo and redo of a Fill of 625 cells, with the view's
//                   repaint request;
//   PointerMove     a pointer movement into another cell, the status bar's
//                   texts brought up to date and repainted as the event
//                   loop's pass ends;
//   LoadCommand     the whole Load command after its dialog, for the sample
//                   25 x 25 battle, with the real converter;
//   Kv2TgaBare      the converter alone on the same overview, started and
//                   waited for the same way;
//   LoadAfterIdle   the same Load, each after an idle pause, as the user
//                   meets it, with the process's resident memory before it
//                   (rss_MiB) and its peak during it (peak_MiB);
//   Kv2Tga4096AfterIdle, Load4096AfterIdle
//                   the bare converter and the Load with the map's overview
//                   4096 x 4096 pixels;
//   FastDragStep    one pointer movement of the brush across the whole map
//                   (25 cells in one event) and the rest of the event loop's
//                   pass: the changed cells repainted, the status bar
//                   brought up to date and repainted; FastDragStepBrush5 the
//                   same with the 5 x 5 brush (125 cells);
//   RectangleStep   one movement of the rectangle tool, its outline moved
//                   and the area of the old and new outline repainted;
//   FullRepaintZoom3  the view at zoom 3 drawn afresh and shown, as far as
//                   the window shows it, and ScaleWholeView3 the whole view
//                   scaled for it (1656 x 1656 pixels).
// The Load's own cost is LoadCommand - Kv2TgaBare. With VELDRA_BENCH_PREFIX
// naming a real Wine prefix whose install record points at C:\Games\Kv3
// (bench/make-prefix.sh), the sample game is put there and read from there.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWindow>
#include <QMouseEvent>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

#include "FakeUi.h"
#include "SampleGame.h"
#include "editor/Application.h"
#include "editor/Languages.h"
#include "editor/QtUi.h"
#include "editor/window/MapEdit_.h"
#include "view/ViewPainter.h"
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
    QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}

// The rest of the event loop's pass after an event: the status bar's texts
// brought up to date and the repaints asked for done, as the user sees them.
void PassEnds() { QCoreApplication::sendPostedEvents(); }

void LoadBattle() {
    g->ui.saveAnswers = {SaveAnswer::Discard};  // an earlier benchmark's edits go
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
    w.Session.AnnounceCells({}, true);  // written behind the document's back
    for (auto _ : state) {
        w.PaintBox->Invalidate();
        w.PaintBox->repaint();
    }
    if (w.PaintBox->NeedsRedraw()) state.SkipWithError("the view was not painted");
}

// Undo or redo of a Fill that changed all 625 cells, the view's repaint
// request included (the repaint itself is FullRepaint625Markers).
void UndoRedoFill(benchmark::State& state, bool undo) {
    LoadBattle();
    TfrmMapEdit& w = *g->window;
    for (QToolButton* side : {w.ToolButton1, w.ToolButton2}) {  // all German, then all Russian
        side->click();
        g->ui.confirmAnswers = {true};
        w.ButtonFillClick();
    }
    if (w.Session.History.NextUndo()->edits.size() != 625) state.SkipWithError("not a 625-cell Fill");
    if (!undo) w.MenuUndoClick();
    for (auto _ : state) {
        undo ? w.MenuUndoClick() : w.MenuRedoClick();
        state.PauseTiming();
        undo ? w.MenuRedoClick() : w.MenuUndoClick();
        state.ResumeTiming();
    }
}

void BM_UndoFill625Cells(benchmark::State& state) { UndoRedoFill(state, true); }
void BM_RedoFill625Cells(benchmark::State& state) { UndoRedoFill(state, false); }

// A pointer movement without a button into another cell: the status bar's
// cell text changes at each one.
void BM_PointerMoveStatus(benchmark::State& state) {
    LoadBattle();
    TfrmMapEdit& w = *g->window;
    int i = 0;
    for (auto _ : state) {
        const QPoint at((i++ % 25) * 22 + 11, 11);
        QMouseEvent move(QEvent::MouseMove, QPointF(at), w.PaintBox->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w.PaintBox, &move);
        PassEnds();
    }
    if (w.Status->Cell->text().isEmpty()) state.SkipWithError("no cell shown");
}

void Press(QWidget* target, QPoint at, Qt::MouseButton button, QEvent::Type type) {
    QMouseEvent event(type, at, target->mapToGlobal(at), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void FastDragStep(benchmark::State& state, int brushSize) {
    LoadBattle();
    TfrmMapEdit& w = *g->window;
    w.SetTool("brush");
    w.Session.SetBrushSize(brushSize);
    w.PaintBox->repaint();
    const int y = 12 * 22 + 9;
    Press(w.PaintBox, QPoint(3, y), Qt::LeftButton, QEvent::MouseButtonPress);
    Move(w.PaintBox, QPoint(4, y));
    int i = 0;
    for (auto _ : state) {
        // Across and back, the side swapped each time, so that every cell changes.
        w.Session.CurrentSide = i & 1 ? kGerman : kRussian;
        Move(w.PaintBox, QPoint(i++ & 1 ? 4 : 25 * 22 - 4, y));
        PassEnds();
    }
    Press(w.PaintBox, QPoint(4, y), Qt::LeftButton, QEvent::MouseButtonRelease);
    w.Session.SetBrushSize(1);
}

void BM_FastDragStep(benchmark::State& state) { FastDragStep(state, 1); }
void BM_FastDragStepBrush5(benchmark::State& state) { FastDragStep(state, 5); }

void BM_RectangleStep(benchmark::State& state) {
    LoadBattle();
    TfrmMapEdit& w = *g->window;
    w.SetTool("rectangle");
    w.PaintBox->repaint();
    Press(w.PaintBox, QPoint(2 * 22 + 5, 2 * 22 + 5), Qt::LeftButton, QEvent::MouseButtonPress);
    int i = 0;
    for (auto _ : state) {
        const QRect before = w.PaintBox->PreviewBounds();
        const int cell = 10 + (i++ % 5);
        Move(w.PaintBox, QPoint(cell * 22 + 5, (cell + 2) * 22 + 5));
        w.PaintBox->repaint(before | w.PaintBox->PreviewBounds());
    }
    if (w.PaintBox->PreviewBounds().isNull()) state.SkipWithError("no outline");
    Press(w.PaintBox, QPoint(2 * 22 + 5, 2 * 22 + 5), Qt::RightButton, QEvent::MouseButtonPress);
    Press(w.PaintBox, QPoint(2 * 22 + 5, 2 * 22 + 5), Qt::LeftButton, QEvent::MouseButtonRelease);
    w.SetTool("brush");
}

void BM_FullRepaintZoom3(benchmark::State& state) {
    LoadBattle();
    TfrmMapEdit& w = *g->window;
    w.SetZoom(3);
    for (int i = 0; i < 625; ++i) w.Session.DeployCells[static_cast<std::size_t>(i)] = i % 2 ? "1" : "0";
    w.Session.AnnounceCells({}, true);  // written behind the document's back
    for (auto _ : state) {
        w.PaintBox->Invalidate();
        w.PaintBox->repaint();
    }
    state.counters["shown_pixels"] = w.ViewScroller->viewport()->width() * w.ViewScroller->viewport()->height();
    w.SetZoom(1);
}

void BM_ScaleWholeView3(benchmark::State& state) {
    LoadBattle();
    TfrmMapEdit& w = *g->window;
    w.PaintBox->RedrawIfNeeded();
    for (auto _ : state) {
        w.PaintBox->Invalidate();
        w.PaintBox->RedrawIfNeeded();
        benchmark::DoNotOptimize(ScaleView(w.PaintBox->Canvas, 3).constBits());
    }
}

void BM_LoadCommand(benchmark::State& state) {
    for (auto _ : state) LoadBattle();
    if (!g->ui.messages.empty()) state.SkipWithError(g->ui.messages.front().c_str());
}

// Runs kv2tga on the overview the way the conversion run starts it.
bool RunKv2Tga(const std::string& ovm, const std::string& out) {
    const char* argv[] = {VELDRA_KV2TGA, ovm.c_str(), out.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const bool started =
        posix_spawn(&pid, VELDRA_KV2TGA, &actions, nullptr, const_cast<char**>(argv), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (started) waitpid(pid, &status, 0);
    stdfs::remove(out);
    return started && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string SteppeOverview() { return g->game.mapsDir + "Steppe.ovm"; }

void BM_Kv2TgaBare(benchmark::State& state) {
    for (auto _ : state)
        if (!RunKv2Tga(SteppeOverview(), g->program + "/Temp/bare.tga")) state.SkipWithError("kv2tga failed");
}

// A figure of /proc/self/status in MiB ("VmHWM", "VmRSS").
double StatusMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string name;
    double kib = 0;
    while (status >> name) {
        if (name == field + ":" && status >> kib) return kib / 1024;
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

// Each run after an idle pause, as the user meets it, timed alone; with
// the process's resident memory before the run and its peak during it.
template <typename Work>
void AfterIdle(benchmark::State& state, const Work& work) {
    double peak = 0, rss = 0;
    for (auto _ : state) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        rss = StatusMiB("VmRSS");
        std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
        const auto start = std::chrono::steady_clock::now();
        if (!work()) state.SkipWithError("the run failed");
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        peak = StatusMiB("VmHWM");
    }
    state.counters["rss_MiB"] = rss;
    state.counters["peak_MiB"] = peak;
}

bool LoadSucceeds() {
    LoadBattle();
    return g->ui.messages.empty();
}

// The map's overview 4096 x 4096 pixels while it lives.
class LargeOverview {
public:
    LargeOverview() {
        std::ifstream in(SteppeOverview(), std::ios::binary);
        kept_.assign(std::istreambuf_iterator<char>(in), {});
        Write(sample::DrawOverview(4096, 4096, {}));
    }
    ~LargeOverview() { Write(kept_); }

private:
    static void Write(const std::vector<std::uint8_t>& bytes) {
        std::ofstream(SteppeOverview(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<std::uint8_t> kept_;
};

void BM_LoadAfterIdle(benchmark::State& state) { AfterIdle(state, LoadSucceeds); }

void BM_Kv2Tga4096AfterIdle(benchmark::State& state) {
    const LargeOverview large;
    AfterIdle(state, [] { return RunKv2Tga(SteppeOverview(), g->program + "/Temp/bare.tga"); });
}

void BM_Load4096AfterIdle(benchmark::State& state) {
    const LargeOverview large;
    AfterIdle(state, LoadSucceeds);
}

// Start-up's share of the languages: Veldra's and Qt's translations put in
// place and taken out again; and one message looked up in them.
void BM_InstallTranslations(benchmark::State& state) {
    for (auto _ : state) {
        const Translations russian("ru");
        benchmark::DoNotOptimize(&russian);
    }
}

void BM_TranslatedMessage(benchmark::State& state) {
    const Translations russian("ru");
    for (auto _ : state) benchmark::DoNotOptimize(TranslatedText("BattleFile", "Unable to load %1"));
}

BENCHMARK(BM_DragStepHandler)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragStepWithRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRepaint625Markers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoFill625Cells)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedoFill625Cells)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PointerMoveStatus)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FastDragStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FastDragStepBrush5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RectangleStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRepaintZoom3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScaleWholeView3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadCommand)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Kv2TgaBare)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LoadAfterIdle)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(11)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Kv2Tga4096AfterIdle)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(11)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_InstallTranslations)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TranslatedMessage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load4096AfterIdle)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(11)
    ->ReportAggregatesOnly(true);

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
    if (const QByteArray real = qgetenv("VELDRA_BENCH_PREFIX"); !real.isEmpty()) {
        // The game's files into the real prefix, where its record points.
        const stdfs::path game = stdfs::path(real.toStdString()) / "drive_c" / "Games" / "Kv3";
        stdfs::remove_all(game);
        stdfs::create_directories(game);
        stdfs::copy(setup.game.gameDir, game, stdfs::copy_options::recursive);
        const std::string sampleGame = setup.game.gameDir;
        auto moved = [&](std::string& path) { path = game.string() + "/" + path.substr(sampleGame.size()); };
        for (auto& battle : setup.game.battles) moved(battle.path);
        moved(setup.game.mapsDir);
        setup.game.prefix = real.toStdString();
    }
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
