// What an Undo or a Redo changed, shown: the cells it put back are tinted
// for half a second on the map view, so that the user sees what came back
// (or went again). A see-through widget on the view; the mouse goes through.
#pragma once

#include <QTimer>
#include <QWidget>
#include <vector>

#include "session/EditorSession.h"
#include "session/GridCell.h"

namespace veldra {

class TfrmMapEdit;

class UndoFlash : public QWidget, private SessionListener {
public:
    explicit UndoFlash(TfrmMapEdit& window);
    ~UndoFlash() override;

    static constexpr int kMilliseconds = 500;
    static constexpr QRgb kTint = 0x90ffffff;  // a white veil over the map and the marker

    // The cells tinted now; empty when no flash shows.
    const std::vector<GridCell>& Flashed() const { return cells_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void HistoryMoved(const EditStep& step, bool undone) override;
    void BattleLoaded() override { Show({}); }
    void Show(std::vector<GridCell> cells);
    // The cells' insides, within their grid lines, in widget pixels.
    QRegion Region() const;

    TfrmMapEdit& window_;
    std::vector<GridCell> cells_;
    QTimer timer_;
};

}  // namespace veldra
