// The editor's settings file when something else stands in its place: a
// named pipe, a link to a pipe or to a file of someone else's, a link that
// leads nowhere, another user's file. Reading never waits, and nothing but
// a regular file of the user's own is ever replaced: what stands there is
// left as it was. And a burst of changes makes one write, off the window's
// thread, and --help and --version answer whatever stands there.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Hostile.h"
#include "deploy/DeployCells.h"
#include "editor/kept/Settings.h"
#include "editor/kept/SettingsStore.h"

namespace veldra::hostile {
namespace {

using testing::TempDir;

// What the case's folder holds beside the settings' place, to show unchanged.
struct Place {
    std::string file;   // where the settings go
    std::string other;  // a file elsewhere that a link may lead to
};

struct StandInCase {
    std::string what;
    // Puts the stand-in at place.file; false when it cannot be made here.
    std::function<bool(const Place& place)> make;
};

bool MakePipe(const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; }

const StandInCase kStandIns[] = {
    {"a named pipe", [](const Place& p) { return MakePipe(p.file); }},
    {"a link to a named pipe",
     [](const Place& p) { return MakePipe(p.other) && symlink(p.other.c_str(), p.file.c_str()) == 0; }},
    {"a link to a settings file elsewhere",
     [](const Place& p) {
         testing::WriteText(p.other, "[painting]\nside=neutral\n");
         return symlink(p.other.c_str(), p.file.c_str()) == 0;
     }},
    {"a link that leads nowhere", [](const Place& p) { return symlink(p.other.c_str(), p.file.c_str()) == 0; }},
    {"another user's file",
     [](const Place& p) {
         testing::WriteText(p.file, "[painting]\nside=neutral\n");
         // Only the superuser can give a file away.
         return geteuid() == 0 && chown(p.file.c_str(), 65534, 65534) == 0;
     }},
};

// What lstat and the bytes show of a path, to compare before and after.
std::string Look(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return "none";
    std::string look =
        std::to_string(st.st_mode) + ":" + std::to_string(st.st_ino) + ":" + std::to_string(st.st_uid);
    if (S_ISLNK(st.st_mode)) {
        char target[4096];
        const ssize_t size = readlink(path.c_str(), target, sizeof target);
        look += ":" + std::string(target, size > 0 ? static_cast<std::size_t>(size) : 0);
    } else if (S_ISREG(st.st_mode)) {
        const Bytes bytes = testing::ReadBytes(path);
        look += ":" + std::string(bytes.begin(), bytes.end());
    }
    return look;
}

// Runs work on another thread; false when it has not ended within two
// seconds (pipe is then opened for writing until it ends).
bool EndsAtOnce(const std::string& pipe, const std::function<void()>& work) {
    std::atomic<bool> done{false};
    std::thread worker([&] {
        work();
        done = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const bool ended = done;
    while (!done) {
        const int fd = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    worker.join();
    return ended;
}

class SettingsStandIn : public ::testing::TestWithParam<StandInCase> {};

TEST_P(SettingsStandIn, IsReadWithoutWaitingAndLeftAlone) {
    TempDir dir;
    const Place place{dir.file("Veldra.conf"), dir.file("elsewhere")};
    if (!GetParam().make(place)) GTEST_SKIP() << "cannot be made here";
    const std::string file = Look(place.file), other = Look(place.other);
    const std::string pipe = stdfs::exists(place.other) ? place.other : place.file;
    EXPECT_TRUE(EndsAtOnce(pipe, [&] {
        Settings settings(QString::fromStdString(place.file));
        settings.SetSide(kRussian);
        settings.SetZoom(3);
        EXPECT_EQ(settings.Side(), kRussian);  // this run keeps them in memory
        settings.Sync();
    }));
    EXPECT_EQ(Look(place.file), file);
    EXPECT_EQ(Look(place.other), other);
    EXPECT_EQ(Look(place.file + ".damaged"), "none");
}

INSTANTIATE_TEST_SUITE_P(Hostile, SettingsStandIn, ::testing::ValuesIn(kStandIns),
                         [](const auto& info) { return CaseName(info.param.what); });

TEST(SettingsWrites, ABurstOfChangesIsOneWriteOffTheCallersThread) {
    TempDir dir;
    const QString file = QString::fromStdString(dir.file("Veldra.conf"));
    auto longest = std::chrono::steady_clock::duration::zero();
    {
        Settings settings(file);
        const auto store = SettingsStore::Of(file);
        for (int i = 0; i < 40; ++i) {
            const auto start = std::chrono::steady_clock::now();
            settings.SetSide(i % 2 ? kRussian : kNeutral);
            settings.SetTool(i % 2 ? "brush" : "rectangle");
            longest = std::max(longest, std::chrono::steady_clock::now() - start);
        }
        settings.Sync();
        EXPECT_EQ(store->Writes(), 1);
        // A change is in memory at once; the file follows a moment later.
        settings.SetZoom(2);
        EXPECT_EQ(Settings(file).Zoom(4), 2);
    }
    // No change waited for a disk.
    const double longestMs = std::chrono::duration<double, std::milli>(longest).count();
    EXPECT_LT(longestMs, 5.0);
    // The last of the burst is what the next run reads, and what the end wrote.
    const Settings again(file);
    EXPECT_EQ(again.Side(), kRussian);
    EXPECT_EQ(again.Tool({"rectangle", "brush"}), "brush");
    EXPECT_EQ(again.Zoom(4), 2);
}

// Killed at any moment while it writes its settings, a run leaves a whole
// file: the one before or the one after, never a cut one.
TEST(SettingsWrites, AKillWhileWritingLeavesAWholeFile) {
    TempDir dir;
    const std::string file = dir.file("Veldra.conf");
    for (int round = 0; round < 8; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            execl(VELDRA_SETTINGS_FOREVER, "settings-forever", file.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        // Until the first write is there, then a while into later ones.
        for (int wait = 0; wait < 2000 && !stdfs::exists(file); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + 7 * round));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "settings-forever ended by itself: " << status;
        const Bytes bytes = testing::ReadBytes(file);
        const std::string text(bytes.begin(), bytes.end());
        const Settings read(QString::fromStdString(file));
        EXPECT_NE(read.Side(), kGerman) << text;
        EXPECT_NE(text.find("side="), std::string::npos) << text;
        EXPECT_NE(text.find("tool="), std::string::npos) << text;
    }
}

#ifdef VELDRA_PROGRAM
TEST(SettingsWrites, HelpAndVersionAnswerWhateverStandsInTheSettingsPlace) {
    TempDir dir;
    stdfs::create_directories(dir.file("Veldra"));
    ASSERT_TRUE(MakePipe(dir.file("Veldra/Veldra.conf")));
    testing::ProgramOptions options;
    options.env = {{"XDG_CONFIG_HOME", dir.path().string()}, {"LANGUAGE", "en"}, {"QT_QPA_PLATFORM", "offscreen"}};
    options.timeLimitSeconds = 10;
    for (const char* option : {"--help", "--version"}) {
        const testing::ProgramRun run = testing::RunProgram(VELDRA_PROGRAM, {"veldra", option}, options);
        EXPECT_TRUE(run.exited) << option << " waited on the pipe";
        EXPECT_EQ(run.status, 0) << option;
        EXPECT_FALSE(run.out.empty()) << option;
    }
}
#endif

}  // namespace
}  // namespace veldra::hostile

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
