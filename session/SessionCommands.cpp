#include "session/SessionCommands.h"

#include <utility>

#include "deploy/BattleFile.h"
#include "deploy/Const_.h"
#include "deploy/MapDescriptor.h"
#include "mappicture/MapConv_.h"
#include "mappicture/MapName.h"
#include "platform/FileSystem.h"

namespace veldra {

namespace {

// What a failed Load puts back. The Open dialog's file name goes back too:
// a later cancelled Load takes it as the battle path, which must go on naming
// the battle whose cells the session holds.
struct Snapshot {
    DeployCells cells;
    std::string mapName;
    std::int32_t columns;
    std::int32_t rows;
    std::string openFileName;
};

// The worker's closing steps, on every way out, also when an error escapes.
class LoadEnd {
public:
    LoadEnd(Ui& ui, LoadWindow& window) : ui_(ui), window_(window) {}
    ~LoadEnd() {
        window_.HideProgressPanel();
        window_.ScheduleRepaint();
        // The arrow itself, not the default that lets each control choose.
        ui_.SetCursor(Cursor::Arrow);
    }
    LoadEnd(const LoadEnd&) = delete;
    LoadEnd& operator=(const LoadEnd&) = delete;

private:
    Ui& ui_;
    LoadWindow& window_;
};

// Marks the session as loading and locks the window's commands for the
// whole of a Load command, however it ends.
class LoadingScope {
public:
    LoadingScope(EditorSession& session, LoadWindow& window) : session_(session), window_(window) {
        session_.Loading = true;
        window_.LockCommands(true);
    }
    ~LoadingScope() {
        session_.Loading = false;
        window_.LockCommands(false);
    }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    EditorSession& session_;
    LoadWindow& window_;
};

const std::string kSep = fs::kSepStr;

// The steps from the Open dialog to the window's new size. False when one
// of the called operations failed (it has told the user); a cancelled
// dialog is a success.
bool LoadSteps(EditorSession& session, Ui& ui, LoadWindow& window) {
    const auto chosen = ui.ChooseFile(FileDialog::Open, BattlesDirectory(session.InstallInfo),
                                      fs::FileNameOf(session.OpenFileName));
    if (!chosen) return true;
    session.OpenFileName = *chosen;

    ui.ProcessMessages();
    ui.SetCursor(Cursor::Hourglass);

    // The record is read afresh: the game may have been moved since start-up.
    InstallInfo info;
    ReadInstallInfo(info);
    std::string mapDir = DefaultMapDirectory(info);

    if (!LoadDeployment(ui, *chosen, session.MapName, session.DeployCells)) return false;
    // The name comes from the battle file: refused before any path is built from it.
    if (!IsSafeMapName(session.MapName)) {
        ui.ShowMessage(UnsafeMapNameMessage(session.MapName));
        return false;
    }

    // The map file is only looked for, never read.
    if (!fs::FileExists(fs::ResolveCaseInsensitive(mapDir + session.MapName + ".bgm"))) {
        ui.ShowMessage("Cant find map in default directory, please select the required map");
        if (const auto picked = ui.ChooseFile(FileDialog::OpenMap, "", ""))
            mapDir = fs::DirectoryOf(*picked);  // the directory counts, not the picked name
        else
            ui.ShowMessage("Unable to locate map");
    }

    if (!GetDepSize(ui, fs::ResolveCaseInsensitive(mapDir + session.MapName + ".txt"),
                    session.GridColumns, session.GridRows))
        return false;

    window.ScheduleRepaint();
    window.ShowProgressPanel("Executing Kv2Tga with " + session.MapName);
    if (!ConvertOverview(ui, window.Progress(), window.Picture(), session.MapName,
                         PictureWidth(session), PictureHeight(session), mapDir))
        return false;

    window.SizeToGrid(session.GridColumns, session.GridRows);
    return true;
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

std::string BattlesDirectory(const InstallInfo& info) {
    return fs::ResolveCaseInsensitive(info.InstalledTo + "Games" + kSep + "Battles" + kSep);
}

std::string DefaultMapDirectory(const InstallInfo& info) {
    const std::string dir = info.FullInstall ? info.InstalledTo + "Maps" + kSep
                                             : info.InstalledFrom + "Data" + kSep + "Maps" + kSep;
    return fs::ResolveCaseInsensitive(dir);
}

bool LoadDiskMap(EditorSession& session, Ui& ui, LoadWindow& window) {
    session.EditEnabled = false;
    Snapshot previous{session.DeployCells, session.MapName, session.GridColumns,
                      session.GridRows, session.OpenFileName};
    bool answer = true;
    LoadEnd end(ui, window);
    try {
        answer = LoadSteps(session, ui, window);
    } catch (...) {
        // An unexpected error fails the load like a reported one.
        answer = false;
    }
    if (!answer) {
        const std::string line = "Error loading DM Map : " + session.MapName;
        session.DeployCells = std::move(previous.cells);
        session.MapName = std::move(previous.mapName);
        session.GridColumns = previous.columns;
        session.GridRows = previous.rows;
        session.OpenFileName = std::move(previous.openFileName);
        LogError(line);  // when the log cannot be written, the error escapes the command
    }
    return answer;
}

void RunLoadCommand(EditorSession& session, Ui& ui, LoadWindow& window) {
    if (session.Loading) return;
    {
        LoadingScope loading(session, window);
        session.EditEnabled = false;
        if (LoadDiskMap(session, ui, window)) {
            window.EnableSaveAndFill();
            session.BattlePath = session.OpenFileName;
        }
        session.EditEnabled = true;
    }
    ui.ProcessMessages();
}

std::string DirectoryWithoutSeparator(const std::string& path) {
    std::string dir = fs::DirectoryOf(path);
    const bool root = dir.size() == 1 || (dir.size() == 3 && dir[1] == ':');
    if (!dir.empty() && !root) dir.pop_back();
    return dir;
}

void RunSaveCommand(EditorSession& session, Ui& ui) {
    if (session.Loading || session.BattlePath.empty()) return;
    const auto chosen = ui.ChooseFile(FileDialog::Save, DirectoryWithoutSeparator(session.BattlePath),
                                      fs::FileNameOf(session.BattlePath));
    if (!chosen) return;
    // The source stays the loaded file, whatever this copy is named.
    SaveDeployment(ui, *chosen, session.BattlePath, session.DeployCells);
}

}  // namespace veldra
