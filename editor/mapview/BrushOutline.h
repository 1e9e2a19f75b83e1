// The brush's footprint outlined under the pointer: a see-through widget on
// the map view that shows, while the brush or the line is in force with a
// footprint larger than one cell, the cells a press there would paint
// (clipped to the map). It follows the pointer over the view, the tool, the
// size and the zoom; the mouse goes through it to the view.
#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <optional>

#include "session/EditorSession.h"
#include "session/tools/Tool.h"

namespace veldra {

class TfrmMapEdit;

class BrushOutline : public QWidget, private SessionListener {
public:
    explicit BrushOutline(TfrmMapEdit& window);
    ~BrushOutline() override;

    // The cells outlined now, if any.
    std::optional<CellBox> Outlined() const { return outlined_; }
    static constexpr QRgb kColour = 0xffffff00;  // the tools' preview yellow

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StateChanged() override { Follow(); }
    void CellsChanged(const CellEdits&, bool wholeView) override {
        if (wholeView) Follow();  // a Load: another extent
    }
    void Follow();
    QRect WidgetRect(const CellBox& box) const;

    TfrmMapEdit& window_;
    std::optional<QPoint> pointer_;  // over the view, in its widget pixels
    std::optional<CellBox> outlined_;
};

}  // namespace veldra
