// The painting tools' costs on a 25 x 25 map, without a window:
//   FloodFillAll     flood fill from one cell over all 625 cells of one kind,
//                    the region and its change list;
//   FloodFillMirror  the same with a 180-degree rotation;
//   RectangleAll     the rectangle tool over the whole map, change list;
//   DragStepAcross   a brush drag step from one edge of the map to the other
//                    (25 cells), the walk and its change list;
//   DragStepAcrossBrush5  the same with the 5 x 5 brush: the footprints
//                    along the walk (125 cells) and their change list.
#include <benchmark/benchmark.h>

#include "session/CellLine.h"
#include "session/CellRegion.h"
#include "session/tools/BrushFootprint.h"
#include "session/tools/ToolStroke.h"

namespace {

using namespace veldra;

const GridExtent kExtent = GridExtent::Of(25, 25);

void FloodFill(benchmark::State& state, Symmetry symmetry) {
    const DeployCells cells(kCellCount, "2");
    for (auto _ : state) {
        const auto region = FloodRegion(cells, kExtent, GridCell{12, 12});
        const CellEdits edits = PaintCells(cells, kExtent, region, kGerman, symmetry);
        benchmark::DoNotOptimize(edits.data());
    }
}
void FloodFillAll(benchmark::State& state) { FloodFill(state, Symmetry::None); }
void FloodFillMirror(benchmark::State& state) { FloodFill(state, Symmetry::Rotate180); }

void RectangleAll(benchmark::State& state) {
    const DeployCells cells(kCellCount, "2");
    for (auto _ : state) {
        const auto cellsIn = CellsInRectangle(GridCell{0, 0}, GridCell{24, 24}, kExtent);
        const CellEdits edits = PaintCells(cells, kExtent, cellsIn, kRussian, Symmetry::None);
        benchmark::DoNotOptimize(edits.data());
    }
}

void DragStepAcross(benchmark::State& state) {
    const DeployCells cells(kCellCount, "2");
    for (auto _ : state) {
        const auto walk = CellsOnSegment(3, 7, 25 * 22 - 3, 25 * 22 - 40, 22);
        const CellEdits edits = PaintCells(cells, kExtent, walk, kGerman, Symmetry::None);
        benchmark::DoNotOptimize(edits.data());
    }
}

void DragStepAcrossBrush5(benchmark::State& state) {
    const DeployCells cells(kCellCount, "2");
    for (auto _ : state) {
        const auto walk = CellsOnSegment(3, 7, 25 * 22 - 3, 25 * 22 - 40, 22);
        const auto footprints = FootprintCells(walk, 5, kExtent);
        const CellEdits edits = PaintCells(cells, kExtent, footprints, kGerman, Symmetry::None);
        benchmark::DoNotOptimize(edits.data());
    }
}

BENCHMARK(FloodFillAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(FloodFillMirror)->Unit(benchmark::kMicrosecond);
BENCHMARK(RectangleAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(DragStepAcross)->Unit(benchmark::kMicrosecond);
BENCHMARK(DragStepAcrossBrush5)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
