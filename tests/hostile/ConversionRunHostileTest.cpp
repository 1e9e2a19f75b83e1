// The conversion run with its folders broken and with converters that are
// missing, not executable, crash, hang or write nothing: every run ends with
// a message that says what went wrong, puts the cursor, the progress bar
// and the current directory back, and leaves nothing behind in Temp.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "FakeUi.h"
#include "Hostile.h"
#include "mappicture/MapConv_.h"
#include "mappicture/MapFiles.h"

namespace veldra::hostile {
namespace {

using namespace std::chrono_literals;
using testing::FakeProgress;
using testing::FakeUi;
using testing::WriteBytes;
using testing::WriteText;

// Line feed first, then carriage return, the reverse of the usual pair. Messages are compared
// character by character, so the order matters.
const std::string kBreak = "\n\r";

// RunCase takes this class by reference and the class takes RunCase as its parameter type, so one
// of the two has to be declared ahead.
class ConversionRun;

// One way to break the run and what it must report. setUp is called from the test body, after the
// fixture's SetUp, so it starts from a whole program folder and a good 3 x 2 overview.
struct RunCase {
    const char* what;
    std::function<void(ConversionRun&)> setUp;
    std::string message;  // with <exe>, <exe dir>, <temp> and <maps> for those paths
    // What ConvertOverview returns. It is true even when the converter's output is there but
    // cannot be loaded, as in the half-written TGA case, so it does not mean that a picture came
    // out.
    bool result;
    // Read from the marker that Script writes. The real converter leaves no marker, so its cases
    // say false although it does run.
    bool started;  // a stand-in converter ran
    bool messageIsPrefix = false;
};

class ConversionRun : public ProgramFolder, public ::testing::WithParamInterface<RunCase> {
public:
    // maps ends with a slash, because file names are appended to it directly. A case may point it
    // elsewhere in setUp, and Overview() and the <maps> tag follow. The pids file is written by
    // the hanging converter alone.
    std::string maps, marker, pids;

    // SetUp puts nothing at this path, so a case with an empty setUp has no converter.
    std::string Converter() const { return Exe() + kConverterName; }
    std::string Overview() const { return maps + "Kursk.ovm"; }

    // A stand-in converter that first leaves a marker to show it was started.
    void Script(const std::string& body) {
        // The marker is named by its full path, so it lands in the same place whatever directory
        // the converter is started in.
        WriteText(Converter(), "#!/bin/sh\necho > \"" + marker + "\"\n" + body);
        stdfs::permissions(Converter(), stdfs::perms::owner_all);
    }
    void RealConverter() { stdfs::create_symlink(VELDRA_HOSTILE_KV2TGA, Converter()); }

