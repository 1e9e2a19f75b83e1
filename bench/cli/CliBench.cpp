// veldra-cli measured as a user runs it, one whole process at a time, on a
// sample install made afresh:
//  - show of one battle on a 25 x 25 map, its extent read (median of many);
//  - render of 100 battles of 25 x 25 maps with -j 1, -j 8 and -j as many
//    as the cores, the battles
//    all on one map and each on a map of its own (each converted then);
//  - the peak memory (largest resident set) of those renders beside that of
//    one battle;
//  - render of 1 good battle among 9,999 missing ones: the checks over all
//    the outputs and battles must grow with their number, not its square;
//  - diff and check of 1,000 battles beside show of the same battles: one
//    whole process per battle, the three commands taking turns battle by
//    battle so that the machine's load falls on them alike, and check and
//    show of all 1,000 in one process.
//   cli_bench [RUNS]   (render runs per figure, default 3)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SampleGame.h"

extern char** environ;

namespace {

namespace stdfs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;

struct Run {
    double ms = 0;
    long peakKib = 0;
    double cpuMs = 0;  // processor time, user and system, of all its threads
};

// Runs veldra-cli with args, its output to nowhere; aborts unless it ends
// with the status expected.
Run RunCli(const std::vector<std::string>& args, int expectedStatus = 0) {
    std::vector<char*> argv{const_cast<char*>(VELDRA_CLI)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (expectedStatus != 0) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, VELDRA_CLI, &actions, nullptr, argv.data(), environ) != 0) std::abort();
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != expectedStatus) {
        std::fprintf(stderr, "veldra-cli %s ended with status %d, not %d\n", args[0].c_str(),
                     WIFEXITED(status) ? WEXITSTATUS(status) : -1, expectedStatus);
        std::exit(1);
    }
    const auto cpu = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {ms, usage.ru_maxrss, cpu(usage.ru_utime) + cpu(usage.ru_stime)};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

