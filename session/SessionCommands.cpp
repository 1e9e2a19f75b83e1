#include "session/SessionCommands.h"

#include <utility>

#include "deploy/BattleFile.h"
#include "deploy/Const_.h"
#include "mappicture/BattleRoad.h"
#include "mappicture/MapConv_.h"
#include "mappicture/MapFiles.h"
#include "platform/FileSystem.h"
#include "platform/MessageText.h"
#include "session/SelectionCommands.h"

namespace veldra {

namespace {

// The worker's closing steps, on every way out, also when an error escapes.
class LoadEnd {
public:
    LoadEnd(EditorSession& session, Ui& ui, LoadWindow& window) : session_(session), ui_(ui), window_(window) {}
    ~LoadEnd() {
        window_.HideProgressPanel();
        // The whole view afresh: other cells, or the old ones back, and
        // where the panel was.
        session_.AnnounceCells({}, true);
        // The arrow itself, not the default that lets each control choose.
        ui_.SetCursor(Cursor::Arrow);
    }
    LoadEnd(const LoadEnd&) = delete;
    LoadEnd& operator=(const LoadEnd&) = delete;

private:
    EditorSession& session_;
    Ui& ui_;
    LoadWindow& window_;
};

// Marks the session as loading and locks the window's commands for the
// whole of a Load command, however it ends.
class LoadingScope {
public:
    explicit LoadingScope(EditorSession& session) : session_(session) {
        session_.Loading = true;
        session_.AnnounceState();
    }
    ~LoadingScope() {
        session_.Loading = false;
        session_.AnnounceState();
    }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    EditorSession& session_;
};

enum class LoadOutcome { Loaded, Cancelled, Failed };

// The Load's map folder is the install record's; a map not in it is asked
// for with the map-folder dialog.
class LoadMapSearch : public MapSearch {
public:
    LoadMapSearch(EditorSession& session, std::string mapDir) : session_(session), mapDir_(std::move(mapDir)) {}
    std::optional<std::string> Folder(Ui&, const std::string&) override { return mapDir_; }
    std::optional<MapFiles> NotFound(Ui& ui, const MapFiles& looked) override {
        ui.ShowMessage(
            ui.Translate("SessionCommands", "Cant find map in default directory, please select the required map"));
        // It starts where a map was last picked in this run, else in the map folder.
        const std::string start = session_.PickedMapFolder.empty() ? mapDir_ : session_.PickedMapFolder;
        if (const auto picked = ui.ChooseFile(FileDialog::OpenMap, start, session_.MapName + ".bgm")) {
            // The directory counts, not the picked name.
            MapFiles map = FindMapFiles(looked.name, fs::DirectoryOf(*picked));
            session_.PickedMapFolder = map.folder;
            return map;
        }
        ui.ShowMessage(ui.Translate("SessionCommands", "Unable to locate map"));
        // The descriptor's step tells what is missing.
        return looked;
    }

private:
    EditorSession& session_;
    std::string mapDir_;
};

// The steps from the Open dialog to the window's new size. Failed when one
// of the called operations failed (it has told the user).
LoadOutcome LoadSteps(EditorSession& session, Ui& ui, LoadWindow& window,
                      const std::optional<std::string>& given) {
    // The dialog starts in the folder chosen from last, else in the battles folder.
    const auto chosen = given ? given
                              : ui.ChooseFile(FileDialog::Open,
                                              session.LoadFolder.empty() ? BattlesDirectory(session.InstallInfo)
                                                                         : session.LoadFolder,
                                              fs::FileNameOf(session.OpenFileName));
    if (!chosen) return LoadOutcome::Cancelled;
    if (!given) session.LoadFolder = fs::DirectoryOf(*chosen);
    session.OpenFileName = *chosen;

    ui.ProcessMessages();
    ui.SetCursor(Cursor::Hourglass);

    // The record is read afresh: the game may have been moved since start-up.
    InstallInfo info;
    ReadInstallInfo(info);
    LoadMapSearch search(session, DefaultMapDirectory(info));

    RoadBattle battle;
    if (!ReadRoadBattle(ui, *chosen, ReadLog::Written, battle)) return LoadOutcome::Failed;
    session.MapName = battle.mapName;
    session.DeployCells = std::move(battle.cells);
    if (FindBattleMap(ui, search, battle) != RoadFault::None) return LoadOutcome::Failed;
    const MapFiles& map = *battle.map;
    session.GridColumns = battle.columns;
    session.GridRows = battle.rows;

    session.AnnounceCells({}, true);
    window.ShowProgressPanel(
        Substitute(ui.Translate("SessionCommands", "Executing Kv2Tga with %1"), {session.MapName}));
    const bool converted = ConvertOverview(ui, window.Progress(), window.Picture(), map, PictureWidth(session),
                                           PictureHeight(session));
    // The one place of a Load where the picture changes.
    window.PictureChanged();
    if (!converted) {
        window.PictureNotMade(session.MapName);
        return LoadOutcome::Failed;
    }

    window.SizeToGrid(session.GridColumns, session.GridRows);
    return LoadOutcome::Loaded;
}

}  // namespace

void StartSession(EditorSession& session) {
    session.EditEnabled = false;
    session.CurrentSide = kGerman;
    session.DeployCells.clear();
    InstallInfo info;
    ReadInstallInfo(info);
    session.InstallInfo = info;
}

namespace {

LoadOutcome LoadBattleFile(EditorSession& session, Ui& ui, LoadWindow& window,
                           const std::optional<std::string>& chosen) {
    session.EditEnabled = false;
    EditorSession::Contents previous = session.Capture();
    LoadOutcome outcome = LoadOutcome::Failed;
    LoadEnd end(session, ui, window);
    try {
        outcome = LoadSteps(session, ui, window, chosen);
    } catch (...) {
        // An unexpected error fails the load like a reported one.
        outcome = LoadOutcome::Failed;
    }
    if (outcome == LoadOutcome::Failed) {
        const std::string line = "Error loading DM Map : " + session.MapName;
        // The previous battle comes back with its undo history untouched.
        session.Restore(std::move(previous));
        LogError(line);  // when the log cannot be written, the error escapes the command
        return outcome;
    }
    if (outcome == LoadOutcome::Loaded) session.StartHistory();
    return outcome;
}

}  // namespace

bool LoadDiskMap(EditorSession& session, Ui& ui, LoadWindow& window, const std::optional<std::string>& chosen) {
    return LoadBattleFile(session, ui, window, chosen) != LoadOutcome::Failed;
}

void RunLoadCommand(EditorSession& session, Ui& ui, LoadWindow& window, const std::optional<std::string>& chosen) {
    if (session.Loading) return;
    LoadOutcome outcome = LoadOutcome::Failed;
    {
        LoadingScope loading(session);
        session.CancelTool();
        session.EditEnabled = false;
        outcome = LoadBattleFile(session, ui, window, chosen);
        if (outcome != LoadOutcome::Failed) {
            session.SaveAndFillEnabled = true;
            session.BattlePath = session.OpenFileName;
        }
        session.EditEnabled = true;
    }
    ui.ProcessMessages();
    if (outcome == LoadOutcome::Loaded) session.AnnounceBattleLoaded();
}

bool ConfirmUnsaved(EditorSession& session, Ui& ui, const std::function<bool()>& save) {
    // Cells floating over the map are work not yet in the cells: asked about too.
    if (!session.Modified() && !session.Floating) return true;
    switch (ui.AskSaveChanges(fs::FileNameOf(session.BattlePath))) {
    case SaveAnswer::Save: return save();
    case SaveAnswer::Discard: return true;
    case SaveAnswer::Cancel: break;
    }
    return false;
}

std::string DirectoryWithoutSeparator(const std::string& path) {
    std::string dir = fs::DirectoryOf(path);
    const bool root = dir.size() == 1 || (dir.size() == 3 && dir[1] == ':');
    if (!dir.empty() && !root) dir.pop_back();
    return dir;
}

std::optional<std::string> RunSaveCommand(EditorSession& session, Ui& ui) {
    if (session.Loading || session.BattlePath.empty()) return std::nullopt;
    const std::string start =
        session.SaveFolder.empty() ? DirectoryWithoutSeparator(session.BattlePath) : session.SaveFolder;
    auto chosen = ui.ChooseFile(FileDialog::Save, start, fs::FileNameOf(session.BattlePath));
    if (!chosen) return std::nullopt;
    session.SaveFolder = fs::DirectoryOf(*chosen);
    // Cells still floating are what the user sees on the map: they are
    // placed (their own undo step) before the copy is written, never lost.
    if (session.Floating) PlaceFloating(session);
    if (!SaveDeployment(ui, *chosen, session.BattlePath, session.DeployCells)) return std::nullopt;
    // From now on the loaded battle is the file just saved, as in any editor:
    // its name and folder are shown and proposed, and the next Save copies
    // from it (only its deployment can differ from the first file, so the
    // bytes written stay the same). The Open dialog's name follows, since a
    // cancelled Load takes that as the battle path.
    session.BattlePath = *chosen;
    session.OpenFileName = *chosen;
    session.MarkSaved();
    session.AnnounceBattleSaved(*chosen);
    return chosen;
}

}  // namespace veldra
