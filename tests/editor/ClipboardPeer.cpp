// One of two editors sharing the system clipboard, for the test that
// copies in one and pastes in the other: a whole process of the editor
// each, as a user's would be, on a real display.
//   clipboard_peer copy   a German and a Russian cell at (2, 3) and (3, 3)
//                         selected and copied; says "copied", then serves
//                         the clipboard until it is killed
//   clipboard_peer paste  pastes what the clipboard holds into neutral
//                         cells and places it; prints each cell that is not
//                         neutral as "column,row=entry", then "done"
#include <QTest>
#include <cstdio>
#include <cstring>

#include "FakeUi.h"
#include "editor/Application.h"
#include "editor/selection/SelectionActions.h"
#include "editor/window/MapEdit_.h"
#include "session/SelectionCommands.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const bool copy = std::strcmp(argv[1], "copy") == 0;
    veldra::TApplication application(argc, argv);
    veldra::testing::FakeUi ui;
    veldra::TfrmMapEdit window(ui);
    veldra::SelectionActions actions(window);
    window.show();
    // A battle's cells as a Load leaves them, without a map.
    veldra::EditorSession& s = window.Session;
    s.GridColumns = s.GridRows = 25;
    s.EditEnabled = true;
    s.DeployCells.assign(veldra::kCellCount, "2");
    s.StartHistory();
    if (copy) {
        s.DeployCells[veldra::CellIndex(2, 3)] = "1";
        s.DeployCells[veldra::CellIndex(3, 3)] = "0";
        veldra::SelectRectangle(s, veldra::CellBox{{2, 3}, {3, 3}}, veldra::SelectMode::Replace);
        actions.Copy->trigger();
        std::printf("copied\n");
        std::fflush(stdout);
        for (;;) QTest::qWait(1000);
    }
    actions.Paste->trigger();
    veldra::PlaceFloating(s);
    for (int entry = 0; entry < veldra::kCellCount; ++entry)
        if (s.DeployCells[static_cast<std::size_t>(entry)] != "2")
            std::printf("%d,%d=%s\n", veldra::EntryColumn(entry), veldra::EntryRow(entry),
                        s.DeployCells[static_cast<std::size_t>(entry)].c_str());
    std::printf("done\n");
    return 0;
}
