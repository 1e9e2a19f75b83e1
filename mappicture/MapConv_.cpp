// The prerequisite check and the overview conversion run.
#include "mappicture/MapConv_.h"

#include <mutex>

#include "mappicture/MapName.h"
#include "platform/FileSystem.h"
#include "platform/MessageText.h"
#include "platform/RunLayout.h"

namespace veldra {

namespace {

using fs::kSep;

// Line breaks in messages are LF CR.
constexpr const char* kBreak = "\n\r";

std::string Quoted(const std::string& item) { return "\"" + item + "\""; }

// One second apart, so that a language with other plural forms can put the
// many seconds as it says them.
std::string DurationText(Ui& ui, std::chrono::milliseconds limit) {
    const long long ms = limit.count();
    if (ms % 1000 != 0) return Substitute(ui.Translate("MapConv", "%1 ms"), {std::to_string(ms)});
    if (ms == 1000) return ui.Translate("MapConv", "1 second");
    return Substitute(ui.Translate("MapConv", "%1 seconds"), {std::to_string(ms / 1000)});
}

// Where the converter's output is kept while it runs, in the work folder.
constexpr const char* kConverterOutputName = "Kv2Tga-output.tmp";

// The converter's error line ("ERROR - could not read ..."), which follows
// its progress text on the same line; "" when it printed none.
std::string ErrorLineIn(const std::string& output) {
    const std::size_t start = output.find("ERROR");
    if (start == std::string::npos) return {};
    const std::size_t end = output.find_first_of("\r\n", start);
    return output.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// What every run ends with, however it ends.
class ClosingSteps {
public:
    ClosingSteps(Ui& ui, ProgressDisplay& progress) : ui_(ui), progress_(progress) {}
    ~ClosingSteps() {
        try {
            ui_.SetCursor(Cursor::Default);
            progress_.SetPosition(0);
            fs::SetCurrentDir(CurrentRunLayout().programDir + kSep);
        } catch (...) {
        }
    }
    ClosingSteps(const ClosingSteps&) = delete;
    ClosingSteps& operator=(const ClosingSteps&) = delete;

private:
    Ui& ui_;
    ProgressDisplay& progress_;
};

// found: the caller has checked the name and looked the folder up on disk.
bool Convert(Ui& ui, ProgressDisplay& progress, MapPicture& picture, const std::string& mapName,
             int width, int height, const std::string& mapDir, bool found,
             std::chrono::milliseconds converterTimeout) {
    ui.SetCursor(Cursor::Hourglass);
    progress.SetMax(4);
    progress.SetMin(1);
    progress.SetPosition(1);

    if (!found && !IsSafeMapName(mapName)) {
        ui.ShowMessage(UnsafeMapNameMessage(ui, mapName));
        return false;
    }

    const RunLayout layout = CurrentRunLayout();
    const std::string& programDir = layout.programDir;
    const std::string& exeDir = layout.exeDir;
    const std::string converter = exeDir + kConverterName;
    const std::string& tempDir = layout.workDir;
    const std::string overview = mapDir + mapName + ".ovm";
    const std::string outputName = mapName + ".tga";
    const std::string output = tempDir + outputName;
    const std::string leftover = tempDir + mapName + ".bmp";

    // Game files may differ in case from the names the battle gives; the
    // messages show the paths as built.
    const std::string overviewOnDisk = fs::ResolveCaseInsensitive(overview);
    if (!fs::FileExists(overviewOnDisk)) {
        progress.Hide();
        ui.ShowMessage(Substitute(ui.Translate("MapConv", "Cant find %1"), {overview}));
        return false;
    }
    // A named pipe would hold the converter, and the Load, until the time
    // limit; a device has no picture to read.
    if (fs::KindOf(overviewOnDisk) != fs::FileKind::Regular) {
        progress.Hide();
        ui.ShowMessage(Substitute(
            ui.Translate("MapConv", "Cannot convert %1: it is not a regular file"), {overview}));
        return false;
    }
    const std::string mapDirOnDisk = found ? mapDir : fs::ResolveCaseInsensitive(mapDir);
    const std::string& mapDirTested = fs::DirectoryExists(mapDirOnDisk) ? mapDirOnDisk : mapDir;
    EnsureWorkDirectory(layout);  // the check below names it when it cannot be made
    if (!CheckPathsExist(ui, {programDir, mapDirTested, tempDir, exeDir}, PathKind::Directories))
        return false;
    if (!CheckPathsExist(ui, {converter}, PathKind::Files)) return false;
    progress.StepIt();

    if (!fs::SetCurrentDir(tempDir)) return false;

    // Each item is quoted as a whole; a quote inside one would split it.
    for (const std::string* item : {&converter, &overviewOnDisk}) {
        if (item->find('"') != std::string::npos) {
            ui.ShowMessage(Substitute(ui.Translate("MapConv", "Cannot start the converter: the path "
                                                              "%1 holds a double quote"),
                                      {*item}));
            return false;
        }
    }
    const std::string commandLine =
        Quoted(converter) + " " + Quoted(overviewOnDisk) + " " + Quoted(outputName);
    if (commandLine.size() > kMaxCommandLine) {
        ui.ShowMessage(Substitute(ui.Translate("MapConv", "Cannot start the converter: its command "
                                                          "line is longer than %1 characters:"),
                                  {std::to_string(kMaxCommandLine)}) +
                       kBreak + commandLine);
        return false;
    }

    // A TGA left by an earlier run must not pass for this run's output.
    fs::RemoveFile(output);
    const ExecOutcome outcome = RunAndWait(commandLine, 0, converterTimeout, tempDir + kConverterOutputName);
    const std::string errorLine = ErrorLineIn(outcome.output);
    // The converter has ended here: its output is there now or never.
    if (outcome.timedOut) {
        fs::RemoveFile(output);  // possibly half written
        ui.ShowMessage(Substitute(ui.Translate("MapConv", "The converter did not end within %1 "
                                                          "and has been stopped:"),
                                  {DurationText(ui, converterTimeout)}) +
                       kBreak + converter);
        return false;
    }
    if (!fs::FileExists(output)) {
        if (outcome.started)
            ui.ShowMessage(
                Substitute(ui.Translate("MapConv", "The converter ended without writing %1"),
                           {output}) +
                (errorLine.empty() ? "" : kBreak + errorLine));
        else
            ui.ShowMessage(
                Substitute(ui.Translate("MapConv", "Cannot start the converter %1"), {converter}) +
                (outcome.startError.empty() ? "" : ": " + outcome.startError));
        return false;
    }

    progress.StepIt();
    progress.SetCaption(Substitute(ui.Translate("MapConv", "Loading %1"), {outputName}));
    LoadTgaPicture(ui, picture, output, width, height);  // it reports its own failure
    progress.StepIt();

    fs::RemoveFile(output);
    fs::RemoveFile(leftover);
    return true;
}

// The run with its closing steps on every way out.
bool ConversionRun(Ui& ui, ProgressDisplay& progress, MapPicture& picture, const std::string& mapName,
                   int width, int height, const std::string& mapDir, bool found,
                   std::chrono::milliseconds converterTimeout) {
    // One run at a time in the process: the run names its work files after
    // the map in the one work folder and makes that folder current, and the
    // battles browser converts beside the main window's Load.
    static std::mutex running;
    try {
        std::lock_guard<std::mutex> one(running);
        ClosingSteps closing(ui, progress);
        return Convert(ui, progress, picture, mapName, width, height, mapDir, found, converterTimeout);
    } catch (...) {
        return false;  // an error ends the run silently
    }
}

}  // namespace

bool CheckPathsExist(Ui& ui, const std::vector<std::string>& paths, PathKind kind) {
    try {
        std::string missing;
        for (const std::string& path : paths) {
            const bool present =
                kind == PathKind::Files ? fs::FileExists(path) : fs::DirectoryExists(path);
            if (!present) missing += path + kBreak;
        }
        if (missing.empty()) return true;
        const std::string header =
            kind == PathKind::Files
                ? ui.Translate("MapConv", "Cannot Locate The Following Files :")
                : ui.Translate("MapConv", "Cannot Locate The Following Directories :");
        ui.ShowMessage(header + kBreak + kBreak + missing);
        return false;
    } catch (...) {
        return false;
    }
}

bool ConvertOverview(Ui& ui, ProgressDisplay& progress, MapPicture& picture,
                     const std::string& mapName, int width, int height,
                     const std::string& mapDir, std::chrono::milliseconds converterTimeout) {
    return ConversionRun(ui, progress, picture, mapName, width, height, mapDir, false, converterTimeout);
}

bool ConvertFoundOverview(Ui& ui, ProgressDisplay& progress, MapPicture& picture,
                          const std::string& mapName, int width, int height,
                          const std::string& mapDir, std::chrono::milliseconds converterTimeout) {
    return ConversionRun(ui, progress, picture, mapName, width, height, mapDir, true, converterTimeout);
}

}  // namespace veldra
