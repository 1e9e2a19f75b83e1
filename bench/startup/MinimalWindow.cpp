// The reference for start-up: the least a Qt Widgets program does to show a
// window, built in the same build as the editor.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    // A title, as every real window has, so that probes from outside (xdotool
    // search --name, a window manager) can find it.
    window.setWindowTitle(QStringLiteral("Veldra minimal window"));
    window.resize(479, 350);
    window.show();
    return application.exec();
}
