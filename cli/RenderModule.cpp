// The picture module of veldra-cli: renders battles in parallel. Each worker
// reads its battle and finds its map; the conversion runs, kept apart from
// each other, run side by side, each map converted once for the battles on
// it; drawing, encoding and writing the PNGs run side by side.
#include <QGuiApplication>
#include <QPalette>
#include <atomic>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "cli/BattleRoad.h"
#include "cli/ConsoleUi.h"
#include "cli/MapPictures.h"
#include "cli/OutputFile.h"
#include "cli/PngBytes.h"
#include "cli/RenderRequest.h"
#include "deploy/SafeSave.h"
#include "view/Markers.h"
#include "view/ViewPainter.h"

namespace veldra::cli {

namespace {

// What all workers share.
struct Shared {
    Shared(const RenderRequest& request, const QColor& background)
        : request(request), maps(request.game), pictures(static_cast<std::size_t>(request.jobs)),
          background(background) {}

    const RenderRequest& request;
    MapLocator maps;
    MapPictures pictures;
    const MarkerImages markers = StandardMarkers();
    QColor background;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::atomic<bool> failed{false};
};

// The battle at path read, its map found and its picture made: the cells
// and picture the view draws.
bool LoadBattle(Shared& shared, const std::string& path, QImage& picture, ViewCells& cells) {
    ConsoleUi ui;
    Battle battle;
    if (!ReadBattle(ui, path, battle)) return false;
    const std::optional<MapExtent> extent = FindMap(ui, shared.maps, battle.mapName);
    if (!extent) return false;
    cells = ViewCellsOf(extent->columns, extent->rows, battle.cells);
    picture = shared.pictures.Get(ui, *extent);
    return !picture.isNull();
}

bool RenderBattle(Shared& shared, std::size_t index) {
    const std::string& output = shared.request.outputs[index];
    QImage view;
    {
        // The map's picture is let go once drawn, so that the kept pictures
        // can go while this worker encodes.
        QImage picture;
        ViewCells cells;
        if (!LoadBattle(shared, shared.request.battles[index], picture, cells)) return false;
        view = DrawView(picture, cells, shared.markers, shared.background, shared.request.zoom);
    }
    const std::vector<std::uint8_t> bytes = PngBytes(view);
    view = QImage();
    if (bytes.empty()) {
        Report("Cannot encode the picture of " + shared.request.battles[index]);
        return false;
    }
    FileError error;
    if (!WriteFileSafely(output, bytes, &error)) {
        Report(CannotMessage("render", "write", output, error));
        return false;
    }
    return true;
}

void ShowProgress(const Shared& shared) {
    if (!shared.request.progress) return;
    SetStatusLine("rendered " + std::to_string(shared.done.load()) + " of " +
                  std::to_string(shared.request.battles.size()));
}

void Work(Shared& shared) {
    for (;;) {
        const std::size_t index = shared.next++;
        if (index >= shared.request.battles.size()) return;
        bool rendered = false;
        try {
            rendered = RenderBattle(shared, index);
        } catch (const std::bad_alloc&) {
            Report(shared.request.battles[index] + ": there was not enough memory to render it");
        } catch (const std::exception& e) {
            Report(shared.request.battles[index] + ": " + e.what());
        }
        if (!rendered) shared.failed = true;
        ++shared.done;
        ShowProgress(shared);
    }
}

}  // namespace

}  // namespace veldra::cli

extern "C"
#ifdef _WIN32
    __declspec(dllexport)
#else
__attribute__((visibility("default")))
#endif
        int VeldraRenderBattles(const veldra::cli::RenderRequest* request) {
    using namespace veldra::cli;
#ifdef __GLIBC__
    // Pictures are large blocks that come and go per battle: a fixed bound
    // keeps them mapped on their own and given back when freed, instead of
    // lingering in each worker's heap.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    // The view's background is the window's, which the editor takes from the
    // application palette's button shadow. The offscreen platform gives the
    // editor's offscreen palette, and needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The toolkit's own chatter (a missing runtime folder and the like) is no
    // message of this program; the program reports its failures itself.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    int argc = 1;
    char name[] = "veldra-cli";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);
    Shared shared(*request, QGuiApplication::palette().color(QPalette::Dark));
    ShowProgress(shared);
    const std::size_t workers =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(1, request->jobs)), request->battles.size());
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < workers; ++i) threads.emplace_back([&shared] { Work(shared); });
    Work(shared);
    for (std::thread& thread : threads) thread.join();
    if (request->progress) SetStatusLine("");
    return shared.failed ? 1 : 0;
}
