// Reading the game's install record from a real Wine prefix ($WINEPREFIX):
// ReadInstallInfo as the editor calls it at start-up and on every Load,
// beside the whole hive's reading that it replaced, alternately, each run
// after an idle pause, since the editor meets the file after seconds of
// idle, not in a warm loop.
//   install_record_bench [RUNS] [PAUSE_MS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "mappicture/Kv3Reg.h"
#include "platform/FileSystem.h"
#include "platform/WineRegFile.h"

namespace {

using Clock = std::chrono::steady_clock;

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

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 11;
    const int pauseMs = argc > 2 ? std::atoi(argv[2]) : 500;
    const char* prefix = std::getenv("WINEPREFIX");
    // atoi gives 0 for text that is no number, so a mistyped RUNS ends here as well.
    if (!prefix || runs <= 0) {
        std::fprintf(stderr, "usage: WINEPREFIX=PREFIX %s [RUNS] [PAUSE_MS]\n", argv[0]);
        return 2;
    }
    const std::string file = std::string(prefix) + "/system.reg";
    std::vector<std::uint8_t> bytes;
    veldra::registry::wine::Hive hive;
    // Done once before any timing: it shows that the file parses and supplies the size and key
    // count for the heading.
    if (!veldra::fs::ReadWholeFile(file, bytes) ||
        !veldra::registry::wine::ParseRegistryText(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), hive)) {
        std::fprintf(stderr, "%s: no registry file\n", file.c_str());
        return 1;
    }
    veldra::InstallInfo info;
    veldra::ReadInstallInfo(info);
    // A path of at most one character, such as a lone separator, counts as no record.
    if (info.InstalledTo.size() <= 1) {
        std::fprintf(stderr, "%s holds no install record\n", file.c_str());
        return 1;
    }
    std::printf("system.reg: %.1f MiB, %zu keys; InstalledTo %s\n", bytes.size() / 1048576.0,
                hive.keys.size(), info.InstalledTo.c_str());

    std::vector<double> record, whole;
    for (int i = 0; i < runs; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        // Both ways are timed within one pass, so a slow drift in the machine's load falls on both
        // medians alike.
        record.push_back(Milliseconds([] {
            veldra::InstallInfo read;
            veldra::ReadInstallInfo(read);
        }));
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        // Buffer and hive are made anew inside the timed body, so each run pays for their
        // allocation and release.
        whole.push_back(Milliseconds([&file] {
            std::vector<std::uint8_t> text;
            veldra::registry::wine::Hive all;
            veldra::fs::ReadWholeFile(file, text);
            veldra::registry::wine::ParseRegistryText(
                std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), all);
            all.Find("Software\\Wow6432Node\\Microsoft\\Microsoft Games\\Varnow\\3.00");
        }));
    }
    std::printf("median of %d runs, %d ms idle before each:\n", runs, pauseMs);
    std::printf("  ReadInstallInfo                      %.2f ms\n", Median(record));
    std::printf("  the whole hive read and parsed        %.2f ms\n", Median(whole));
    return 0;
}
