// The map view's repaint on a display scaled 1.5 at zoom 3, where the view
// is drawn at device pixels: the whole view redrawn and shown, and one cell
// redrawn and shown. A 25 x 25 grid with a marker in every cell over a map
// picture of its size, in a scroll area the size of a large window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollArea>
#include <QWindow>

#include "editor/Application.h"
#include "editor/window/PaintBox.h"
#include "view/ViewPainter.h"

namespace veldra {
namespace {

struct View {
    QScrollArea area;
    TPaintBox* box = new TPaintBox(&area);
    QImage picture{550, 550, QImage::Format_RGB32};
    ViewCells cells{25, 25, {}};
    MarkerImages markers = StandardMarkers();

    View() {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
        for (std::size_t i = 0; i < cells.markers.size(); ++i)
            cells.markers[i] = i % 2 ? Marker::Cross : Marker::Star;
        box->OnRedraw = [this] {
            DrawMapPicture(box->Canvas, picture, Qt::gray);
            DrawGridAndMarkers(box->Canvas, picture, cells, markers);
        };
        box->SetView(ViewSize(25, 25), 3);
        area.setWidget(box);
        area.resize(1200, 900);
        area.show();
        // Painted only once the window is exposed.
        for (int i = 0; i < 100 && !area.windowHandle()->isExposed(); ++i) QCoreApplication::processEvents();
        box->repaint();
    }
};

View* g = nullptr;

bool AtDevicePixels(benchmark::State& state) {
    if (g->box->DrawnAtDevicePixels() && !g->box->DeviceCanvas.isNull()) return true;
    state.SkipWithError("the view is not drawn at device pixels: QT_SCALE_FACTOR is not 1.5");
    return false;
}

void BM_RepaintScale15Zoom3(benchmark::State& state) {
    for (auto _ : state) {
        g->box->Invalidate();
        g->box->repaint();
    }
    state.counters["device_pixels"] = g->box->DeviceCanvas.width() * g->box->DeviceCanvas.height();
    AtDevicePixels(state);
}

void BM_CellRepaintScale15Zoom3(benchmark::State& state) {
    g->box->repaint();
    if (!AtDevicePixels(state)) return;
    int i = 0;
    for (auto _ : state) {
        const Marker marker = i++ % 2 ? Marker::Cross : Marker::Star;
        DrawCell(g->box->Canvas, g->picture, Qt::gray, CellChange{3, 3, marker}, g->markers);
        const QRect square =
            DrawCell(g->box->DeviceCanvas, g->picture, Qt::gray, CellChange{3, 3, marker}, g->markers);
        g->box->UpdateView(square);
        g->box->repaint(QRect(square.topLeft() * 3, square.size() * 3).adjusted(-1, -1, 1, 1));
    }
}

BENCHMARK(BM_RepaintScale15Zoom3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CellRepaintScale15Zoom3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace veldra

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A display at 150 %, kept fractional.
    qputenv("QT_SCALE_FACTOR", "1.5");
    qputenv("QT_SCALE_FACTOR_ROUNDING_POLICY", "PassThrough");
    veldra::TApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    veldra::View view;
    veldra::g = &view;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
