// Speed of the map picture pipeline: the whole conversion run for a 550 x 550
// overview into a 25 x 25 grid picture, beside the bare kv2tga process it
// starts; and the TGA loader alone. Medians over repetitions.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "mappicture/MapConv_.h"
#include "platform/FileSystem.h"

// POSIX leaves this variable for the program to declare; handing it to posix_spawn gives the
// converter this process's environment.
extern char** environ;

namespace {

namespace stdfs = std::filesystem;
using namespace veldra;

// 25 cells of 22 pixels and one pixel more: 551, one more than the 550 x 550 overview has on a
// side.
constexpr int kGridPixels = 25 * 22 + 1;

// Answers at once without a user, so no dialog can stall a timed run; a message aborts the
// program, so a run that reports trouble never ends up in the figures.
struct NullUi : Ui {
    void ShowMessage(const std::string& text) override {
        std::fprintf(stderr, "message: %s\n", text.c_str());
        std::abort();  // every run here is meant to succeed
    }
    bool ConfirmInformation(const std::string&) override { return true; }
    std::optional<std::string> ChooseFile(FileDialog, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    SaveAnswer AskSaveChanges(const std::string&) override { return SaveAnswer::Cancel; }
    void ProcessMessages() override {}
    void SetCursor(Cursor) override {}
};

// The temporary stream is closed at the end of the statement, so the file is closed before a
// loader or the converter opens it.
void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Smooth colour fields with some grain, like a map.
std::vector<std::uint8_t> Overview(int size) {
    // A 16-byte header, then two bytes a pixel: 605016 bytes for size 550. The size goes in twice,
    // at offsets 8 and 12, low byte first: 550 is 0x226, stored as 26 02 00 00.
    std::vector<std::uint8_t> file(16, 0);
    for (int i = 0; i < 4; ++i) file[8 + i] = file[12 + i] = static_cast<std::uint8_t>(size >> (8 * i));
    // A fixed seed gives the same picture on every run, which keeps timings comparable. It must
    // not be zero: the xorshift below would then yield zeros for ever.
    std::uint32_t noise = 2463534242u;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
            // Three fields of five bits, each masked with 31 so that the noise can't spill into
            // its neighbour. At x = y = 275 of 550 with noise bits 2, the fields are 15 + 2 = 17,
            // 15 ^ 2 = 13 and 34 & 31 = 2, so the word is 0x45A2, written as A2 45.
            const std::uint32_t word = (((x * 31 / size) + (noise & 3)) & 31) << 10 |
                                       (((y * 31 / size) ^ (noise & 3)) & 31) << 5 | (((x + y) / 16) & 31);
            file.push_back(static_cast<std::uint8_t>(word));
            file.push_back(static_cast<std::uint8_t>(word >> 8));
        }
    return file;
}

// An uncompressed 24-bit TGA, square, with 18 bytes of header. Width and height are 16-bit, low
// byte first, so size must stay below 65536; 4096 becomes 00 10.
std::vector<std::uint8_t> Tga(int size) {
    std::vector<std::uint8_t> file(18, 0);
    file[2] = 2, file[16] = 24;
    file[12] = file[14] = static_cast<std::uint8_t>(size);
    file[13] = file[15] = static_cast<std::uint8_t>(size >> 8);
    // The cast comes first so that the whole product is computed as size_t.
    file.resize(18 + static_cast<std::size_t>(size) * size * 3);
    for (std::size_t i = 18; i < file.size(); ++i) file[i] = static_cast<std::uint8_t>(i * 7);
    return file;
}

// A program directory with Exe/kv2tga and Temp/, and a map directory.
struct Setup {
    std::string root, program, maps;
    Setup() {
        // The process id keeps the trees of benchmarks running at the same time apart.
        root = (stdfs::temp_directory_path() / ("veldra-bench-" + std::to_string(getpid()))).string();
        program = root + "/Veldra Bench";
        // Ends in a slash because file names are appended to it directly.
        maps = root + "/Maps/";
        stdfs::create_directories(program + "/Exe");
        stdfs::create_directories(program + "/Temp");
        stdfs::create_directories(maps);
        // A relative target would be resolved from the Exe directory, not from the working
        // directory, so the macro has to hold an absolute path.
        stdfs::create_symlink(VELDRA_KV2TGA, program + "/Exe/kv2tga");
        Write(maps + "Bench.ovm", Overview(550));
        Write(root + "/550.tga", Tga(550));
        Write(root + "/4096.tga", Tga(4096));
        fs::OverrideProgramDirectory(program);
    }
    ~Setup() {
        fs::OverrideProgramDirectory("");
        std::error_code ec;
        // The error_code form doesn't throw, which matters in a destructor. The link itself is
        // removed, not the converter it points to.
        stdfs::remove_all(root, ec);
    }
};

// Built on the first call and shared by the benchmarks until the program exits, so the files are
// written once, ahead of the timed loops that use them.
Setup& Files() {
    static Setup setup;
    return setup;
}

void ConversionRun(benchmark::State& state) {
    Setup& setup = Files();
    NullUi ui;
    NullProgress progress;
    MapPicture picture;
    for (auto _ : state) {
        // The map's lookup too, as the run did it for itself before.
        const MapFiles map = FindMapFiles(*CheckMapName("Bench"), setup.maps);
        if (!ConvertOverview(ui, progress, picture, map, kGridPixels, kGridPixels))
            state.SkipWithError("run failed");
        benchmark::DoNotOptimize(picture.bgr.data());
    }
}

// The converter alone, started the leanest way, its output discarded.
class BareConverter {
public:
    explicit BareConverter(const Setup& setup)
        : converter_(setup.program + "/Exe/kv2tga"), source_(setup.maps + "Bench.ovm"),
          output_(setup.program + "/Temp/Bench.tga") {
        // Prepared once, outside the timing: the child's standard output goes to /dev/null and
        // stays out of the benchmark's report.
        posix_spawn_file_actions_init(&actions_);
        posix_spawn_file_actions_addopen(&actions_, 1, "/dev/null", O_WRONLY, 0);
    }
    ~BareConverter() { posix_spawn_file_actions_destroy(&actions_); }

