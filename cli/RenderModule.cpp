// The picture module of veldra-cli: renders battles in parallel. Reading a
// battle, finding its map and the conversion run go one at a time, since the
// run makes its own folder current and names its work file after the map;
// drawing, encoding and writing the PNGs run side by side.
#include <QGuiApplication>
#include <QPalette>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "cli/BattleRoad.h"
#include "cli/ConsoleUi.h"
#include "cli/RenderRequest.h"
#include "cli/ViewImage.h"
#include "deploy/SafeSave.h"
#include "editor/Markers.h"
#include "mappicture/MapConv_.h"
#include "platform/FileSystem.h"

namespace veldra::cli {

namespace {

class NoProgress : public ProgressDisplay {
public:
    void SetMax(int) override {}
    void SetMin(int) override {}
    void SetPosition(int) override {}
    void StepIt() override {}
    void SetCaption(const std::string&) override {}
    void Hide() override {}
};

// What all workers share.
struct Shared {
    Shared(const RenderRequest& request, const QColor& background)
        : request(request), maps(request.game), background(background) {
        markers.Images = {CrossMarker(), StarMarker()};
    }

    const RenderRequest& request;
    MapLocator maps;
    TImageList markers{"DeployList", kMarkerSize, kMarkerSize, nullptr};
    QColor background;
    std::mutex core;  // the battle's road through the core, one at a time
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::atomic<bool> failed{false};
};

// The map picture of the battle at path, and the session the view draws.
bool LoadBattle(Shared& shared, const std::string& path, MapPicture& picture,
                EditorSession& session) {
    std::lock_guard<std::mutex> lock(shared.core);
    ConsoleUi ui;
    Battle battle;
    MapExtent extent;
    if (!ReadBattle(ui, path, battle) || !FindMap(ui, shared.maps, battle.mapName, extent))
        return false;
    session.GridColumns = extent.columns;
    session.GridRows = extent.rows;
    session.MapName = battle.mapName;
    session.BattlePath = path;
    session.DeployCells = BytesToCells(battle.cells);

    const std::string current = fs::CurrentDir();
    NoProgress progress;
    const bool converted = ConvertOverview(ui, progress, picture, battle.mapName,
                                           PictureWidth(session), PictureHeight(session), extent.mapDir);
    fs::SetCurrentDir(current);
    // A picture that did not load has been reported, but the run still
    // answers true: without it there is nothing to draw.
    return converted && !picture.Empty();
}

bool RenderBattle(Shared& shared, std::size_t index) {
    const std::string& output = shared.request.outputs[index];
    MapPicture picture;
    EditorSession session;
    if (!LoadBattle(shared, shared.request.battles[index], picture, session)) return false;
    const QImage view =
        DrawBattleView(picture, session, shared.markers, shared.background, shared.request.zoom);
    picture = MapPicture();  // not needed past the drawing: memory stays low with many workers
    const QByteArray png = PngBytes(view);
    if (png.isEmpty()) {
        Report("Cannot encode the picture of " + shared.request.battles[index]);
        return false;
    }
    if (!WriteFileSafely(output, std::vector<std::uint8_t>(png.begin(), png.end()))) {
        Report("Cannot write " + output);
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
