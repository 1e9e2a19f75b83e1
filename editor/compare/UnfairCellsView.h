// View -> Show Unfair Cells: with a symmetry chosen, every cell of the map
// whose counterpart does not hold the other side is ringed in the view, and
// the status bar says "fair" or how many cells are not. It follows every
// edit and every change of the symmetry; without a symmetry the item waits,
// greyed, keeping its check for when one is chosen again.
#pragma once

#include <QAction>
#include <QObject>
#include <vector>

#include "session/EditorSession.h"
#include "session/Fairness.h"

namespace veldra {

class OutlineLayer;
class TfrmMapEdit;
class TStatusNote;

class UnfairCellsView : public QObject, private SessionListener {
public:
    explicit UnfairCellsView(TfrmMapEdit& window);
    ~UnfairCellsView() override;

    QAction* ShowUnfairCells;  // checkable
    TStatusNote* Status;       // shown while cells are checked
    // The cells ringed: UnfairCells' of the loaded battle, empty while off.
    const std::vector<UnfairCell>& Unfair() const { return unfair_; }
    const OutlineLayer& Layer() const { return *layer_; }

private:
    void CellsChanged(const CellEdits& edits, bool wholeView) override;
    void StateChanged() override;
    bool On() const;
    void Follow();

    TfrmMapEdit& window_;
    OutlineLayer* layer_;
    std::vector<UnfairCell> unfair_;
    Symmetry followed_ = Symmetry::None;  // the symmetry the rings were found by
    bool wasOn_ = false;
};

}  // namespace veldra
