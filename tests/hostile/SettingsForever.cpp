// The editor's settings changed and written again and again until the
// process is killed: the side and the tool in turn, each change written at
// once.
//   settings-forever FILE
#include <QCoreApplication>
#include <cstdio>

#include "deploy/DeployCells.h"
#include "editor/kept/Settings.h"
#include "editor/kept/SettingsStore.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: settings-forever FILE\n");
        return 2;
    }
    QCoreApplication application(argc, argv);
    veldra::SettingsStore::SetWriteDelay(std::chrono::milliseconds(0));
    veldra::Settings settings(QString::fromLocal8Bit(argv[1]));
    for (long round = 0;; ++round) {
        settings.SetSide(round % 2 ? veldra::kRussian : veldra::kNeutral);
        settings.SetTool(round % 2 ? "brush" : "rectangle");
        settings.Sync();
    }
}
