// Every pointer position of a drag reaches the window, also those that
// queue up while the window's thread is busy (a settings write, a repaint):
// on X11 the toolkit would merge them into the last one, and a curved
// stroke begun then would paint a straight chord. Run on a virtual X
// display of its own (Xvfb), the drag made through XTEST.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "editor/Application.h"

namespace {

using namespace std::chrono_literals;

// Counts the moves with a button held; the first one stalls the thread, as
// a slow handler would, while the rest of the drag queues up.
class Canvas : public QWidget {
public:
    std::atomic<bool> stalled{false};
    std::vector<QPoint> moves;

protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!(event->buttons() & Qt::LeftButton)) return;
        moves.push_back(event->position().toPoint());
        if (!stalled) {
            stalled = true;
            std::this_thread::sleep_for(400ms);
        }
    }
};

void Pass(std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(1ms);
    }
}

TEST(PointerMoves, QueuedWhileTheWindowIsBusyAreAllDelivered) {
    Canvas canvas;
    canvas.setFixedSize(400, 300);
    canvas.move(0, 0);
    canvas.show();
    ASSERT_TRUE(canvas.windowHandle());
    for (int i = 0; i < 500 && !canvas.windowHandle()->isExposed(); ++i) Pass(10ms);
    ASSERT_TRUE(canvas.windowHandle()->isExposed());
    Pass(200ms);

    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const QPoint origin = canvas.mapToGlobal(QPoint(0, 0));
    const auto moveTo = [&](int x, int y) {
        XTestFakeMotionEvent(display, -1, origin.x() + x, origin.y() + y, CurrentTime);
        XFlush(display);
    };
    moveTo(20, 150);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
    Pass(100ms);
    // The drag: one position first, the rest while the window is stalled.
    constexpr int kSteps = 30;
    std::thread drag([&] {
        moveTo(25, 150);
        std::this_thread::sleep_for(100ms);
        for (int i = 1; i <= kSteps; ++i) {
            moveTo(25 + 10 * i, 150 + (i % 2 ? 20 : -20));
            std::this_thread::sleep_for(5ms);
        }
    });
    Pass(50ms);  // the first position arrives, and the stall begins in it
    drag.join();
    Pass(300ms);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    Pass(100ms);
    XCloseDisplay(display);

    ASSERT_TRUE(canvas.stalled);
    // Every position, none merged away (the first may be one of its own).
    EXPECT_GE(static_cast<int>(canvas.moves.size()), kSteps) << canvas.moves.size() << " moves arrived";
}

// A virtual display for the run, gone with it.
class VirtualDisplay {
public:
    bool Start() {
        for (int number = 90 + getpid() % 50; number < 250; ++number) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
            if (std::filesystem::exists(socket) ||
                std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock"))
                continue;
            const std::string name = ":" + std::to_string(number);
            server_ = fork();
            if (server_ < 0) return false;
            if (server_ == 0) {
                execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp",
                       static_cast<char*>(nullptr));
                _exit(127);
            }
            for (int wait = 0; wait < 500; ++wait) {
                if (std::filesystem::exists(socket)) {
                    setenv("DISPLAY", name.c_str(), 1);
                    return true;
                }
                int status = 0;
                if (waitpid(server_, &status, WNOHANG) == server_) break;  // no server here
                std::this_thread::sleep_for(10ms);
            }
            Stop();
        }
        return false;
    }
    void Stop() {
        if (server_ <= 0) return;
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
        server_ = -1;
    }
    ~VirtualDisplay() { Stop(); }

private:
    pid_t server_ = -1;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    VirtualDisplay display;
    if (!display.Start()) {
        std::fprintf(stderr, "no virtual X display (Xvfb): nothing to test\n");
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    int status = 0;
    {
        veldra::TApplication application(argc, argv);
        status = RUN_ALL_TESTS();
    }
    return status;
}
