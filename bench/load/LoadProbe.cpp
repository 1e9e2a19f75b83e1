// The Load as the user meets it, seen from outside through the X server: the
// real editor runs with a battle loaded from its command line; each round,
// after an idle pause, Ctrl+O opens its Open dialog, which shows that battle
// chosen; after another idle pause Return is pressed (through XTEST, as a
// keyboard would), and the Load lasts until the last drawing into the main
// window (DAMAGE), followed by a quiet time. In the same rounds, after the
// same pause, the bare converter turns the same map's overview into a TGA.
// The Load's own cost is the median over the rounds of (Load - converter).
// Given MINIMAL, a minimal Qt program doing the same visible work
// (bench/load/MinimalLoad.cpp, started as MINIMAL BATTLE KV2TGA OVERVIEW)
// is measured the same way after the editor, and both costs are printed.
//   load_probe ROUNDS PAUSE_MS QUIET_MS EDITOR BATTLE KV2TGA OVERVIEW [MINIMAL]
// DISPLAY names the X server (a virtual one: xvfb-run). The editor gets
// SIGTERM at the end.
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
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;
constexpr auto kTimeout = std::chrono::seconds(30);

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double LoadAverage() {
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

class Probe {
public:
    bool Open() {
        display_ = XOpenDisplay(nullptr);
        int error = 0, major = 0, minor = 0, xtestEvent = 0;
        if (!display_ || !XDamageQueryExtension(display_, &damageEvent_, &error) ||
            !XTestQueryExtension(display_, &xtestEvent, &error, &major, &minor))
            return false;
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        XSync(display_, False);
        return true;
    }

    // Starts the editor on battle and waits until its main window has drawn
    // and then stayed quiet; false when it does not.
    bool Start(const std::vector<std::string>& command, int quietMs) {
        std::vector<char*> argv;
        for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&editor_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
        const Clock::time_point start = Clock::now();
        while (main_ == 0 && Clock::now() - start < kTimeout) {
            Event event;
            if (Next(event, 100) && event.kind == Event::Damage && mapped_[event.window]) main_ = event.window;
        }
        return main_ != 0 && Quiet(quietMs);
    }

    void Stop() {
        if (editor_ > 0) {
            kill(editor_, SIGTERM);
            int status = 0;
            waitpid(editor_, &status, 0);
        }
        if (display_) XCloseDisplay(display_);
    }

    // One Load through the Open dialog: milliseconds from the Return to the
    // last drawing into the main window; negative when it went wrong.
    double Load(int pauseMs, int quietMs) {
        Pause(pauseMs);
        XSetInputFocus(display_, main_, RevertToParent, CurrentTime);
        Key(XK_o, XK_Control_L);
        // The dialog: a window other than the main one mapped and drawn.
        Window dialog = 0;
        const Clock::time_point asked = Clock::now();
        while (dialog == 0 && Clock::now() - asked < kTimeout) {
            Event event;
            if (Next(event, 100) && event.kind == Event::Damage && event.window != main_ && mapped_[event.window])
                dialog = event.window;
        }
        if (dialog == 0 || !Quiet(200)) return -1;
        Pause(pauseMs);
        // A window manager gives the new dialog the focus; here the probe does.
        XSetInputFocus(display_, dialog, RevertToParent, CurrentTime);
        XSync(display_, False);
        Drain();

        const Clock::time_point pressed = Clock::now();
        Key(XK_Return, 0);
        Clock::time_point last = pressed;
        bool drawn = false;
        for (;;) {
            Event event;
            if (!Next(event, quietMs)) break;  // quiet: the Load has ended
            if (event.kind == Event::Damage && event.window == main_) {
                last = event.at;
                drawn = true;
            }
            if (event.at - pressed > kTimeout) return -1;
        }
        return drawn ? Ms(last - pressed).count() : -1;
    }

private:
    struct Event {
        enum Kind { Other, Damage } kind = Other;
        Window window = 0;
        Clock::time_point at;
    };

    // The next event within waitMs; false when none came.
    bool Next(Event& out, int waitMs) {
        const Clock::time_point until = Clock::now() + std::chrono::milliseconds(waitMs);
        while (!XPending(display_)) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0) return false;
            pollfd fd{ConnectionNumber(display_), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(std::min<long long>(left, 50)));
        }
        XEvent event;
        XNextEvent(display_, &event);
        out = Event{};
        out.at = Clock::now();
        if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
            // Watched from its creation: its drawing follows its map at once.
            XDamageCreate(display_, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify) {
            mapped_[event.xmap.window] = true;
        } else if (event.type == UnmapNotify) {
            mapped_[event.xunmap.window] = false;
        } else if (event.type == damageEvent_ + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            // Reported once until the damage is taken away: taken at once.
            XDamageSubtract(display_, damage.damage, None, None);
            out.kind = Event::Damage;
            out.window = damage.drawable;
        }
        return true;
    }

    // Waits until no event has come for quietMs.
    bool Quiet(int quietMs) {
        const Clock::time_point start = Clock::now();
        Event event;
        while (Next(event, quietMs))
            if (Clock::now() - start > kTimeout) return false;
        return true;
    }

    void Drain() {
        Event event;
        while (XPending(display_)) Next(event, 0);
    }

    // A key pressed and released, with a modifier held when one is given.
    void Key(KeySym key, KeySym modifier) {
        const KeyCode code = XKeysymToKeycode(display_, key);
        const KeyCode held = modifier ? XKeysymToKeycode(display_, modifier) : 0;
        if (held) XTestFakeKeyEvent(display_, held, True, CurrentTime);
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
        XTestFakeKeyEvent(display_, code, False, CurrentTime);
        if (held) XTestFakeKeyEvent(display_, held, False, CurrentTime);
        XFlush(display_);
    }

    Display* display_ = nullptr;
    int damageEvent_ = 0;
    pid_t editor_ = 0;
    Window main_ = 0;
    std::map<Window, bool> mapped_;
};

