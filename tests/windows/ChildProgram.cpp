// The program that the process tests start: writes down how it was started,
// then ends with the exit code it was given.
//   windows_child REPORT-FILE EXIT-CODE [SLEEP-MS [PADDING...]]
#include <cstdio>
#include <cstdlib>

#include <windows.h>

int main(int argc, char** argv) {
    if (argc < 3) return 99;
    if (argc > 3) Sleep(static_cast<DWORD>(std::atoi(argv[3])));

    STARTUPINFOA startup;
    GetStartupInfoA(&startup);
    char cwd[MAX_PATH + 1] = {};
    GetCurrentDirectoryA(MAX_PATH, cwd);

    std::FILE* report = std::fopen(argv[1], "wb");
    if (!report) return 98;
    std::fprintf(report, "flags=%lu\nshow=%u\ncwd=%s\n", static_cast<unsigned long>(startup.dwFlags),
                 static_cast<unsigned>(startup.wShowWindow), cwd);
    std::fprintf(report, "argc=%d\n", argc);
    for (int i = 0; i < argc; ++i) std::fprintf(report, "arg%d=%s\n", i, argv[i]);
    std::fclose(report);
    return std::atoi(argv[2]);
}