    std::string Expand(std::string text) const {
        // <exe> cannot match inside <exe dir>, since the closing bracket is part of the tag. The
        // first pair spells out its type so that the braced list can be deduced.
        for (const auto& [tag, value] : {std::pair<std::string, std::string>{"<exe>", Converter()},
                                         {"<exe dir>", Exe()},
                                         {"<temp>", Temp()},
                                         {"<maps>", maps}}) {
            // The search restarts at the beginning after each replacement, so a value must not
            // contain its own tag or the loop would not end.
            for (std::size_t at; (at = text.find(tag)) != std::string::npos;) text.replace(at, tag.size(), value);
        }
        return text;
    }

protected:
    void SetUp() override {
        ProgramFolder::SetUp();
        maps = root.file("Game") + "/Maps/";
        marker = root.file("converter-ran");
        pids = root.file("converter-pids");
        stdfs::create_directories(maps);
        WriteBytes(Overview(), Ovm(3, 2));
    }
};

// Whether a process has ended (a zombie that nobody reaps counts as ended).
bool Ended(pid_t pid) {
    // Signal 0 delivers nothing and only asks whether the process can be signalled.
    if (kill(pid, 0) != 0) return true;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The line reads "pid (name) state ...", and the name may itself hold blanks or brackets. The
    // last closing bracket is therefore the one to go by, with the state letter two characters
    // behind it. An unreadable file leaves the line empty, which counts as ended.
    const std::size_t close = line.rfind(')');
    return close == std::string::npos || line.compare(close + 2, 1, "Z") == 0;
}

std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + kBreak;
    return text;
}

// The second break leaves an empty line between the heading and the first path.
const std::string kDirectories = "Cannot Locate The Following Directories :" + kBreak + kBreak;
const std::string kFiles = "Cannot Locate The Following Files :" + kBreak + kBreak;
const std::string kNoOutput =
    "Cannot convert <maps>Kursk.ovm: the converter ended without writing <temp>Kursk.tga";

// The table is built when the tests are registered, before any temporary folder exists, which is
// why the messages hold tags that Expand fills in later.
std::vector<RunCase> RunCases() {
    return {
        {"Temp missing", [](ConversionRun& r) { stdfs::remove_all(r.Temp()); }, kDirectories + Lines({"<temp>"}),
         false, false},
        {"Temp a file",
         [](ConversionRun& r) {
             stdfs::remove_all(r.Temp());
             WriteText(r.program + "/Temp", "not a folder");
         },
         kDirectories + Lines({"<temp>"}), false, false},
        {"Exe missing", [](ConversionRun& r) { stdfs::remove_all(r.Exe()); }, kDirectories + Lines({"<exe dir>"}),
         false, false},
        {"the converter missing", [](ConversionRun&) {}, kFiles + Lines({"<exe>"}), false, false},
        {"the converter a folder", [](ConversionRun& r) { stdfs::create_directory(r.Converter()); },
         kFiles + Lines({"<exe>"}), false, false},
        {"the converter not executable",
         [](ConversionRun& r) {
             r.Script("exit 0\n");
             // Script has just granted all owner rights, so the execute bit has to be taken away
             // after it.
             stdfs::permissions(r.Converter(), stdfs::perms::owner_read | stdfs::perms::owner_write);
         },
         "Cannot start the converter <exe>: Permission denied", false, false},
        {"the converter's interpreter missing",
         [](ConversionRun& r) {
             // Script would name /bin/sh as interpreter, so this file is written by hand. Starting
             // it fails with "No such file or directory" although the script itself exists.
             WriteText(r.Converter(), "#!/nonexistent/shell\n");
             stdfs::permissions(r.Converter(), stdfs::perms::owner_all);
         },
         "Cannot start the converter <exe>: No such file or directory", false, false},
        {"the converter crashing", [](ConversionRun& r) { r.Script("kill -SEGV $$\n"); }, kNoOutput, false, true},
        {"the converter exiting without output", [](ConversionRun& r) { r.Script("exit 0\n"); }, kNoOutput, false,
         true},
        {"the converter hanging past the time limit",
         [](ConversionRun& r) {
             // Records two process ids, the background sleep and the shell itself. The shell waits
             // for the sleep, so both are alive when the 300 ms run out, and the test then checks
             // that both are gone.
             r.Script("sleep 600 &\necho $! > \"" + r.pids + "\"\necho $$ >> \"" + r.pids + "\"\nwait\n");
         },
         "The converter did not end within 300 ms and has been stopped:" + kBreak + "<exe>", false, true},
        {"the converter crashing half way through its output",
         [](ConversionRun& r) {
             // An 18-byte header for 3 x 2 pixels of 24 bits (octal 030), followed by 6 of the 18
             // pixel bytes it promises. The file name is relative, so the case depends on the
             // converter being started in Temp.
             r.Script(
                 "printf "
                 "'\\000\\000\\002\\000\\000\\000\\000\\040\\000\\000\\000\\000\\003\\000\\002\\000\\030\\000"
                 "abcdef' > Kursk.tga\nkill -SEGV $$\n");
         },
         "Error in Tga loading process", true, true},
        {"a TGA left over from an earlier run",
         [](ConversionRun& r) {
             // A complete, loadable TGA: if the run took it for fresh output, it would load a
             // picture instead of reporting that nothing was written.
             WriteBytes(r.Temp() + "Kursk.tga", Tga(3, 2));
             r.Script("exit 0\n");
         },
         kNoOutput, false, true},
        {"a truncated overview for the real converter",
         [](ConversionRun& r) {
             r.RealConverter();
             // The whole file is 16 + 2 x 3 x 2 = 28 bytes, so 27 leaves the last pixel one byte
             // short.
             WriteBytes(r.Overview(), Cut(Ovm(3, 2), 27));
         },
         kNoOutput + kBreak + "ERROR - could not read <maps>Kursk.ovm", false, false},
        {"overflowing dimensions for the real converter",
         [](ConversionRun& r) {
             r.RealConverter();
             // 2 x 65536 x 32768 is 2 to the 32nd, which wraps to 0 in 32 bits. A size check done
             // in 32 bits would accept this file, which has no pixels at all.
             WriteBytes(r.Overview(), Ovm(65536, 32768, 0));
         },
         kNoOutput + kBreak + "ERROR - could not read <maps>Kursk.ovm", false, false},
        {"an overview too wide for a TGA",
         [](ConversionRun& r) {
             r.RealConverter();
             // All 131072 pixel bytes are there, so reading succeeds and only the width stops the
             // conversion.
             WriteBytes(r.Overview(), Ovm(65536, 1));
         },
         kNoOutput + kBreak + "ERROR - <maps>Kursk.ovm is 65536 x 1 pixels, a TGA holds at most 65535 a side",
         false, false},
        {"the converter saying more than its error line",
         [](ConversionRun& r) { r.Script("echo starting\necho \"$1 -> ERROR - no map here\" >&2\necho done\n"); },
         kNoOutput + kBreak + "ERROR - no map here", false, true},
        {"the converter printing a flood and no error line",
         [](ConversionRun& r) { r.Script("yes 'no news' | head -c 2000000\n"); }, kNoOutput, false, true},
        {"the overview missing", [](ConversionRun& r) { stdfs::remove(r.Overview()); },
         "Cant find <maps>Kursk.ovm", false, false},
        {"the overview a folder",
         [](ConversionRun& r) {
             stdfs::remove(r.Overview());
             stdfs::create_directory(r.Overview());
         },
         "Cant find <maps>Kursk.ovm", false, false},
        {"the overview a device",
         [](ConversionRun& r) {
             stdfs::remove(r.Overview());
             // The path exists but reading it would never reach an end, so the run has to refuse
             // it before a converter is started.
             stdfs::create_symlink("/dev/zero", r.Overview());
         },
         "Cannot convert <maps>Kursk.ovm: it is not a regular file", false, false},
        {"a map folder with a double quote",
         [](ConversionRun& r) {
             // A converter that would start, so that the missing marker shows the run gave up
             // before launching it.
             r.Script("exit 0\n");
             r.maps = r.root.file("Game \"Gold\"") + "/";
             stdfs::create_directories(r.maps);
             WriteBytes(r.Overview(), Ovm(3, 2));
         },
         "Cannot start the converter: the path <maps>Kursk.ovm holds a double quote", false, false},
        {"a command line too long to start",
         [](ConversionRun& r) {
             r.Script("exit 0\n");
             // Two folders of 250 characters, because a single name is commonly limited to 255
             // bytes. With the slashes and Kursk.ovm they come to 511 characters, before the root
             // folder and the converter's own path are counted.
             r.maps = r.root.file(std::string(250, 'm')) + "/" + std::string(250, 'n') + "/";
             stdfs::create_directories(r.maps);
             WriteBytes(r.Overview(), Ovm(3, 2));
         },
         "Cannot start the converter: its command line is longer than 512 characters:" + kBreak, false, false,
         true},
    };
}

TEST_P(ConversionRun, EndsWithItsMessageAndLeavesNothingBehind) {
    const RunCase& c = GetParam();
    c.setUp(*this);
    const std::string output = Temp() + "Kursk.tga";
    // Taken after setUp, so the damage done by the case is part of the baseline. A left-over
    // Kursk.tga is taken out because the run must delete it.
    const Tree before = Without(Picture(root.path()), {"Veldra Editor/Temp/Kursk.tga"});

    FakeUi ui;
    FakeProgress progress;
    MapPicture picture;
    ConversionRunOptions options;
    // The hanging case's message quotes this number, so the two change together.
    options.converterTimeout = 300ms;
    const bool result =
        ConvertOverview(ui, progress, picture, FindMapFiles(*CheckMapName("Kursk"), maps), 67, 45, options);
    EXPECT_EQ(result, c.result);
    // Fatal on failure, since the checks below read messages[0].
    ASSERT_EQ(ui.messages.size(), 1u);
    if (c.messageIsPrefix)
        EXPECT_EQ(ui.messages[0].rfind(Expand(c.message), 0), 0u) << ui.messages[0];
    else
        EXPECT_EQ(ui.messages[0], Expand(c.message));
    EXPECT_EQ(stdfs::exists(marker), c.started);
    EXPECT_TRUE(picture.Empty()) << "no picture was loaded";

    EXPECT_EQ(ui.cursor, Cursor::Default);
    EXPECT_EQ(progress.position, 0);
    EXPECT_TRUE(stdfs::equivalent(fs::CurrentDir(), program));
    EXPECT_FALSE(stdfs::exists(output)) << "the output was left in Temp";
    EXPECT_FALSE(stdfs::exists(Temp() + "Kursk.bmp"));
    EXPECT_EQ(Without(Picture(root.path()), {"converter-ran", "converter-pids"}), before);

    // A converter that hung is ended together with what it started.
    std::ifstream started(pids);
    // Without a pids file the first read fails and the loop body is skipped.
    for (pid_t pid; started >> pid;) {
        // A killed process may take a moment to disappear, so each one is polled for up to five
        // seconds.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!Ended(pid) && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
        EXPECT_TRUE(Ended(pid)) << "process " << pid << " still runs";
    }
}

// CaseName turns every character but letters and digits into an underscore, so two descriptions
// must differ in more than punctuation: the framework rejects duplicate names.
INSTANTIATE_TEST_SUITE_P(Hostile, ConversionRun, ::testing::ValuesIn(RunCases()),
                         [](const auto& info) { return CaseName(info.param.what); });

}  // namespace
}  // namespace veldra::hostile
