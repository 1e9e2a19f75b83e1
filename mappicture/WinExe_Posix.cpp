// Starting a process where there is no CreateProcess: the Windows command
// line is split by the Windows rules and started with posix_spawn, never
// through a shell.
#include "mappicture/WinExe_.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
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

    // output: a descriptor that takes standard output and error, or -1;
    // folder: where the process starts, or "" for this process's folder.
    SpawnSetup(bool hidden, int output, const std::string& folder) {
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
        ok = posix_spawnattr_setflags(
                 &attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) == 0 &&
             posix_spawnattr_setpgroup(&attr, 0) == 0 && posix_spawnattr_setsigmask(&attr, &none) == 0 &&
             posix_spawnattr_setsigdefault(&attr, &all) == 0;
        if (ok && output >= 0) {
            ok = posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0) == 0 &&
                 posix_spawn_file_actions_adddup2(&actions, output, 1) == 0 &&
                 posix_spawn_file_actions_adddup2(&actions, output, 2) == 0;
        } else if (ok && hidden) {
            // A hidden console: nothing to read, and its output seen by nobody.
            ok = posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0) == 0 &&
                 posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0) == 0 &&
                 posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0) == 0;
        }
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
        // No inherited handles beyond the standard three.
        if (ok) ok = posix_spawn_file_actions_addclosefrom_np(&actions, 3) == 0;
#endif
        if (ok && !folder.empty()) {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 29))
            // The child's own folder, set in the child: threads of this
            // process may start others at the same time.
            ok = posix_spawn_file_actions_addchdir_np(&actions, folder.c_str()) == 0;
#else
            ok = false;
#endif
        }
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attr);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

constexpr std::chrono::milliseconds kLongestPause{10};

// Reasons a start may succeed a moment later: the program file still open
// for writing somewhere (just copied, or a descriptor inherited by a process
// forked elsewhere), a short lack of processes or memory.
bool Passing(int error) { return error == ETXTBSY || error == EAGAIN || error == EINTR; }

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

using Clock = std::chrono::steady_clock;

// Milliseconds left until deadline, rounded up, as poll takes them.
int MillisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, std::numeric_limits<int>::max()));
}

// Linux: a process descriptor becomes readable when the process ends, so
// the wait is one blocking call. Nothing when the kernel offers none (or
// poll fails on it), and the caller waits another way.
std::optional<bool> WaitOnProcessDescriptor(pid_t pid, Clock::time_point deadline) {
#ifdef SYS_pidfd_open
    const int fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (fd < 0) return std::nullopt;
    std::optional<bool> ended;
    for (;;) {
        pollfd watch{fd, POLLIN, 0};
        const int ready = poll(&watch, 1, MillisecondsLeft(deadline));
        if (ready > 0)
            ended = true;
        else if (ready == 0)
            ended = false;
        else if (errno == EINTR)
            continue;
        break;
    }
    close(fd);
    return ended;
#else
    (void)pid, (void)deadline;
    return std::nullopt;
#endif
}

// Waits until pid has ended, without reaping it, at most for timeout. True
// when it ended.
bool WaitForEnd(pid_t pid, std::chrono::milliseconds timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    if (std::optional<bool> ended = WaitOnProcessDescriptor(pid, deadline)) return *ended;

    // Elsewhere: look again at growing intervals, never spinning.
    for (auto pause = std::chrono::milliseconds(1);; pause = std::min(pause * 2, kLongestPause)) {
        siginfo_t info{};
        if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == -1) {
            if (errno == EINTR) continue;
            return true;  // no longer a child to wait for
        }
        if (info.si_pid == pid) return true;
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - Clock::now()));
    }
}

// The first kOutputKept bytes of what the process wrote to fd.
std::string ReadKept(int fd) {
    std::string text(kOutputKept, '\0');
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t got = pread(fd, &text[done], text.size() - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    text.resize(done);
    return text;
}

}  // namespace

ExecOutcome RunAndWait(const std::string& commandLine, std::uint16_t showWindow, std::chrono::milliseconds timeout,
                       const std::string& scratchFile, const std::string& workingDir) {
    ExecOutcome outcome;
    if (commandLine.size() > kMaxCommandLine) return outcome;
    std::vector<std::string> args = SplitCommandLine(commandLine);
    if (args.empty() || args.front().empty()) return outcome;

    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    // Made here, not in the child, so that a folder that takes no file costs
    // only the capture, never the start; unlinked at once, so that nothing
    // is left behind, whatever happens next.
    const int output = scratchFile.empty()
                           ? -1
                           : open(scratchFile.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (output >= 0) unlink(scratchFile.c_str());
    SpawnSetup setup(showWindow == 0, output, workingDir);
    if (!setup.ok) {
        if (output >= 0) close(output);
        outcome.startError = "the start could not be prepared";
        return outcome;
    }
    pid_t pid = 0;
    // glibc reports a program that cannot be executed as the call's error.
    int error = 0;
    for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(StartPause(attempt));
        error = posix_spawn(&pid, argv.front(), &setup.actions, &setup.attr, argv.data(), environ);
        if (!Passing(error)) break;
    }
    if (error != 0) {
        if (output >= 0) close(output);
        outcome.startError = std::strerror(error);
        return outcome;
    }

    outcome.started = true;
    outcome.timedOut = !WaitForEnd(pid, timeout);
    // The process is not reaped yet, so its id (and group id) cannot have
    // been reused: ending the group reaches it and whatever it started.
    if (outcome.timedOut) kill(-pid, SIGKILL);
    const int code = Reap(pid);
    if (!outcome.timedOut) outcome.exitCode = code;
    if (output >= 0) {
        outcome.output = ReadKept(output);
        close(output);
    }
    return outcome;
}

}  // namespace veldra
