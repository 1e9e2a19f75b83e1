/*
 * Keeps one box of cells outlined on the map view under the pointer. Mouse, resize and session
 * notifications end in Follow, which works the box out afresh from the pointer, tool, brush size
 * and map extent, and asks for a repaint only when it differs from the last one. Painting reads
 * just that stored box and the zoom.
 */
#include "editor/mapview/BrushOutline.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "editor/Application.h"
#include "editor/window/MapEdit_.h"
#include "session/tools/BrushFootprint.h"

namespace veldra {

BrushOutline::BrushOutline(TfrmMapEdit& window) : QWidget(window.PaintBox), window_(window) {
    setObjectName("BrushOutline");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(window.PaintBox->rect());
    window.PaintBox->installEventFilter(this);
    window.Session.AddListener(*this);
    show();
}

// Qt drops the event filter of a destroyed object by itself; the session's listener is taken out
// by hand.
BrushOutline::~BrushOutline() { window_.Session.RemoveListener(*this); }

bool BrushOutline::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_.PaintBox) return false;
    switch (event->type()) {
    case QEvent::Resize:  // the zoom and the map
        // pointer_ stays in widget pixels, so after a zoom the same point can lie on another cell.
        setGeometry(window_.PaintBox->rect());
        ReportErrors([this] { Follow(); });
        break;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
        pointer_ = static_cast<QMouseEvent*>(event)->position().toPoint();
        ReportErrors([this] { Follow(); });
        break;
    case QEvent::Leave:
        pointer_.reset();
        ReportErrors([this] { Follow(); });
        break;
    default: break;
    }
    return false;
}

// QRect takes both corners as inside it. At zoom 2, columns 3 to 5 run from 3 * pitch to 6 * pitch
// + 1, which takes in the grid line after the last cell.
QRect BrushOutline::WidgetRect(const CellBox& box) const {
    const int pitch = kCellPitch * window_.Zoom();
    // On the cells' edges, over their grid lines, as the tools' previews lie.
    return QRect(QPoint(box.first.column * pitch, box.first.row * pitch),
                 QPoint((box.last.column + 1) * pitch + window_.Zoom() - 1,
                        (box.last.row + 1) * pitch + window_.Zoom() - 1));
}

void BrushOutline::Follow() {
    std::optional<CellBox> outlined;
    const EditorSession& session = window_.Session;
    const Tool* tool = session.CurrentTool();
    const int size = session.BrushSize();
    if (pointer_ && tool && tool->PaintsFootprint() && size > 1 &&
        session.DeployCells.size() == static_cast<std::size_t>(kCellCount)) {
        const int pitch = kCellPitch * window_.Zoom();
        const GridCell cell{pointer_->x() / pitch, pointer_->y() / pitch};
        const GridExtent extent = session.Extent();
        // Division rounds towards zero, so a pointer slightly left of the view would give column
        // 0; hence the test of the signs.
        if (pointer_->x() >= 0 && pointer_->y() >= 0 && extent.Contains(cell)) {
            const CellBox box = FootprintAt(cell, size);
            outlined = CellBox{extent.Clamp(box.first), extent.Clamp(box.last)};
        }
    }
    if (outlined == outlined_) return;
    QRegion changed;
    // The old frame's area has to be taken before outlined_ changes, or the old frame would stay
    // on the screen.
    if (outlined_) changed += WidgetRect(*outlined_);
    outlined_ = outlined;
    if (outlined_) changed += WidgetRect(*outlined_);
    update(changed);
}

void BrushOutline::paintEvent(QPaintEvent* event) {
    if (!outlined_) return;
    ReportErrors([&] {
        QPainter painter(this);
        painter.setClipRegion(event->region());
        const QRect frame = WidgetRect(*outlined_);
        const int width = window_.Zoom();
        const QColor colour = QColor::fromRgb(kColour);
        painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), width), colour);
        // bottom() and right() are the last pixels inside, hence the + 1.
        painter.fillRect(QRect(frame.left(), frame.bottom() - width + 1, frame.width(), width), colour);
        painter.fillRect(QRect(frame.left(), frame.top(), width, frame.height()), colour);
        painter.fillRect(QRect(frame.right() - width + 1, frame.top(), width, frame.height()), colour);
    });
}

}  // namespace veldra
