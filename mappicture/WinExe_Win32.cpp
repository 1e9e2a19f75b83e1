// Starting a process and waiting for it, on Windows.
#include "mappicture/WinExe_.h"

#include <algorithm>
#include <cstring>
#include <string>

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

// The system's text for an error code, without its closing line break.
std::string SystemMessage(DWORD error) {
    char text[512] = {};
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                  text, sizeof text, nullptr);
    while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r' || text[length - 1] == ' ' ||
                          text[length - 1] == '.'))
        --length;
    if (length == 0) return "error " + std::to_string(error);
    return std::string(text, length);
}

// Reasons a start may succeed a moment later: the program file still open
// for writing (just copied), or a short lack of resources.
bool Passing(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_NOT_ENOUGH_MEMORY ||
           error == ERROR_NO_SYSTEM_RESOURCES;
}

// An inheritable handle to a new, empty file that takes the child's output
// and goes when the last handle to it is closed.
HANDLE CreateScratchFile(const std::string& path) {
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    return CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
}

// The first kOutputKept bytes of the file; the child shares its position.
std::string ReadKept(HANDLE file) {
    std::string text(kOutputKept, '\0');
    DWORD done = 0;
    if (SetFilePointer(file, 0, nullptr, FILE_BEGIN) != 0 ||
        !ReadFile(file, &text[0], static_cast<DWORD>(text.size()), &done, nullptr))
        done = 0;
    text.resize(done);
    return text;
}

}  // namespace

ExecOutcome RunAndWait(const std::string& commandLine, std::uint16_t showWindow, std::chrono::milliseconds timeout,
                       const std::string& scratchFile, const std::string& workingDir) {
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

    // The output file is the only handle the child inherits.
    const HANDLE output = scratchFile.empty() ? INVALID_HANDLE_VALUE : CreateScratchFile(scratchFile);
    if (output != INVALID_HANDLE_VALUE) {
        startup.dwFlags |= STARTF_USESTDHANDLES;
        startup.hStdInput = nullptr;
        startup.hStdOutput = output;
        startup.hStdError = output;
    }

    // The program is taken from the start of the line; a console of its own
    // (none when its output is kept: a console's host process would inherit
    // the scratch file and keep it beyond the run), this process's
    // environment, and its current directory unless the caller names another.
    const DWORD console = output != INVALID_HANDLE_VALUE ? DETACHED_PROCESS : CREATE_NEW_CONSOLE;
    PROCESS_INFORMATION process;
    std::memset(&process, 0, sizeof process);
    DWORD error = 0;
    for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
        if (attempt > 0) Sleep(static_cast<DWORD>(StartPause(attempt).count()));
        if (CreateProcessA(nullptr, buffer, nullptr, nullptr, output != INVALID_HANDLE_VALUE,
                           console | NORMAL_PRIORITY_CLASS, nullptr,
                           workingDir.empty() ? nullptr : workingDir.c_str(), &startup, &process)) {
            error = 0;
            break;
        }
        error = GetLastError();
        if (!Passing(error)) break;
    }
    if (error != 0) {
        if (output != INVALID_HANDLE_VALUE) CloseHandle(output);
        outcome.startError = SystemMessage(error);
        return outcome;
    }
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
        if (GetExitCodeProcess(process.hProcess, &exitCode)) outcome.exitCode = static_cast<int>(exitCode);
    }
    CloseHandle(process.hProcess);
    if (output != INVALID_HANDLE_VALUE) {
        outcome.output = ReadKept(output);
        CloseHandle(output);
    }
    return outcome;
}

}  // namespace veldra
