// Starting a process and waiting for it.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace veldra {

// The longest command line that is started.
constexpr std::size_t kMaxCommandLine = 512;

// How long a process may run before it is ended: generous, so that only a
// process that hangs reaches it.
constexpr std::chrono::milliseconds kExecTimeout{60000};

struct ExecOutcome {
    bool started = false;    // the process was created
    bool timedOut = false;   // it was still running after the limit and has been ended
    int exitCode = -1;       // its exit code, when it ended by itself
    std::string startError;  // the system's reason, when it could not be created
    std::string output;      // what it printed, when asked for: the first kOutputKept bytes
};

constexpr std::size_t kOutputKept = 64 * 1024;

// Starts the program that the (Windows-quoted) command line names, with the
// given show-window code (0 hides its console; elsewhere 0 sends its
// standard streams nowhere), and waits for it to end, at most for timeout;
// a process still running then is ended with everything it started. A line
// longer than kMaxCommandLine characters is not started. With scratchFile
// (a path in a writable folder) the process's standard output and error are
// kept in outcome.output; the file is gone when the call returns, however
// the process ended, and a folder that takes no file costs the capture only.
// The process starts in workingDir, or in this process's current folder when
// it is empty; this process's own current folder never changes. A start that
// fails for a passing reason (the program file still open for writing, a
// short lack of resources) is tried again, kStartAttempts times in all
// (see below).
// Implemented once per platform.
ExecOutcome RunAndWait(const std::string& commandLine, std::uint16_t showWindow, std::chrono::milliseconds timeout,
                       const std::string& scratchFile = {}, const std::string& workingDir = {});

// The start's attempts, with a pause of StartPause(n) before attempt n (from
// 1): 5, 10, 20, 40 and 80 ms, so that a start that keeps failing gives up
// after StartRetryTime() of pauses, some 150 ms.
constexpr int kStartAttempts = 6;
constexpr std::chrono::milliseconds StartPause(int attempt) {
    return std::chrono::milliseconds(5 << (attempt - 1));
}
constexpr std::chrono::milliseconds StartRetryTime() {
    std::chrono::milliseconds total{0};
    for (int attempt = 1; attempt < kStartAttempts; ++attempt) total += StartPause(attempt);
    return total;
}

// The exit code of the process the command line started; -1 when it cannot
// be started, the line is longer than 512 characters, or it had to be ended
// after timeout.
inline int ExecAndWait(const std::string& commandLine, std::uint16_t showWindow,
                       std::chrono::milliseconds timeout = kExecTimeout) {
    const ExecOutcome outcome = RunAndWait(commandLine, showWindow, timeout);
    return outcome.started && !outcome.timedOut ? outcome.exitCode : -1;
}

}  // namespace veldra
