#include "ProgramRunner.h"

#include <cstdio>

#ifdef _WIN32
#include <filesystem>

#include <io.h>
#include <process.h>
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace veldra::testing {

namespace {

// A fresh file that takes one of the child's streams, gone once closed.
std::FILE* CaptureFile() {
#ifdef _WIN32
    // The runtime's tmpfile picks names that collide between test programs
    // running at the same time, and then fails: a name of this process's own.
    static int counter = 0;
    const std::string name = (std::filesystem::temp_directory_path() /
                              ("veldra-run-" + std::to_string(_getpid()) + "-" + std::to_string(counter++)))
                                 .string();
    return std::fopen(name.c_str(), "w+bD");  // D: deleted when closed
#else
    return std::tmpfile();
#endif
}

std::string ReadBack(std::FILE* sink) {
    std::string text;
    if (!sink) return text;
    std::fflush(sink);
    std::rewind(sink);
    for (int c; (c = std::fgetc(sink)) != EOF;) text.push_back(static_cast<char>(c));
    return text;
}

#ifdef _WIN32

// One argument as the C runtime's command-line reader splits it again:
// quoted, with backslashes doubled only where a quote follows them.
std::string Quoted(const std::string& arg) {
    std::string out = "\"";
    std::size_t slashes = 0;
    for (char c : arg) {
        if (c == '\\') {
            ++slashes;
            continue;
        }
        out.append(c == '"' ? 2 * slashes + 1 : slashes, '\\');
        slashes = 0;
        out.push_back(c);
    }
    out.append(2 * slashes, '\\');
    out.push_back('"');
    return out;
}

HANDLE Inheritable(std::FILE* file) {
    HANDLE handle = nullptr;
    DuplicateHandle(GetCurrentProcess(), reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))),
                    GetCurrentProcess(), &handle, 0, TRUE, DUPLICATE_SAME_ACCESS);
    return handle;
}

#endif

}  // namespace

#ifdef _WIN32

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const ProgramOptions& options) {
    ProgramRun run;
    std::FILE* out = CaptureFile();
    std::FILE* err = CaptureFile();
    if (!out || !err) {
        if (out) std::fclose(out);
        if (err) std::fclose(err);
        return run;
    }
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    const HANDLE input =
        CreateFileA(options.stdinPath.empty() ? "NUL" : options.stdinPath.c_str(), GENERIC_READ,
                    FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    const HANDLE output = Inheritable(out), error = Inheritable(err);

    std::string line;
    for (const std::string& a : args) line += (line.empty() ? "" : " ") + Quoted(a);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = error;
    PROCESS_INFORMATION process = {};
    std::fflush(nullptr);
    if (CreateProcessA(program.c_str(), &line[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                       &process)) {
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        // A program that crashed ends with the exception's status code.
        run.exited = code < 0xC0000000u;
        run.status = run.exited ? static_cast<int>(code) : -1;
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    if (input != INVALID_HANDLE_VALUE) CloseHandle(input);
    CloseHandle(output);
    CloseHandle(error);
    run.out = ReadBack(out);
    run.err = ReadBack(err);
    std::fclose(out);
    std::fclose(err);
    return run;
}

#else

namespace {

// In the child, before the program starts: the streams, the environment
// and the limits. Only calls that are safe after fork.
[[noreturn]] void StartChild(const std::string& program, char* const* argv, const ProgramOptions& options, int out,
                             int err) {
    const int in = open(options.stdinPath.empty() ? "/dev/null" : options.stdinPath.c_str(), O_RDONLY);
    if (in >= 0) dup2(in, 0);
    dup2(out, 1);
    if (err >= 0) dup2(err, 2);  // else the terminal stays standard error
    for (const auto& [name, value] : options.env) setenv(name.c_str(), value.c_str(), 1);
    if (options.fileSizeLimit >= 0) {
        // The write then fails with an error, as on a full disk, instead of
        // the signal that ends a process by default.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{static_cast<rlim_t>(options.fileSizeLimit), static_cast<rlim_t>(options.fileSizeLimit)};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    alarm(options.timeLimitSeconds);  // the timer survives exec
    execv(program.c_str(), argv);
    _exit(127);
}

}  // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const ProgramOptions& options) {
    ProgramRun run;
    std::FILE* out = CaptureFile();
    std::FILE* err = options.errorOnTerminal ? nullptr : CaptureFile();
    if (!out || (!err && !options.errorOnTerminal)) {
        if (out) std::fclose(out);
        if (err) std::fclose(err);
        return run;
    }
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::fflush(nullptr);

    int terminal = -1;
    const pid_t child = options.errorOnTerminal ? forkpty(&terminal, nullptr, nullptr, nullptr) : fork();
    if (child == 0) StartChild(program, argv.data(), options, fileno(out), err ? fileno(err) : -1);
    if (terminal >= 0) {
        // Read until the child's side is gone (EIO on Linux), then reap it.
        char buffer[4096];
        for (ssize_t got; (got = read(terminal, buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR);)
            if (got > 0) run.err.append(buffer, static_cast<std::size_t>(got));
        close(terminal);
    }
    if (child > 0) {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        run.exited = WIFEXITED(status);
        run.status = run.exited ? WEXITSTATUS(status) : -1;
    }
    run.out = ReadBack(out);
    std::fclose(out);
    if (err) {
        run.err = ReadBack(err);
        std::fclose(err);
    }
    return run;
}

#endif

}  // namespace veldra::testing
