#include "ProgramRun.h"

#include <cstdio>

#include "CaptureFile.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace kv2tgatest {
namespace {

std::string ReadBack(FILE* sink) {
    std::string text;
    std::rewind(sink);
    int c;
    while ((c = std::fgetc(sink)) != EOF) text.push_back(static_cast<char>(c));
    return text;
}

#ifdef _WIN32

// One argument as the C runtime's command-line reader splits it again:
// quoted, with backslashes doubled only where a quote follows them.
std::string Quoted(const std::string& arg) {
    std::string out = "\"";
    size_t slashes = 0;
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

// An inheritable handle for the child's standard input: the file, or the null device.
HANDLE OpenInput(const std::string& path) {
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    return CreateFileA(path.empty() ? "NUL" : path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       &inherit, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::string& stdinPath) {
    ProgramRun run{-1, {}};
    FILE* sink = CaptureFile();
    if (!sink) return run;
    HANDLE output = nullptr;
    DuplicateHandle(GetCurrentProcess(), reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(sink))),
                    GetCurrentProcess(), &output, 0, TRUE, DUPLICATE_SAME_ACCESS);
    HANDLE input = OpenInput(stdinPath);

    std::string line;
    for (const std::string& a : args) line += (line.empty() ? "" : " ") + Quoted(a);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process = {};
    std::fflush(stdout);
    if (CreateProcessA(program.c_str(), &line[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        // A program that crashed ends with the exception's status code.
        run.status = code >= 0xC0000000u ? -1 : static_cast<int>(code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    if (input != INVALID_HANDLE_VALUE) CloseHandle(input);
    CloseHandle(output);
    run.output = ReadBack(sink);
    std::fclose(sink);
    return run;
}

#else

}  // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::string& stdinPath) {
    FILE* sink = CaptureFile();
    std::fflush(stdout);
    pid_t child = fork();
    if (child == 0) {
        dup2(fileno(sink), 1);
        if (!stdinPath.empty()) {
            int in = open(stdinPath.c_str(), O_RDONLY);
            dup2(in, 0);
        }
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int raw = 0;
    waitpid(child, &raw, 0);
    ProgramRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadBack(sink)};
    std::fclose(sink);
    return run;
}

#endif

std::string Kv2TgaProgram() {
#ifdef _WIN32
    // The build folder's path means nothing to a Windows program: find the
    // converter from this program's own place.
    char self[MAX_PATH + 1] = {};
    std::string path(self, GetModuleFileNameA(nullptr, self, MAX_PATH));
    path = path.substr(0, path.find_last_of('\\') + 1) + KV2TGA_PROGRAM_FROM_TESTS;
    char full[MAX_PATH + 1] = {};
    DWORD length = GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
    return length > 0 && length <= MAX_PATH ? std::string(full, length) : path;
#else
    return KV2TGA_PROGRAM;
#endif
}

std::string ConsoleText(const std::string& text) {
#ifdef _WIN32
    std::string out;
    for (char c : text) {
        if (c == '\n') out.push_back('\r');
        out.push_back(c);
    }
    return out;
#else
    return text;
#endif
}

}  // namespace kv2tgatest
