// A named pipe where the editor expects a file (a battle file, a map
// descriptor, a TGA, the prefix's system.reg): opening one for reading
// waits for a writer that never comes, so each reader must refuse it at
// once with its usual failure.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FakeUi.h"
#include "Hostile.h"
#include "deploy/BattleFile.h"
#include "deploy/MapDescriptor.h"
#include "mappicture/Kv3Reg.h"
#include "mappicture/MapConv_.h"
#include "mappicture/MapFiles.h"

namespace veldra::hostile {
namespace {

using testing::FakeUi;

// Opens the pipe's other end if the reader is still stuck after a while,
// so that a reader that waits gets its end of file and the case fails
// instead of hanging the suite.
class PipeWatchdog {
public:
    explicit PipeWatchdog(std::string pipe) : pipe_(std::move(pipe)), thread_([this] { Watch(); }) {}
    ~PipeWatchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        changed_.notify_one();
        thread_.join();
    }
    PipeWatchdog(const PipeWatchdog&) = delete;
    PipeWatchdog& operator=(const PipeWatchdog&) = delete;

    bool Rescued() const { return rescued_; }

private:
    void Watch() {
        std::unique_lock<std::mutex> lock(mutex_);
        if (changed_.wait_for(lock, std::chrono::seconds(3), [this] { return done_; })) return;
        const int fd = open(pipe_.c_str(), O_WRONLY | O_NONBLOCK);  // succeeds only with a reader waiting
        if (fd >= 0) {
            rescued_ = true;
            close(fd);
        }
    }

    std::string pipe_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool done_ = false;
    bool rescued_ = false;
    std::thread thread_;
};

struct PipeCase {
    const char* what;
    const char* name;  // the pipe's file name in the folder
    // Runs the reader on the pipe; the messages it showed go to ui.
    std::function<void(FakeUi& ui, const std::string& pipe, const std::string& folder)> read;
    std::vector<std::string> messages;  // with <pipe> for the pipe's path
};

std::vector<PipeCase> PipeCases() {
    return {
        {"a battle file to load",
         "battle.btl",
         [](FakeUi& ui, const std::string& pipe, const std::string&) {
             std::string name = "Previous";
             DeployCells cells;
             EXPECT_FALSE(LoadDeployment(ui, pipe, name, cells));
             EXPECT_EQ(name, "Previous");
         },
         {"Unable to load <pipe>\n\rFile may be locked by another application\n\rNot a regular file"}},
        {"a battle file to save from",
         "battle.btl",
         [](FakeUi& ui, const std::string& pipe, const std::string& folder) {
             SaveDeployment(ui, folder + "copy.btl", pipe, DeployCells(625, "1"));
             EXPECT_FALSE(stdfs::exists(folder + "copy.btl"));
         },
         {"File maybe locked by another application\n\rNot a regular file"}},
        {"a map descriptor",
         "Kursk.txt",
         [](FakeUi& ui, const std::string& pipe, const std::string&) {
             int columns = 11, rows = 12;
             EXPECT_FALSE(GetDepSize(ui, pipe, columns, rows));
             EXPECT_EQ(columns, 11);
         },
         {"Unable to obtain deployment size from <pipe>"}},
        {"a TGA",
         "Kursk.tga",
         [](FakeUi& ui, const std::string& pipe, const std::string&) {
             MapPicture picture;
             EXPECT_FALSE(LoadTgaPicture(ui, picture, pipe, 67, 45));
         },
         {"Error in Tga loading process"}},
        {"an overview to convert",
         "Kursk.ovm",
         [](FakeUi& ui, const std::string&, const std::string& folder) {
             testing::FakeProgress progress;
             MapPicture picture;
             EXPECT_FALSE(
                 ConvertOverview(ui, progress, picture, FindMapFiles(*CheckMapName("Kursk"), folder), 67, 45));
         },
         {"Cannot convert <pipe>: it is not a regular file"}},
        {"the prefix's system.reg",
         "system.reg",
         [](FakeUi&, const std::string&, const std::string& folder) {
             const char* saved = std::getenv("WINEPREFIX");
             const std::string previous = saved ? saved : "";
             setenv("WINEPREFIX", folder.c_str(), 1);
             InstallInfo info;
             EXPECT_NO_THROW(ReadInstallInfo(info));
             EXPECT_EQ(info.InstalledTo, "/");
             if (saved)
                 setenv("WINEPREFIX", previous.c_str(), 1);
             else
                 unsetenv("WINEPREFIX");
         },
         {}},
    };
}

class NamedPipe : public ProgramFolder, public ::testing::WithParamInterface<PipeCase> {};

TEST_P(NamedPipe, IsRefusedAtOnceWithTheReadersUsualFailure) {
    const PipeCase& c = GetParam();
    const std::string folder = root.dir();
    const std::string pipe = folder + c.name;
    ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
    FakeUi ui;
    {
        PipeWatchdog watchdog(pipe);
        c.read(ui, pipe, folder);
        EXPECT_FALSE(watchdog.Rescued()) << "the reader waited for something to write to the pipe";
    }
    std::vector<std::string> expected;
    for (std::string message : c.messages) {
        const std::size_t at = message.find("<pipe>");
        if (at != std::string::npos) message.replace(at, 6, pipe);
        expected.push_back(message);
    }
    EXPECT_EQ(ui.messages, expected);
}

INSTANTIATE_TEST_SUITE_P(Hostile, NamedPipe, ::testing::ValuesIn(PipeCases()),
                         [](const auto& info) { return CaseName(info.param.what); });

}  // namespace
}  // namespace veldra::hostile
