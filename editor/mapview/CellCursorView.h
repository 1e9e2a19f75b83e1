// The keyboard's cell cursor on the map view: with the view focused (a
// click, or Tab), the arrow keys move a frame cell by cell, Home and End
// to the map's left and right edge, Page Up and Page Down to its top and
// bottom, Shift with them stretches a rectangle, Space paints what the
// frame holds with the side in force (with symmetry, one undo step) and
// Escape ends the rectangle, then the cursor. The status bar names the
// cursor's cell as it names the pointer's, and the view's accessible value
// names it for a screen reader ("Column 3, row 5, German"). Space is
// painted with when it is let go, so that Space held for a pan paints
// nothing.
#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "session/CellCursor.h"
#include "session/EditorSession.h"

namespace veldra {

class TfrmMapEdit;

class CellCursorView : public QWidget, private SessionListener {
public:
    explicit CellCursorView(TfrmMapEdit& window);
    ~CellCursorView() override;

    const CellCursor& Cursor() const { return cursor_; }
    // The view's accessible value: the cursor's cell and what it holds,
    // empty without a cursor.
    QString CellDescription() const;
    static constexpr QRgb kColour = 0xff00e5ff;  // apart from the tools' yellow

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CellsChanged(const CellEdits&, bool) override { Tell(); }
    void BattleLoaded() override;
    bool Key(QKeyEvent* key, bool pressed);
    // The frame redrawn, the status bar and the accessible value told.
    void Follow();
    // The frame drawn where the cursor is now (the zoom, the focus).
    void Redraw();
    void Tell();
    QRect WidgetRect() const;

    TfrmMapEdit& window_;
    CellCursor cursor_;
    QRect drawn_;             // the frame as last drawn
    bool space_ = false;      // Space is down
    bool spaceUsed_ = false;  // a button was pressed over the view meanwhile (a pan)
    QString told_;
    std::optional<GridCell> clicked_;  // the cell last pressed on: where the cursor starts
};

}  // namespace veldra
