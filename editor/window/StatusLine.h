// The main window's status bar: the battle and its map, whether its cells
// are saved, the cell under the pointer with its side, and how many cells of
// the grid each side holds, and the symmetry in force. Every text it shows
// is built here, but for the notes that features add (AddNote), which it
// lays out below its own.
#pragma once

#include <QGridLayout>
#include <QStatusBar>
#include <optional>
#include <string>

#include "editor/window/OncePerPass.h"
#include "editor/window/StatusNotes.h"
#include "editor/window/StatusText.h"
#include "catalog/CellCounts.h"
#include "session/EditorSession.h"
#include "view/ViewCells.h"

namespace veldra {

// The counts text of the bar, by the catalog's rule for every display:
// "German 15 · Russian 21 · neutral 44", then " · other 3" when there are
// other cells.
QString StatusCountsText(const CellCounts& counts);

class TStatusLine {
public:
    // The texts follow session and the cells the view shows, which outlive
    // the bar.
    TStatusLine(QStatusBar& bar, const EditorSession& session, const ViewCells& cells);
    ~TStatusLine();
    TStatusLine(const TStatusLine&) = delete;
    TStatusLine& operator=(const TStatusLine&) = delete;

    // The texts that follow the battle and the pointer are brought up to
    // date once per pass of the event loop, however many changes and
    // pointer moves it handled: when the pass ends they show the battle,
    // its map, "modified", the side counts and the cell under the pointer
    // as they are then.
    void DocumentChanged();
    // The pointer is at view point (x, y): its cell, 1-based as a player
    // counts, with its side; nothing outside the grid.
    void PointerAt(int x, int y);
    // The texts brought up to date now, when they are due.
    void Flush();
    // The symmetry that painting keeps to, its untranslated text from the
    // table of symmetries; nothing when there is none (null).
    void ShowSymmetry(const char* text);
    void ShowSaved(const std::string& path);
    void ShowPictureNotMade(const std::string& mapName);
    // A note of a feature's, shown whole on the lines below the window's
    // texts while it has text (the bar grows by a line for them, or more
    // when they do not fit side by side); deleting it takes it away. name
    // is its object name.
    TStatusNote* AddNote(const char* name);
    // Lays the texts out for a window whose client area is width pixels
    // wide: two lines, or three when the widest cell and counts texts of
    // the language do not fit side by side, or four when neither do the
    // cell and the symmetry, then the notes' lines. Each
    // text gets the room its widest form needs whenever the width holds it;
    // a longer one is cut at its end.
    void FitWidth(int width);

    TStatusText* Battle;
    TStatusText* Modified;
    TStatusText* Cell;
    TStatusText* Counts;
    TStatusText* Symmetry;

private:
    // What the widest texts need, in pixels.
    struct Room {
        int cell = 0, counts = 0, modified = 0, symmetry = 0, spacing = 0;
    };
    Room WidestTexts() const;
    void Arrange();
    void SetLines();
    void ShowDocument();
    void ShowPointer();

    QStatusBar& bar_;
    const EditorSession& session_;
    const ViewCells& cells_;
    QWidget* panel_;
    QGridLayout* grid_;
    TStatusNotes* notes_;
    int lines_ = 2;       // the lines of the window's own texts
    int width_ = 0;       // the width last fitted
    int noteLines_ = -1;  // the lines the notes take at it
    QPoint pointer_{-1, -1};
    std::string shownBattle_, shownMap_;     // what the battle text was made from
    std::optional<CellCounts> shownCounts_;  // and the counts text
    int shownEntry_ = -1;                    // the entry whose cell text is shown, -1 for none
    Marker shownMarker_ = Marker::None;      // and the side it showed
    OncePerPass update_;
};

}  // namespace veldra
