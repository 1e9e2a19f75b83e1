// Reading the game's install record from a real Wine prefix ($WINEPREFIX):
// ReadInstallInfo as the editor calls it at start-up and on every Load, each
// run after an idle pause, since the editor meets the file after seconds of
// idle, not in a warm loop:
//   - the file unchanged since the last reading (every Load but the first);
//   - the file changed since (a new time stamp, as Wine's save gives it), so
//     that it is read again;
//   - the first call in a fresh process (this program started again);
//   - beside them, the whole hive read and parsed, as the record once was.
//   install_record_bench [RUNS] [PAUSE_MS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "mappicture/Kv3Reg.h"
#include "platform/FileSystem.h"
#include "platform/WineRegFile.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kFirstCall = "--first-call";

// Takes its own copy, so sorting leaves the caller's run order alone. An even count averages the
// two middle values: {4, 1, 3, 2} sorts to 1, 2, 3, 4 and gives 2.5. At least one value is needed,
// which main ensures by refusing a run count below 1.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <typename Work>
double Milliseconds(const Work& work) {
    // The steady clock does not jump when the system time is set. What work creates in its own
    // body is destroyed before the second reading, so freeing it counts too.
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void ReadRecord() {
    veldra::InstallInfo read;
    veldra::ReadInstallInfo(read);
}

// A new modification time for each run, an hour old and a second older at
// each run, so that the file is as Wine leaves it after a save some time ago.
void Touch(const std::string& file, int run) {
    static const time_t base = time(nullptr) - 3600;
    timespec times[2];
    times[0].tv_sec = base - run;
    times[0].tv_nsec = 123456789;
    times[1] = times[0];
    utimensat(AT_FDCWD, file.c_str(), times, 0);
}

// This program started again, timing its first ReadInstallInfo.
double FirstCallInFreshProcess(const char* self) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(self), const_cast<char*>(kFirstCall), nullptr};
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, self, &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    char text[64] = {};
    const ssize_t got = read(out[0], text, sizeof text - 1);
    close(out[0]);
    int status = 0;
    if (started) waitpid(pid, &status, 0);
    return started && got > 0 ? std::atof(text) : -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == kFirstCall) {
        std::printf("%.4f\n", Milliseconds(ReadRecord));
        return 0;
    }
    const int runs = argc > 1 ? std::atoi(argv[1]) : 11;
    const int pauseMs = argc > 2 ? std::atoi(argv[2]) : 500;
    const char* prefix = std::getenv("WINEPREFIX");
    if (!prefix || runs <= 0) {
        std::fprintf(stderr, "usage: WINEPREFIX=PREFIX %s [RUNS] [PAUSE_MS]\n", argv[0]);
        return 2;
    }
    const std::string file = std::string(prefix) + "/system.reg";
    std::vector<std::uint8_t> bytes;
    veldra::registry::wine::Hive hive;
    if (!veldra::fs::ReadWholeFile(file, bytes) ||
        !veldra::registry::wine::ParseRegistryText(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), hive)) {
        std::fprintf(stderr, "%s: no registry file\n", file.c_str());
        return 1;
    }
    Touch(file, 0);
    veldra::InstallInfo info;
    veldra::ReadInstallInfo(info);
    if (info.InstalledTo.size() <= 1) {
        std::fprintf(stderr, "%s holds no install record\n", file.c_str());
        return 1;
    }
    std::printf("system.reg: %.2f MB, %zu keys; InstalledTo %s\n", bytes.size() / 1e6, hive.keys.size(),
                info.InstalledTo.c_str());

    const auto pause = [pauseMs] { std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs)); };
    std::vector<double> unchanged, changed, first, whole;
    for (int i = 0; i < runs; ++i) {
        pause();
        unchanged.push_back(Milliseconds(ReadRecord));
        Touch(file, i + 1);
        pause();
        changed.push_back(Milliseconds(ReadRecord));
        pause();
        first.push_back(FirstCallInFreshProcess(argv[0]));
        pause();
        whole.push_back(Milliseconds([&file] {
            std::vector<std::uint8_t> text;
            veldra::registry::wine::Hive all;
            veldra::fs::ReadWholeFile(file, text);
            veldra::registry::wine::ParseRegistryText(
                std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), all);
            all.Find("Software\\Wow6432Node\\Microsoft\\Microsoft Games\\Varnow\\3.00");
        }));
    }
    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    std::printf("median (range) of %d runs, %d ms idle before each, load average %.1f:\n", runs, pauseMs, load[0]);
    const auto row = [](const char* what, const std::vector<double>& ms) {
        std::printf("  %-44s %6.2f ms  (%.2f-%.2f)\n", what, Median(ms), *std::min_element(ms.begin(), ms.end()),
                    *std::max_element(ms.begin(), ms.end()));
    };
    row("ReadInstallInfo, the file unchanged", unchanged);
    row("ReadInstallInfo, the file changed since", changed);
    row("ReadInstallInfo, first call in a fresh process", first);
    row("the whole hive read and parsed", whole);
    return 0;
}
