// The selection drawn over the map view: a see-through widget on the view
// that follows the session's announcements and paints view/'s selection
// picture (the dashed outline, floating cells translucent), repainting
// only what the picture covered and covers. The mouse goes through it to
// the view.
#pragma once

#include <QWidget>

#include "session/EditorSession.h"
#include "view/SelectionOverlay.h"

namespace veldra {

class TfrmMapEdit;

class SelectionLayer : public QWidget, private SessionListener {
public:
    explicit SelectionLayer(TfrmMapEdit& window);
    ~SelectionLayer() override;

    const SelectionPicture& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StateChanged() override;
    void CellsChanged(const CellEdits& edits, bool wholeView) override;
    void Follow();

    TfrmMapEdit& window_;
    SelectionPicture picture_;
};

}  // namespace veldra
