// Starting a process where there is no CreateProcess: the Windows command
// line is split by the Windows rules and started with posix_spawn, never
// through a shell.
#include "mappicture/WinExe_.h"

#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "mappicture/SplitCommandLine.h"

extern char** environ;

namespace veldra {

namespace {

// Owns the spawn attributes and file actions for one start.
struct SpawnSetup {
    posix_spawnattr_t attr;
    posix_spawn_file_actions_t actions;
    bool ok = false;

    explicit SpawnSetup(bool hidden) {
        if (posix_spawnattr_init(&attr) != 0) return;
        if (posix_spawn_file_actions_init(&actions) != 0) {
            posix_spawnattr_destroy(&attr);
            return;
        }
        // Its own process group, so that a hung process can be ended together
        // with whatever it started; a clean signal state, as a new process has.
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        sigdelset(&all, SIGKILL);
        sigdelset(&all, SIGSTOP);
        ok = posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK |
                                                 POSIX_SPAWN_SETSIGDEF) == 0 &&
             posix_spawnattr_setpgroup(&attr, 0) == 0 &&
             posix_spawnattr_setsigmask(&attr, &none) == 0 &&
             posix_spawnattr_setsigdefault(&attr, &all) == 0;
        // A hidden console: nothing to read, and its output seen by nobody.
        if (ok && hidden) {
            ok = posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0) == 0 &&
                 posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0) == 0 &&
                 posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0) == 0;
        }
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
        // No inherited handles beyond the standard three.
        if (ok) ok = posix_spawn_file_actions_addclosefrom_np(&actions, 3) == 0;
#endif
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attr);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

int ExitCodeOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);  // as a shell reports it
    return -1;
}

int Reap(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) == -1) {
        if (errno != EINTR) return -1;
    }
    return ExitCodeOf(status);
}

// Waits until pid has ended, without reaping it, at most for timeout. True
// when it ended. A watcher thread blocks in waitid so that the wait neither
// polls nor depends on signal handlers.
bool WaitForEnd(pid_t pid, std::chrono::milliseconds timeout) {
    std::mutex mutex;
    std::condition_variable changed;
    bool ended = false;
    std::thread watcher;
    try {
        watcher = std::thread([&] {
            siginfo_t info;
            while (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) == -1 &&
                   errno == EINTR) {
            }
            std::lock_guard<std::mutex> lock(mutex);
            ended = true;
            changed.notify_one();
        });
    } catch (const std::system_error&) {
        return true;  // no thread to time the wait: wait as long as it takes
    }
    bool inTime;
    {
        std::unique_lock<std::mutex> lock(mutex);
        inTime = changed.wait_for(lock, timeout, [&] { return ended; });
    }
    // The process is not reaped yet, so its id (and group id) cannot have
    // been reused: ending the group reaches it and whatever it started.
    if (!inTime) kill(-pid, SIGKILL);
    watcher.join();
    return inTime;
}

}  // namespace

ExecOutcome RunAndWait(const std::string& commandLine, std::uint16_t showWindow,
                       std::chrono::milliseconds timeout) {
    ExecOutcome outcome;
    if (commandLine.size() > kMaxCommandLine) return outcome;
    std::vector<std::string> args = SplitCommandLine(commandLine);
    if (args.empty() || args.front().empty()) return outcome;

    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    SpawnSetup setup(showWindow == 0);
    if (!setup.ok) return outcome;
    pid_t pid = 0;
    // glibc reports a program that cannot be executed as the call's error.
    if (posix_spawn(&pid, argv.front(), &setup.actions, &setup.attr, argv.data(), environ) != 0)
        return outcome;

    outcome.started = true;
    outcome.timedOut = !WaitForEnd(pid, timeout);
    const int code = Reap(pid);
    if (!outcome.timedOut) outcome.exitCode = code;
    return outcome;
}

}  // namespace veldra