// The converter alone on overview, started and waited for as the editor
// starts it: milliseconds, negative when it failed.
double BareConverter(const std::string& kv2tga, const std::string& overview, const std::string& output) {
    const char* argv[] = {kv2tga.c_str(), overview.c_str(), output.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (started) waitpid(pid, &status, 0);
    const double ms = Ms(Clock::now() - start).count();
    unlink(output.c_str());
    return started && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

void Row(const char* what, const std::vector<double>& ms) {
    std::printf("  %-36s %8.1f ms  (%.1f-%.1f)\n", what, Median(ms), *std::min_element(ms.begin(), ms.end()),
                *std::max_element(ms.begin(), ms.end()));
}

// The rounds of one program: each a Load and the bare converter after it.
struct Rounds {
    std::vector<double> loads, bare, own, ratio;
};

// Runs command's program and its rounds; false, said on standard error, when
// something failed.
bool Measure(const char* probeName, const char* who, const std::vector<std::string>& command, int rounds,
             int pauseMs, int quietMs, const std::string& kv2tga, const std::string& overview, Rounds& out) {
    const std::string output = "/tmp/load_probe_" + std::to_string(getpid()) + ".tga";
    Probe probe;
    if (!probe.Open()) {
        std::fprintf(stderr, "%s: no X display with the DAMAGE and XTEST extensions\n", probeName);
        return false;
    }
    if (!probe.Start(command, quietMs)) {
        std::fprintf(stderr, "%s: the %s did not show its window\n", probeName, who);
        probe.Stop();
        return false;
    }
    for (int round = 0; round < rounds; ++round) {
        const double load = probe.Load(pauseMs, quietMs);
        Pause(pauseMs);
        const double converter = BareConverter(kv2tga, overview, output);
        if (load < 0 || converter < 0) {
            std::fprintf(stderr, "%s: the %s's round %d failed (%s)\n", probeName, who, round,
                         load < 0 ? "Load" : "converter");
            probe.Stop();
            return false;
        }
        out.loads.push_back(load);
        out.bare.push_back(converter);
        out.own.push_back(load - converter);
        out.ratio.push_back(load / converter);
    }
    probe.Stop();
    return true;
}

void Print(const char* who, const Rounds& r) {
    std::printf(" %s:\n", who);
    Row("Load, Return to the last drawing", r.loads);
    Row("bare converter on the same overview", r.bare);
    Row("Load's own cost (paired differences)", r.own);
    std::printf("  %-36s %8.2f    (%.2f-%.2f)\n", "Load / bare converter (paired)", Median(r.ratio),
                *std::min_element(r.ratio.begin(), r.ratio.end()),
                *std::max_element(r.ratio.begin(), r.ratio.end()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 8 && argc != 9) {
        std::fprintf(stderr, "usage: %s ROUNDS PAUSE_MS QUIET_MS EDITOR BATTLE KV2TGA OVERVIEW [MINIMAL]\n",
                     argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]), pauseMs = std::atoi(argv[2]), quietMs = std::atoi(argv[3]);
    const std::string editor = argv[4], battle = argv[5], kv2tga = argv[6], overview = argv[7];
    const double loadBefore = LoadAverage();
    Rounds editorRounds, minimalRounds;
    if (!Measure(argv[0], "editor", {editor, battle}, rounds, pauseMs, quietMs, kv2tga, overview, editorRounds))
        return 1;
    if (argc == 9 && !Measure(argv[0], "minimal program", {argv[8], battle, kv2tga, overview}, rounds, pauseMs,
                              quietMs, kv2tga, overview, minimalRounds))
        return 1;
    std::printf("%d rounds, %d ms idle before each step, load average %.1f before and %.1f after:\n", rounds,
                pauseMs, loadBefore, LoadAverage());
    Print("the editor", editorRounds);
    if (argc == 9) {
        Print("a minimal Qt program doing the same visible work", minimalRounds);
        std::printf("  %-36s %8.1f ms\n", "editor's own cost beyond the minimal",
                    Median(editorRounds.own) - Median(minimalRounds.own));
    }
    return 0;
}
