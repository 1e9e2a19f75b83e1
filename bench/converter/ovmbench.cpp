// Helper for the converter benchmark.
//   ovmbench gen WIDTH HEIGHT FILE   writes an overview picture of that size
//   ovmbench run PROGRAM ARGS...     runs PROGRAM once, its output discarded, and
//                                    prints "<wall ms> <peak resident KiB> <exit status>"
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void putle(std::vector<unsigned char>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// Something like a map: smooth colour fields with some grain, so that neither
// a run-length coder nor a cache has it too easy.
int gen(int32_t width, int32_t height, const char* path) {
    std::vector<unsigned char> file(8, 0);
    putle(file, static_cast<uint32_t>(width));
    putle(file, static_cast<uint32_t>(height));
    file.reserve(16 + 2 * static_cast<size_t>(width) * height);
    uint32_t noise = 2463534242u;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            uint32_t grain = noise & 3;
            uint32_t red = ((x * 31 / (width > 1 ? width - 1 : 1)) + grain) & 31;
            uint32_t green = ((y * 31 / (height > 1 ? height - 1 : 1)) ^ grain) & 31;
            uint32_t blue = ((x + y) / 16 + grain) & 31;
            uint32_t word = red << 10 | green << 5 | blue;
            file.push_back(static_cast<unsigned char>(word));
            file.push_back(static_cast<unsigned char>(word >> 8));
        }
    }
    FILE* out = std::fopen(path, "wb");
    if (!out || std::fwrite(file.data(), 1, file.size(), out) != file.size() || std::fclose(out) != 0) {
        std::fprintf(stderr, "ovmbench: cannot write %s\n", path);
        return 1;
    }
    return 0;
}

int run(char** argv) {
    auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execvp(argv[0], argv);
        _exit(127);
    }
    int status = 0;
    struct rusage usage;
    wait4(child, &status, 0, &usage);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.3f %ld %d\n", ms, static_cast<long>(usage.ru_maxrss),
                WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "gen") == 0) return gen(std::atoi(argv[2]), std::atoi(argv[3]), argv[4]);
    if (argc >= 3 && std::strcmp(argv[1], "run") == 0) return run(argv + 2);
    std::fprintf(stderr, "usage: ovmbench gen WIDTH HEIGHT FILE | ovmbench run PROGRAM ARGS...\n");
    return 2;
}
