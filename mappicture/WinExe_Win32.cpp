// Starting a process and waiting for it, on Windows.
#include "mappicture/WinExe_.h"

#include <algorithm>
#include <cstring>

#include <windows.h>

namespace veldra {

namespace {

// A job that the started process is put into, so that a process that has to
// be ended is ended together with whatever it started in the meantime.
class ProcessJob {
public:
    explicit ProcessJob(HANDLE process) : job_(CreateJobObjectA(nullptr, nullptr)) {
        if (job_ && !AssignProcessToJobObject(job_, process)) {
            CloseHandle(job_);
            job_ = nullptr;
        }
    }
    ~ProcessJob() {
        if (job_) CloseHandle(job_);
    }
    ProcessJob(const ProcessJob&) = delete;
    ProcessJob& operator=(const ProcessJob&) = delete;

    void Terminate(HANDLE process) {
        const UINT code = static_cast<UINT>(-1);
        if (!job_ || !TerminateJobObject(job_, code)) TerminateProcess(process, code);
    }

private:
    HANDLE job_;
};

DWORD WaitLimit(std::chrono::milliseconds timeout) {
    if (timeout.count() <= 0) return 0;
    const auto longest = static_cast<std::chrono::milliseconds::rep>(INFINITE - 1);
    return static_cast<DWORD>(std::min(timeout.count(), longest));
}

}  // namespace

ExecOutcome RunAndWait(const std::string& commandLine, std::uint16_t showWindow,
                       std::chrono::milliseconds timeout) {
    ExecOutcome outcome;
    // A longer line would have to be cut, and a cut line may start something
    // else than was meant: refuse it.
    if (commandLine.size() > kMaxCommandLine) return outcome;
    char buffer[kMaxCommandLine + 1] = {};
    std::memcpy(buffer, commandLine.data(), commandLine.size());

    STARTUPINFOA startup;
    std::memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;  // 68 bytes in a 32-bit build, 104 in a 64-bit one
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = showWindow;

    // The program is taken from the start of the line; no inherited handles,
    // a console of its own, this process's environment and current directory.
    PROCESS_INFORMATION process;
    std::memset(&process, 0, sizeof process);
    if (!CreateProcessA(nullptr, buffer, nullptr, nullptr, FALSE,
                        CREATE_NEW_CONSOLE | NORMAL_PRIORITY_CLASS, nullptr, nullptr, &startup,
                        &process))
        return outcome;
    outcome.started = true;
    CloseHandle(process.hThread);

    // The converter starts nothing of its own, so joining the job right after
    // the start (not suspended, to keep the creation flags as they are) is soon enough.
    ProcessJob job(process.hProcess);
    if (WaitForSingleObject(process.hProcess, WaitLimit(timeout)) != WAIT_OBJECT_0) {
        job.Terminate(process.hProcess);
        WaitForSingleObject(process.hProcess, INFINITE);
        outcome.timedOut = true;
    } else {
        DWORD exitCode = 0;
        if (GetExitCodeProcess(process.hProcess, &exitCode))
            outcome.exitCode = static_cast<int>(exitCode);
    }
    CloseHandle(process.hProcess);
    return outcome;
}

}  // namespace veldra
