// The prerequisite check and the overview conversion run.
#include "mappicture/MapConv_.h"

#include <mutex>
#include <optional>

#include "platform/DiscardFile.h"
#include "platform/FileSystem.h"
#include "platform/MessageText.h"
#include "platform/RunLayout.h"

namespace veldra {

namespace {

using fs::kSep;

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

// The paths of one run.
struct ConversionPlan {
    RunLayout layout;
    bool apart = false;      // kept apart from other runs (ConversionRunOptions)
    std::string converter;   // in the Exe folder
    std::string overview;    // as the battle names it: what messages show
    std::string outputName;  // a bare name: the converter writes into its working folder
    std::string output;      // in the work folder
    std::string leftover;    // the editor's leftover bitmap; none for a run kept apart
    std::string scratch;     // the converter's own output while it runs
};

ConversionPlan PlanConversion(const MapFiles& map, const ConversionRunOptions& options) {
    ConversionPlan plan;
    plan.layout = CurrentRunLayout();
    plan.apart = !options.apartTag.empty();
    const std::string& name = map.name.Text();
    const std::string& work = plan.layout.workDir;
    plan.converter = plan.layout.exeDir + kConverterName;
    plan.overview = map.Built(".ovm");
    plan.outputName = plan.apart ? name + "." + options.apartTag + ".tga" : name + ".tga";
    plan.output = work + plan.outputName;
    if (!plan.apart) plan.leftover = work + name + ".bmp";
    plan.scratch = work + (plan.apart ? "Kv2Tga-output." + options.apartTag + ".tmp" : kConverterOutputName);
    return plan;
}

// The overview picture, the folders and the converter. False, after telling
// the user, when one is missing.
bool CheckPrerequisites(Ui& ui, ProgressDisplay& progress, const ConversionPlan& plan, const MapFiles& map) {
    if (!fs::FileExists(map.ovm)) {
        progress.Hide();
        ui.ShowMessage(Substitute(ui.Translate("MapConv", "Cant find %1"), {plan.overview}));
        return false;
    }
    // A named pipe would hold the converter, and the Load, until the time
    // limit; a device has no picture to read.
    if (fs::KindOf(map.ovm) != fs::FileKind::Regular) {
        progress.Hide();
        ui.ShowMessage(
            Substitute(ui.Translate("MapConv", "Cannot convert %1: it is not a regular file"), {plan.overview}));
        return false;
    }
    const RunLayout& layout = plan.layout;
    const std::string& mapFolder = fs::DirectoryExists(map.folderOnDisk) ? map.folderOnDisk : map.folder;
    EnsureWorkDirectory(layout);  // the check below names it when it cannot be made
    return CheckPathsExist(ui, {layout.programDir, mapFolder, layout.workDir, layout.exeDir},
                           PathKind::Directories) &&
           CheckPathsExist(ui, {plan.converter}, PathKind::Files);
}

// The converter's command line: its path, the overview's and the output's
// name, each quoted as a whole. Nothing, after telling the user, when no
// line can start it.
std::optional<std::string> ConverterCommandLine(Ui& ui, const ConversionPlan& plan, const MapFiles& map) {
    // A quote inside an item would split it.
    for (const std::string* item : {&plan.converter, &map.ovm}) {
        if (item->find('"') != std::string::npos) {
            ui.ShowMessage(Substitute(ui.Translate("MapConv",
                                                   "Cannot start the converter: the path "
                                                   "%1 holds a double quote"),
                                      {*item}));
            return std::nullopt;
        }
    }
    const std::string commandLine = Quoted(plan.converter) + " " + Quoted(map.ovm) + " " + Quoted(plan.outputName);
    if (commandLine.size() > kMaxCommandLine) {
        ui.ShowMessage(Substitute(ui.Translate("MapConv",
                                               "Cannot start the converter: its command "
                                               "line is longer than %1 characters:"),
                                  {std::to_string(kMaxCommandLine)}) +
                       kMessageBreak + commandLine);
        return std::nullopt;
    }
    return commandLine;
}

// Runs the converter to its end. The editor's road has made the work folder
// current; a run kept apart starts the converter there.
ExecOutcome RunConverter(const ConversionPlan& plan, const std::string& commandLine,
                         std::chrono::milliseconds timeout) {
    // A TGA left by an earlier run must not pass for this run's output.
    fs::RemoveFile(plan.output);
    ExecOutcome outcome =
        RunAndWait(commandLine, 0, timeout, plan.scratch, plan.apart ? plan.layout.workDir : std::string());
    if (outcome.timedOut) fs::RemoveFile(plan.output);  // possibly half written
    return outcome;
}

// Why the run has no output, once the converter has ended: it was stopped
// at the time limit, ended without writing the picture, or never started.
std::string FailureMessage(Ui& ui, const ConversionPlan& plan, const ExecOutcome& outcome,
                           std::chrono::milliseconds timeout) {
    if (outcome.timedOut)
        return Substitute(ui.Translate("MapConv",
                                       "The converter did not end within %1 "
                                       "and has been stopped:"),
                          {DurationText(ui, timeout)}) +
               kMessageBreak + plan.converter;
    if (outcome.started) {
        const std::string errorLine = ErrorLineIn(outcome.output);
        // The user's overview first: the work file is the converter's business.
        return Substitute(ui.Translate("MapConv", "Cannot convert %1: the converter ended without writing %2"),
                          {plan.overview, plan.output}) +
               (errorLine.empty() ? "" : kMessageBreak + errorLine);
    }
    return Substitute(ui.Translate("MapConv", "Cannot start the converter %1"), {plan.converter}) +
           (outcome.startError.empty() ? "" : ": " + outcome.startError);
}

// What every run ends with, however it ends.
class ClosingSteps {
public:
    ClosingSteps(Ui& ui, ProgressDisplay& progress, bool apart) : ui_(ui), progress_(progress), apart_(apart) {}
    ~ClosingSteps() {
        try {
            ui_.SetCursor(Cursor::Default);
            progress_.SetPosition(0);
            if (!apart_) fs::SetCurrentDir(CurrentRunLayout().programDir + kSep);
        } catch (...) {
        }
    }
    ClosingSteps(const ClosingSteps&) = delete;
    ClosingSteps& operator=(const ClosingSteps&) = delete;

private:
    Ui& ui_;
    ProgressDisplay& progress_;
    bool apart_;
};

bool Convert(Ui& ui, ProgressDisplay& progress, MapPicture& picture, const MapFiles& map, int width, int height,
             const ConversionRunOptions& options) {
    ui.SetCursor(Cursor::Hourglass);
    progress.SetMax(4);
    progress.SetMin(1);
    progress.SetPosition(1);

    const ConversionPlan plan = PlanConversion(map, options);
    if (!CheckPrerequisites(ui, progress, plan, map)) return false;
    progress.StepIt();

    if (!plan.apart && !fs::SetCurrentDir(plan.layout.workDir)) return false;
    const std::optional<std::string> commandLine = ConverterCommandLine(ui, plan, map);
    if (!commandLine) return false;
    const ExecOutcome outcome = RunConverter(plan, *commandLine, options.converterTimeout);
    // The converter has ended here: its output is there now or never.
    if (outcome.timedOut || !fs::FileExists(plan.output)) {
        ui.ShowMessage(FailureMessage(ui, plan, outcome, options.converterTimeout));
        return false;
    }

    progress.StepIt();
    progress.SetCaption(Substitute(ui.Translate("MapConv", "Loading %1"), {plan.outputName}));
    LoadTgaPicture(ui, picture, plan.output, width, height);  // it reports its own failure
    progress.StepIt();

    // The picture is read: the TGA goes without the run waiting for the
    // file system to free it (a 4096 x 4096 one's 48 MB take it 9 to 15 ms).
    fs::DiscardFile(plan.output);
    if (!plan.leftover.empty()) fs::RemoveFile(plan.leftover);
    return true;
}

}  // namespace

bool CheckPathsExist(Ui& ui, const std::vector<std::string>& paths, PathKind kind) {
    try {
        std::string missing;
        for (const std::string& path : paths) {
            const bool present = kind == PathKind::Files ? fs::FileExists(path) : fs::DirectoryExists(path);
            if (!present) missing += path + kMessageBreak;
        }
        if (missing.empty()) return true;
        const std::string header = kind == PathKind::Files
                                       ? ui.Translate("MapConv", "Cannot Locate The Following Files :")
                                       : ui.Translate("MapConv", "Cannot Locate The Following Directories :");
        ui.ShowMessage(header + kMessageBreak + kMessageBreak + missing);
        return false;
    } catch (...) {
        return false;
    }
}

bool ConvertOverview(Ui& ui, ProgressDisplay& progress, MapPicture& picture, const MapFiles& map, int width,
                     int height, const ConversionRunOptions& options) {
    // One run of the editor's road at a time in the process: it makes the
    // work folder current and names its work files after the map, and the
    // battles browser converts beside the main window's Load. A run kept
    // apart needs neither, and waits for none.
    static std::mutex editorsRoad;
    const bool apart = !options.apartTag.empty();
    try {
        std::unique_lock<std::mutex> one(editorsRoad, std::defer_lock);
        if (!apart) one.lock();
        ClosingSteps closing(ui, progress, apart);
        return Convert(ui, progress, picture, map, width, height, options);
    } catch (...) {
        return false;  // an error ends the run silently
    }
}

}  // namespace veldra
