// Edit -> Compare With Battle...: the cells in which the loaded battle
// differs from another battle file, ringed in the view and counted in the
// status bar, which names both values when the pointer is over such a cell;
// F8 and Shift+F8 take the pointer's cell to the next and the previous
// difference; Compare Off ends it. The other battle is read once, through
// the battle road; the comparison follows every edit of the loaded one.
#pragma once

#include <QAction>
#include <QObject>
#include <optional>
#include <string>
#include <vector>

#include "deploy/DeploymentDiff.h"
#include "platform/Ui.h"
#include "session/EditorSession.h"
#include "session/GridCell.h"

namespace veldra {

class OutlineLayer;
class TfrmMapEdit;
class TStatusNote;

// The cell of cells after (step > 0) or before (step < 0) from, in the
// grid's reading order (row by row from the top, each row from the left),
// round the grid's end; from nothing, the first or the last. Nothing when
// cells is empty. cells are in reading order.
std::optional<GridCell> StepThroughCells(const std::vector<GridCell>& cells, std::optional<GridCell> from,
                                         int step);

class CompareWithBattle : public QObject, private SessionListener {
public:
    CompareWithBattle(TfrmMapEdit& window, Ui& ui);
    ~CompareWithBattle() override;

    QAction* CompareWith;  // asks for the battle
    QAction* CompareOff;
    QAction* NextDifference;      // F8
    QAction* PreviousDifference;  // Shift+F8
    TStatusNote* Status;          // the status bar's text, shown while comparing

    // Compares the loaded battle with the battle file at path, read through
    // the battle road (which tells the user why it cannot be). A battle that
    // cannot be read leaves the comparison as it was.
    bool CompareWithFile(const std::string& path);
    void Off();
    bool Comparing() const { return other_.has_value(); }
    // Every cell of the grid that differs, in reading order (the map's
    // extent or not), and those of them within the extent, which the view
    // rings and F8 visits.
    const std::vector<CellDifference>& Differences() const { return differences_; }
    const std::vector<GridCell>& Shown() const { return shown_; }
    // F8 (step 1) and Shift+F8 (-1): from the pointer's cell to the next or
    // the previous difference, which becomes the pointer's cell in the
    // status bar and is ringed in a colour of its own, scrolled into view.
    void Step(int step);
    // Where F8 went last, while it differs.
    std::optional<GridCell> Current() const;
    const OutlineLayer& Layer() const { return *layer_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CellsChanged(const CellEdits& edits, bool wholeView) override;
    void StateChanged() override;
    void BattleLoaded() override;
    void Choose();
    void Follow();
    void ShowStatus();
    bool Differs(GridCell cell) const;

    TfrmMapEdit& window_;
    Ui& ui_;
    QAction* separator_;
    OutlineLayer* layer_;
    std::string otherPath_;
    std::optional<DeploymentBytes> other_;
    DeploymentBytes now_{};
    std::vector<CellDifference> differences_;
    std::vector<GridCell> shown_;
    std::string folder_;               // where the dialog was last answered
    std::optional<GridCell> pointer_;  // the pointer's cell, by the mouse or by F8
    std::optional<GridCell> current_;  // where F8 went last
};

}  // namespace veldra
