// The editor's Save, again and again until the process is killed: the
// session's Save command on a loaded battle, the Save dialog answered with
// the target each time, one cell changed between saves; with SAVES, that
// many saves and then the end.
//   save-forever PROGRAM_FOLDER BATTLE TARGET [SAVES]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FakeUi.h"
#include "deploy/BattleFile.h"
#include "platform/FileSystem.h"
#include "session/SessionCommands.h"

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: save-forever PROGRAM_FOLDER BATTLE TARGET [SAVES]\n");
        return 2;
    }
    veldra::fs::OverrideProgramDirectory(argv[1]);
    veldra::EditorSession session;
    veldra::testing::FakeUi ui;
    if (!veldra::LoadDeployment(ui, argv[2], session.MapName, session.DeployCells)) return 1;
    session.BattlePath = argv[2];
    session.StartHistory();
    const long saves = argc == 5 ? std::atol(argv[4]) : -1;
    for (long round = 0; saves < 0 || round < saves; ++round) {
        session.ApplyStroke("Paint", {{0, 0, session.DeployCells[0], round % 2 ? "1" : "0"}});
        ui.fileAnswers.push_back(std::string(argv[3]));
        if (!veldra::RunSaveCommand(session, ui)) return 1;
    }
    return 0;
}
