// The least a Qt program must do to show what the editor's Load shows: the
// yardstick for the Load's own cost. A window with a view of 25 x 25 cells
// of 22 pixels; Ctrl+O opens Qt's Open dialog with the battle chosen, and
// Return runs the converter on the map's overview, reads its TGA, scales it
// at the view's size, draws the grid over it and shows the result. It reads no
// battle file, no install record and no descriptor, and keeps no history.
// The battle given is shown at start, as the editor's command line does.
//   minimal_load BATTLE KV2TGA OVERVIEW
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QShortcut>
#include <QWidget>
#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kCells = 25;
constexpr int kPitch = 22;
constexpr int kView = kCells * kPitch + 2;

// An uncompressed 24-bit TGA, as the converter writes it, read straight
// into the view's size: only the rows the view shows, each view pixel the
// nearest of the picture's; null on any fault.
QImage ReadTga(const std::string& path, int size) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return {};
    unsigned char head[18];
    QImage image;
    if (std::fread(head, 1, 18, file) == 18 && head[2] == 2 && head[16] == 24) {
        const int width = head[12] | head[13] << 8, height = head[14] | head[15] << 8;
        const bool topFirst = head[17] & 0x20;
        const long pixels = 18 + head[0];
        std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
        image = QImage(size, size, QImage::Format_RGB32);
        for (int y = 0; y < size && width > 0 && height > 0; ++y) {
            const long sy = topFirst ? y * height / size : height - 1 - y * height / size;
            if (std::fseek(file, pixels + sy * width * 3, SEEK_SET) != 0 ||
                std::fread(row.data(), 1, row.size(), file) != row.size()) {
                image = QImage();
                break;
            }
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < size; ++x) {
                const unsigned char* p = &row[static_cast<std::size_t>(x * width / size) * 3];
                line[x] = qRgb(p[2], p[1], p[0]);
            }
        }
    }
    std::fclose(file);
    return image;
}

// The converter on overview into output, waited for.
bool Convert(const std::string& kv2tga, const std::string& overview, const std::string& output) {
    const char* argv[] = {kv2tga.c_str(), overview.c_str(), output.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class View : public QWidget {
public:
    View() { setFixedSize(kView, kView); }
    void Show(const QImage& picture) {
        backing_ = QImage(kView, kView, QImage::Format_RGB32);
        backing_.fill(Qt::white);
        QPainter painter(&backing_);
        painter.drawImage(1, 1, picture);
        painter.setPen(Qt::black);
        for (int i = 0; i <= kCells; ++i) {
            painter.drawLine(i * kPitch, 0, i * kPitch, kView - 1);
            painter.drawLine(0, i * kPitch, kView - 1, i * kPitch);
        }
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, backing_); }

private:
    QImage backing_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s BATTLE KV2TGA OVERVIEW\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    const QString battle = QString::fromLocal8Bit(argv[1]);
    const std::string kv2tga = argv[2], overview = argv[3];
    const std::string output = "/tmp/minimal_load_" + std::to_string(getpid()) + ".tga";
    QMainWindow window;
    auto* view = new View;
    window.setCentralWidget(view);
    const auto load = [&] {
        if (Convert(kv2tga, overview, output)) view->Show(ReadTga(output, kCells * kPitch));
        unlink(output.c_str());
        window.setWindowTitle(QFileInfo(battle).fileName());
    };
    auto* open = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), &window);
    QObject::connect(open, &QShortcut::activated, [&] {
        QFileDialog dialog(&window);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setDirectory(QFileInfo(battle).absolutePath());
        dialog.selectFile(battle);
        if (dialog.exec() == QDialog::Accepted) load();
    });
    load();
    window.show();
    return application.exec();
}
