// The selection's costs on a 25 x 25 map, all 625 cells selected:
//   PasteAll     a whole deployment text read, floated and placed (one step);
//   MoveAll      the grid lifted, moved a cell and placed;
//   FlipAll      the grid flipped left to right in place;
//   DrawMoving3x what the view repaints as floating cells move a cell at
//                3x: the picture of the selection, the map's damaged part
//                scaled and the floating cells drawn over it.
// Each step is undone outside the timing, so that every round starts alike.
#include <benchmark/benchmark.h>

#include <QPainter>

#include "deploy/TextNumber.h"
#include "session/SelectionCommands.h"
#include "view/SelectionOverlay.h"
#include "view/ViewPainter.h"

namespace {

using namespace veldra;

EditorSession Loaded() {
    EditorSession s;
    s.GridColumns = s.GridRows = 25;
    s.EditEnabled = true;
    s.DeployCells.resize(kCellCount);
    for (int entry = 0; entry < kCellCount; ++entry)
        s.DeployCells[static_cast<std::size_t>(entry)] = IntToText(entry % 3);
    s.StartHistory();
    return s;
}

void PasteAll(benchmark::State& state) {
    EditorSession s = Loaded();
    SelectAll(s);
    const std::string text = CopyCells(s)->text;
    SwapSides(s);
    for (auto _ : state) {
        TextFault fault;
        PasteText(s, text, fault);
        PlaceFloating(s);
        state.PauseTiming();
        s.Undo();
        state.ResumeTiming();
    }
}

void MoveAll(benchmark::State& state) {
    EditorSession s = Loaded();
    for (auto _ : state) {
        SelectAll(s);
        LiftSelection(s, false);
        MoveFloating(s, 1, 0);
        PlaceFloating(s);
        state.PauseTiming();
        s.Undo();
        state.ResumeTiming();
    }
}

void FlipAll(benchmark::State& state) {
    EditorSession s = Loaded();
    SelectAll(s);
    for (auto _ : state) {
        FlipCells(s, Flip::LeftRight);
        state.PauseTiming();
        s.Undo();
        SelectAll(s);
        state.ResumeTiming();
    }
}

void DrawMoving3x(benchmark::State& state) {
    constexpr int zoom = 3;
    EditorSession s = Loaded();
    SelectAll(s);
    LiftSelection(s, false);
    const QSize size = ViewSize(25, 25);
    QImage map(size, QImage::Format_RGB32);
    map.fill(qRgb(90, 140, 60));
    const MarkerImages markers = StandardMarkers();
    QImage widget(size * zoom, QImage::Format_RGB32);
    int step = 1;
    for (auto _ : state) {
        MoveFloating(s, step, 0);
        step = -step;
        const SelectionPicture picture = SelectionPictureOf(s);
        const QRect damaged = SelectionPictureBounds(picture) & map.rect();
        QPainter painter(&widget);
        painter.drawImage(damaged.topLeft() * zoom, ScaleView(map, zoom, damaged));
        DrawSelectionPicture(painter, picture, zoom, map, Qt::gray, markers);
    }
}

}  // namespace

BENCHMARK(PasteAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(MoveAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(FlipAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawMoving3x)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
