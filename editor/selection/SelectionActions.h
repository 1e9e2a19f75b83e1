// The Edit menu's commands on the selection and on floating cells: Select
// All and None, Cut, Copy, Paste, Delete, the flips, Swap Sides, and a
// Move Cells submenu (the arrow keys and Enter) while cells float; the
// system clipboard in two forms (the deployment text, and a private type
// keeping the exact values, shape and place); "12 cells selected" in the
// status bar; and the layer that draws the selection on the view. The
// window is reached through its hooks; the logic is the session's.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <memory>

#include "session/EditorSession.h"

class QAction;
class QMimeData;

namespace veldra {

class TfrmMapEdit;
class TStatusNote;
class SelectionLayer;

class SelectionActions : private SessionListener {
public:
    explicit SelectionActions(TfrmMapEdit& window);
    ~SelectionActions() override;
    SelectionActions(const SelectionActions&) = delete;
    SelectionActions& operator=(const SelectionActions&) = delete;

    QAction* SelectAll;
    QAction* SelectNone;
    QAction* Cut;
    QAction* Copy;
    QAction* Paste;
    QAction* Delete;
    QAction* FlipLeftRight;
    QAction* FlipTopBottom;
    QAction* Rotate180;
    QAction* SwapSides;
    // Left, right, up, down; then Place.
    std::array<QAction*, 4> MoveCells;
    QAction* PlaceCells;
    TStatusNote* StatusCount;  // the status bar's note
    SelectionLayer* Layer() const { return layer_; }

    // What Copy and Cut put on the clipboard; null when there is nothing.
    std::unique_ptr<QMimeData> CopiedData() const;
    // Pastes what data holds: the private form when there, else deployment
    // text. False, with the message shown in the status bar, for anything
    // else.
    bool PasteData(const QMimeData* data);

private:
    void StateChanged() override;
    void CopyCommand();
    void CutCommand();
    void PasteCommand();

    TfrmMapEdit& window_;
    SelectionLayer* layer_;
};

}  // namespace veldra
