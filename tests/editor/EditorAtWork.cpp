// The editor at work, for the test that kills it: the main window with its
// unsaved work kept, a battle loaded and painted, until its recovery file
// is written; then it says so and waits to be killed. A program of its own,
// so that it is a whole process of the editor, as a user's would be.
//   editor_at_work PROGRAM_DIR RECOVERY_FOLDER BATTLE
#include <QTest>
#include <cstdio>

#include "FakeUi.h"
#include "editor/Application.h"
#include "editor/window/MapEdit_.h"
#include "editor/kept/UnsavedWork.h"
#include "platform/FileSystem.h"

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    veldra::TApplication application(argc, argv);
    veldra::fs::OverrideProgramDirectory(argv[1]);
    veldra::UnsavedWork::SetDefaultFolder(argv[2]);
    veldra::testing::FakeUi ui;
    veldra::TfrmMapEdit window(ui);
    veldra::UnsavedWork unsaved(window.Session, ui, [&](const std::optional<std::string>& battle) {
        if (battle) window.LoadBattle(*battle);
    });
    window.show();
    window.LoadBattle(argv[3]);
    window.ToolButton2->click();  // Russian
    for (int column = 10; column < 14; ++column)
        QTest::mouseClick(window.PaintBox, Qt::LeftButton, {}, QPoint(column * 22 + 11, 5 * 22 + 11));
    const bool written = QTest::qWaitFor([&] { return veldra::fs::FileExists(unsaved.FilePath()); },
                                         veldra::UnsavedWork::kQuietMs + 5000);
    std::printf("%s\n", written ? "written" : "not written");
    std::fflush(stdout);
    for (;;) QTest::qWait(1000);
}
