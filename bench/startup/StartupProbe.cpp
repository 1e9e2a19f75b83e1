// Start-up as the user meets it: the time from starting a program to the
// first drawing into its mapped main window, seen from outside, through the
// X server (the DAMAGE extension reports the first pixels a client puts into
// its window). Several programs are measured in turn, each run after an
// idle pause, and the medians printed side by side.
//   startup_probe RUNS PAUSE_MS NAME=PROGRAM...
// DISPLAY names the X server (a virtual one: xvfb-run). Each program is
// ended with SIGTERM once it has drawn.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kTimeout = std::chrono::seconds(20);

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Probe {
    Display* display = nullptr;
    int damageEvent = 0;

    bool Open() {
        display = XOpenDisplay(nullptr);
        int damageError = 0;
        if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) return false;
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
        XSync(display, False);
        return true;
    }

    // Milliseconds from the start of program to its first drawing into a
    // mapped top-level window; negative when it never drew.
    double Run(const std::string& program) {
        XSync(display, True);  // nothing left over from an earlier run
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        const Clock::time_point start = Clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) return -1;

        std::map<Window, bool> mapped;
        double drawn = -1;
        while (drawn < 0 && Clock::now() - start < kTimeout) {
            if (!XPending(display)) {
                pollfd fd{ConnectionNumber(display), POLLIN, 0};
                poll(&fd, 1, 10);
                continue;
            }
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
                // Watched from its creation: the first drawing follows its map at once.
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (event.type == MapNotify) {
                mapped[event.xmap.window] = true;
            } else if (event.type == damageEvent + XDamageNotify) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                if (mapped[damage.drawable])
                    drawn = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            }
        }
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
        XSync(display, True);  // the damage objects went with the windows
        return drawn;
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RUNS PAUSE_MS NAME=PROGRAM...\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int pauseMs = std::atoi(argv[2]);
    std::vector<std::pair<std::string, std::string>> programs;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        const std::size_t equals = arg.find('=');
        if (equals == std::string::npos) {
            std::fprintf(stderr, "%s: NAME=PROGRAM expected, not %s\n", argv[0], argv[i]);
            return 2;
        }
        programs.emplace_back(arg.substr(0, equals), arg.substr(equals + 1));
    }
    Probe probe;
    if (!probe.Open()) {
        std::fprintf(stderr, "%s: no X display with the DAMAGE extension\n", argv[0]);
        return 1;
    }
    std::vector<std::vector<double>> times(programs.size());
    for (int run = 0; run < runs; ++run)
        for (std::size_t p = 0; p < programs.size(); ++p) {
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
            const double ms = probe.Run(programs[p].second);
            if (ms < 0) {
                std::fprintf(stderr, "%s never drew a window\n", programs[p].second.c_str());
                return 1;
            }
            times[p].push_back(ms);
        }
    std::printf("start to first drawing in the mapped window, median of %d runs, %d ms idle before each:\n", runs,
                pauseMs);
    for (std::size_t p = 0; p < programs.size(); ++p)
        std::printf("  %-16s %8.1f ms  (%.1f-%.1f)\n", programs[p].first.c_str(), Median(times[p]),
                    *std::min_element(times[p].begin(), times[p].end()),
                    *std::max_element(times[p].begin(), times[p].end()));
    if (programs.size() > 1)
        std::printf("  ratio %s / %s: %.2f\n", programs[0].first.c_str(), programs[1].first.c_str(),
                    Median(times[0]) / Median(times[1]));
    return 0;
}