Bytes Read(const stdfs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void Write(const stdfs::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// 100 battles from the sample's battle on its 25 x 25 map, each with cells
// of its own; with ownMaps, battle k on the map Mapk, a copy of that map.
std::vector<std::string> MakeBattles(const veldra::sample::SampleInstall& game, const stdfs::path& dir,
                                     bool ownMaps) {
    const auto big = std::find_if(game.battles.begin(), game.battles.end(),
                                  [](const auto& b) { return b.columns == 25 && b.rows == 25; });
    const Bytes source = Read(big->path);
    stdfs::create_directories(dir);
    std::vector<std::string> paths;
    for (int k = 0; k < 100; ++k) {
        Bytes battle = source;
        for (int i = 0; i < 625; ++i) battle[2680 + i] = static_cast<std::uint8_t>((i + k) % 3);
        if (ownMaps) {
            const std::string name = "Map" + std::to_string(k);
            for (const char* ext : {".bgm", ".txt", ".ovm"})
                stdfs::copy_file(game.mapsDir + big->mapName + ext, game.mapsDir + name + ext,
                                 stdfs::copy_options::overwrite_existing);
            const std::size_t record = 678 + 472 * static_cast<std::size_t>(battle[316]);
            for (std::size_t i = 0; i < 9; ++i) battle[record + i] = i < name.size() ? name[i] : 0;
        }
        paths.push_back((dir / ("b" + std::to_string(k))).string());
        Write(paths.back(), battle);
    }
    return paths;
}

Run Render(const std::vector<std::string>& battles, const stdfs::path& out, int jobs) {
    stdfs::remove_all(out);
    std::vector<std::string> args = {"render", "-j", std::to_string(jobs), "-o", out.string()};
    args.insert(args.end(), battles.begin(), battles.end());
    return RunCli(args);
}

// n battles from the sample's battle on its 25 x 25 map, each with cells of
// its own, all on that map. Fair ones have a band of German columns in the
// west and as deep a band of Russian ones in the east (1 to 5 columns, by
// turns); the others have about 400 cells that mirror-lr finds unfair, the
// most that check can print.
std::vector<std::string> ManyBattles(const veldra::sample::SampleInstall& game, const stdfs::path& dir, int n,
                                     bool fair) {
    const auto big = std::find_if(game.battles.begin(), game.battles.end(),
                                  [](const auto& b) { return b.columns == 25 && b.rows == 25; });
    const Bytes source = Read(big->path);
    stdfs::create_directories(dir);
    std::vector<std::string> paths;
    for (int k = 0; k < n; ++k) {
        Bytes battle = source;
        const int depth = k % 5 + 1;
        for (int i = 0; i < 625; ++i) {
            const int column = i / 25;
            battle[2680 + i] = static_cast<std::uint8_t>(!fair                  ? (i * 7 + k * 13 + i * k / 50) % 3
                                                         : column < depth       ? 1    // German
                                                         : column >= 25 - depth ? 0    // Russian
                                                                                : 2);  // neutral
        }
        paths.push_back((dir / ("b" + std::to_string(k))).string());
        Write(paths.back(), battle);
    }
    return paths;
}

// diff (battle k against its neighbour, which differs) and check beside
// show, as a script over a campaign runs them.
void DiffAndCheckBesideShow(const veldra::sample::SampleInstall& game, const stdfs::path& dir, int runs,
                            bool fair) {
    constexpr int kBattles = 1000;
    const std::vector<std::string> battles = ManyBattles(game, dir, kBattles, fair);
    const char* label = fair ? "fair" : "unfair";
    const int checked = fair ? 0 : 1;  // check's status
    std::vector<double> show, diff, check, showAll, checkAll;
    for (int run = 0; run < runs; ++run) {
        double s = 0, d = 0, c = 0;
        for (int k = 0; k < kBattles; ++k) {
            s += RunCli({"show", battles[k]}).ms;
            d += RunCli({"diff", battles[k], battles[k + 1 < kBattles ? k + 1 : k - 1]}, 1).ms;
            c += RunCli({"check", "--symmetry", "mirror-lr", battles[k]}, checked).ms;
        }
        show.push_back(s);
        diff.push_back(d);
        check.push_back(c);
        std::vector<std::string> args = {"show"};
        args.insert(args.end(), battles.begin(), battles.end());
        showAll.push_back(RunCli(args).ms);
        args = {"check", "--symmetry", "mirror-lr"};
        args.insert(args.end(), battles.begin(), battles.end());
        checkAll.push_back(RunCli(args, checked).ms);
    }
    const double s = Median(show), d = Median(diff), c = Median(check);
    std::printf("| 1,000 %s battles, a process each: show | %.0f ms (%.2f ms a battle) |\n", label, s,
                s / kBattles);
    std::printf(
        "| 1,000 %s battles, a process each: diff with a neighbour | %.0f ms (%.2f x show; target <= 2 x) |\n",
        label, d, d / s);
    std::printf("| 1,000 %s battles, a process each: check | %.0f ms (%.2f x show; target <= 2 x) |\n", label, c,
                c / s);
    const double sa = Median(showAll), ca = Median(checkAll);
    std::printf("| 1,000 %s battles in one process: show / check | %.0f / %.0f ms (%.2f x show) |\n", label, sa,
                ca, ca / sa);
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    double load[1] = {0};
    if (getloadavg(load, 1) == 1) std::printf("load average %.1f at the start\n", load[0]);
    const stdfs::path root = stdfs::temp_directory_path() / ("veldra-cli-bench-" + std::to_string(getpid()));
    const veldra::sample::SampleInstall game = veldra::sample::WriteSampleInstall(root.string());
    setenv("WINEPREFIX", game.prefix.c_str(), 1);

    const auto big = std::find_if(game.battles.begin(), game.battles.end(),
                                  [](const auto& b) { return b.columns == 25 && b.rows == 25; });
    std::vector<double> show;
    for (int i = 0; i < 5; ++i) RunCli({"show", big->path});  // warm the caches
    for (int i = 0; i < 100; ++i) show.push_back(RunCli({"show", big->path}).ms);
    std::printf("| show of one battle, whole process (target <= 5 ms) | %.2f ms |\n", Median(show));

    const stdfs::path out = root / "out";
    const Run one = Render({big->path}, root / "one.png", 1);
    std::printf("| render of one battle: peak memory | %.1f MiB |\n", one.peakKib / 1024.0);
    for (const bool ownMaps : {false, true}) {
        const auto battles = MakeBattles(game, root / (ownMaps ? "own" : "shared"), ownMaps);
        const char* label = ownMaps ? "100 battles, a map each" : "100 battles on one map";
        std::vector<double> serial, parallel, all, serialCpu, parallelCpu, allCpu;
        long serialPeak = 0, parallelPeak = 0, allPeak = 0;
        const int cores = static_cast<int>(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
        for (int i = 0; i < runs; ++i) {
            const Run a = Render(battles, out, 1), b = Render(battles, out, 8), c = Render(battles, out, cores);
            serial.push_back(a.ms);
            parallel.push_back(b.ms);
            all.push_back(c.ms);
            serialCpu.push_back(a.cpuMs);
            parallelCpu.push_back(b.cpuMs);
            allCpu.push_back(c.cpuMs);
            serialPeak = std::max(serialPeak, a.peakKib);
            parallelPeak = std::max(parallelPeak, b.peakKib);
            allPeak = std::max(allPeak, c.peakKib);
        }
        const double s = Median(serial), p = Median(parallel), c = Median(all);
        std::printf("| render, %s, -j 1 | %.0f ms |\n", label, s);
        std::printf("| render, %s, -j 8 | %.0f ms (%.1f x faster; target >= 6 x) |\n", label, p, s / p);
        std::printf("| render, %s, -j %d (the cores) | %.0f ms (%.1f x faster; never slower than -j 8) | \n",
                    label, cores, c, s / c);
        std::printf("| render, %s: peak memory -j %d | %.1f MiB |\n", label, cores, allPeak / 1024.0);
        // How many workers ran at a time on average: what the machine let
        // them have, beside what they asked for.
        std::printf(
            "| render, %s: processor time -j 1 / -j 8 / -j %d | %.0f / %.0f / %.0f ms (busy workers on "
            "average %.1f / %.1f / %.1f) |\n",
            label, cores, Median(serialCpu), Median(parallelCpu), Median(allCpu), Median(serialCpu) / s,
            Median(parallelCpu) / p, Median(allCpu) / c);
        std::printf(
            "| render, %s: peak memory -j 1 / -j 8 | %.1f / %.1f MiB (%.2f / %.2f x one battle; "
            "target <= 2 x) |\n",
            label, serialPeak / 1024.0, parallelPeak / 1024.0, double(serialPeak) / one.peakKib,
            double(parallelPeak) / one.peakKib);
    }

    for (const bool fair : {true, false})
        DiffAndCheckBesideShow(game, root / (fair ? "fair" : "unfair"), runs, fair);

    // 1 good battle and 9,999 named that are not there: each missing one is
    // told and the good one drawn (status 1). 133 s when every output was
    // checked against every battle.
    std::vector<std::string> many = {big->path};
    for (int k = 1; k < 10000; ++k) many.push_back((root / "missing" / ("battle" + std::to_string(k))).string());
    std::vector<double> manyMs;
    for (int i = 0; i < runs; ++i) {
        stdfs::remove_all(out);
        std::vector<std::string> args = {"render", "-o", out.string()};
        args.insert(args.end(), many.begin(), many.end());
        manyMs.push_back(RunCli(args, 1).ms);
    }
    std::printf("| render of 1 good battle and 9,999 missing ones | %.0f ms |\n", Median(manyMs));
    stdfs::remove_all(root);
    return 0;
}
