/*
 * Tints the cells of one history step until a timer clears them. A step, a Load and the timer all
 * go through Show, which swaps the list of cells, asks for a repaint of the old and the new areas,
 * and starts or stops the timer. An empty list means no flash.
 */
#include "editor/mapview/UndoFlash.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include "editor/Application.h"
#include "editor/window/MapEdit_.h"

namespace veldra {

UndoFlash::UndoFlash(TfrmMapEdit& window) : QWidget(window.PaintBox), window_(window) {
    setObjectName("UndoFlash");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(window.PaintBox->rect());
    window.PaintBox->installEventFilter(this);
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);  // half a second, not up to 5 % less
    timer_.setInterval(kMilliseconds);
    connect(&timer_, &QTimer::timeout, this, [this] { ReportErrors([this] { Show({}); }); });
    window.Session.AddListener(*this);
    show();
}

UndoFlash::~UndoFlash() { window_.Session.RemoveListener(*this); }

bool UndoFlash::eventFilter(QObject* watched, QEvent* event) {
    // The geometry is enough here: the cells are turned into pixels only when painted, at the zoom
    // of that moment.
    if (watched == window_.PaintBox && event->type() == QEvent::Resize) setGeometry(window_.PaintBox->rect());
    return false;
}

// The direction does not matter, as undo and redo of a step touch the same cells.
void UndoFlash::HistoryMoved(const EditStep& step, bool) {
    std::vector<GridCell> cells;
    cells.reserve(step.edits.size());
    for (const CellEdit& edit : step.edits) cells.push_back(GridCell{edit.column, edit.row});
    Show(std::move(cells));
}

void UndoFlash::Show(std::vector<GridCell> cells) {
    // Region() reads cells_, so the old area must be taken before the move.
    QRegion changed = Region();
    cells_ = std::move(cells);
    changed += Region();
    update(changed);
    if (cells_.empty())
        timer_.stop();
    else
        timer_.start();  // a second undo within the time starts it afresh
}

// At zoom 2 a cell in column 3 starts at 3 * pitch + 2 and is pitch - 2 wide, ending just before
// the next grid line.
QRegion UndoFlash::Region() const {
    const int zoom = window_.Zoom();
    const int pitch = kCellPitch * zoom;
    std::vector<QRect> insides;
    insides.reserve(cells_.size());
    for (const GridCell cell : cells_)
        insides.emplace_back(cell.column * pitch + zoom, cell.row * pitch + zoom, pitch - zoom, pitch - zoom);
    QRegion region;
    // Many cells (an undone Fill): the bounding box is as good and far cheaper.
    if (insides.size() > 64) {
        QRect bounds;
        for (const QRect& inside : insides) bounds |= inside;
        // A box too large costs only some repainting: paintEvent still tints the listed cells
        // alone.
        return QRegion(bounds);
    }
    for (const QRect& inside : insides) region += inside;
    return region;
}

void UndoFlash::paintEvent(QPaintEvent* event) {
    if (cells_.empty()) return;
    ReportErrors([&] {
        QPainter painter(this);
        painter.setClipRegion(event->region());
        const int zoom = window_.Zoom();
        const int pitch = kCellPitch * zoom;
        const QColor tint = QColor::fromRgba(kTint);
        for (const GridCell cell : cells_)
            painter.fillRect(
                QRect(cell.column * pitch + zoom, cell.row * pitch + zoom, pitch - zoom, pitch - zoom), tint);
    });
}

}  // namespace veldra
