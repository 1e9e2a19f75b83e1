// The main window's status bar: the battle and its map, whether its cells
// are saved, the cell under the pointer with its side, and how many cells of
// the grid each side holds, and the symmetry in force. Every text it shows
// is built here.
#pragma once

#include <QGridLayout>
#include <QLabel>
#include <QStatusBar>
#include <string>

#include "session/EditorSession.h"

namespace veldra {

// The cells of the grid extent that each side holds; entries that are
// neither German nor Russian count as neutral, as the view shows them.
struct SideCounts {
    int german = 0;
    int russian = 0;
    int neutral = 0;
};
SideCounts CountSides(const EditorSession& session);

class TStatusLine {
public:
    explicit TStatusLine(QStatusBar& bar);

    // The battle, its map, "modified" and the side counts, after any change.
    void ShowDocument(const EditorSession& session);
    // The cell under view point (x, y), 1-based as a player counts; nothing
    // outside the grid.
    void ShowPointer(const EditorSession& session, int x, int y);
    // The symmetry that painting keeps to, its untranslated text from the
    // table of symmetries; nothing when there is none (null).
    void ShowSymmetry(const char* text);
    void ShowSaved(const std::string& path);
    void ShowPictureNotMade(const std::string& mapName);
    // Lays the texts out for a window whose client area is width pixels
    // wide: two lines, or three when the cell and the counts do not fit
    // side by side.
    void FitWidth(int width);

    QLabel* Battle;
    QLabel* Modified;
    QLabel* Cell;
    QLabel* Counts;
    QLabel* Symmetry;

private:
    QStatusBar& bar_;
    void Arrange();
    void SetLines(int lines);

    QWidget* panel_;
    QGridLayout* grid_;
    bool threeLines_ = false;
    int shownEntry_ = -1;       // the entry whose cell text is shown, -1 for none
    std::string shownValue_;    // and the value it showed
};

}  // namespace veldra