    bool Run() {
        // posix_spawn does not search PATH, so argv[0] is the full path. The pointers lead into
        // the member strings, which outlive the call.
        char* argv[] = {converter_.data(), source_.data(), output_.data(), nullptr};
        pid_t pid;
        int status = 0;
        // The wait is reached only when the spawn succeeded, and it makes the measured time cover
        // the process up to its end.
        return posix_spawn(&pid, argv[0], &actions_, nullptr, argv, environ) == 0 &&
               waitpid(pid, &status, 0) == pid && WIFEXITED(status);
    }
    // As the run finds it: no output yet.
    void Clean() { std::remove(output_.c_str()); }

private:
    std::string converter_, source_, output_;
    posix_spawn_file_actions_t actions_;
};

void BareKv2tga(benchmark::State& state) {
    BareConverter bare(Files());
    for (auto _ : state) {
        if (!bare.Run()) state.SkipWithError("kv2tga failed");
        // Deleting the output is kept out of the measured time, yet has to happen before the next
        // run.
        state.PauseTiming();
        bare.Clean();
        state.ResumeTiming();
    }
}

// Takes a copy because it sorts. An even count gives the mean of the middle two, so 1, 2, 3, 4
// yields 2.5; no values give 0.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The two side by side, alternating, so that a machine busy with other work
// weighs on both alike: the run's own cost beyond the process, in per cent
// of the process.
void OwnCostOfTheRun(benchmark::State& state) {
    Setup& setup = Files();
    BareConverter bare(setup);
    NullUi ui;
    NullProgress progress;
    MapPicture picture;
    std::vector<double> bareMs, runMs;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        auto start = Clock::now();
        if (!bare.Run()) state.SkipWithError("kv2tga failed");
        bareMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        // Falls between the two timed spans, after the first is recorded and before the clock
        // restarts, so it counts towards neither.
        bare.Clean();
        start = Clock::now();
        // The map's lookup too, as the run did it for itself before.
        const MapFiles map = FindMapFiles(*CheckMapName("Bench"), setup.maps);
        if (!ConvertOverview(ui, progress, picture, map, kGridPixels, kGridPixels))
            state.SkipWithError("run failed");
        runMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    // Medians are taken first and compared afterwards: 20 ms bare and 21 ms for the run give 5 per
    // cent. The figure turns negative if the run's median is the lower one.
    const double b = Median(bareMs), r = Median(runMs);
    state.counters["bare_ms"] = b;
    state.counters["run_ms"] = r;
    state.counters["own_cost_pct"] = b > 0 ? 100 * (r - b) / b : 0;
}

void LoadTga(benchmark::State& state) {
    Setup& setup = Files();
    // The benchmark's argument picks the file, so each Arg registered below needs a matching TGA
    // written by Setup.
    const std::string path = setup.root + "/" + std::to_string(state.range(0)) + ".tga";
    NullUi ui;
    MapPicture picture;
    for (auto _ : state) {
        if (!LoadTgaPicture(ui, picture, path, kGridPixels, kGridPixels)) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(picture.bgr.data());
    }
}

// Wall-clock time is needed because the work is done in a child process, whose CPU time the
// default measurement leaves out.
BENCHMARK(BareKv2tga)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(ConversionRun)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
// A fixed count gives 300 pairs for the medians. The time reported for an iteration spans both
// runs and the clean-up, so the result is read from the counters.
BENCHMARK(OwnCostOfTheRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);
BENCHMARK(LoadTga)
    ->Arg(550)
    ->Arg(4096)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
