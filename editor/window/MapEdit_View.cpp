// The main window's map view: the mouse forwarded to the tool in force, the
// preview it asks for, and the cells the session says have changed.
#include <QScrollBar>
#include <algorithm>

#include "editor/window/MapEdit_.h"
#include "editor/window/MapEdit_Private.h"
#include "editor/window/SideCursor.h"
#include "view/ViewPainter.h"

namespace veldra {

namespace {

// Beyond this many cells one full redraw is cheaper than cell by cell (a
// stroke of the largest brush across the map, mirrored, stays below it).
constexpr std::size_t kCellsRedrawnOneByOne = 256;

// The changed cells' marker squares as one region. Adding squares one by one
// costs more than drawing them once there are a hundred; the squares of a
// grid never touch, so in rows and columns they already make a region.
QRegion CellSquares(std::vector<QRect> squares) {
    const auto before = [](const QRect& a, const QRect& b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    };
    std::sort(squares.begin(), squares.end(), before);
    for (std::size_t i = 1; i < squares.size(); ++i) {
        const QRect& a = squares[i - 1];
        const QRect& b = squares[i];
        // Anything but the grid's own squares (clipped, or twice): the slow way.
        if (a.size() != b.size() || a == b || (a.top() != b.top() && a.top() + a.height() > b.top()) ||
            (a.top() == b.top() && a.right() + 1 >= b.left())) {
            QRegion region;
            for (const QRect& square : squares) region += square;
            return region;
        }
    }
    QRegion region;
    region.setRects(squares.data(), static_cast<int>(squares.size()));
    return region;
}

// A box of cells in view pixels: the cells' squares with their grid lines on
// all four sides.
QRect BoxRect(const CellBox& box) {
    const CellBox b = box.Normal();
    return QRect(QPoint(b.first.column * kCellPitch, b.first.row * kCellPitch),
                 QPoint((b.last.column + 1) * kCellPitch, (b.last.row + 1) * kCellPitch));
}

PointerButton ButtonOf(Qt::MouseButton button) {
    return button == Qt::RightButton ? PointerButton::Right : PointerButton::Left;
}

}  // namespace

void TfrmMapEdit::PaintBoxMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y) {
    PaintPoint = veldra::PaintPoint{X, Y, shift.testFlag(Qt::ShiftModifier), shift.testFlag(Qt::ControlModifier)};
    if (button != Qt::LeftButton && button != Qt::RightButton) return;
    d_->buttons.Press(Session, ButtonOf(button), PaintPoint);
    ShowPreview();
}

void TfrmMapEdit::PaintBoxMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers, int X, int Y) {
    Status->PointerAt(X, Y);
    if (!d_->buttons.Working() || !(buttons & (Qt::LeftButton | Qt::RightButton))) {
        if (veldra::Tool* tool = Session.PointerTool()) tool->Hover(Session, veldra::PaintPoint{X, Y});
        return;
    }
    if (!Session.EditEnabled) return;
    FollowDrag(X, Y);
    // A click acts where the button was released: the drag keeps the paint point.
    PaintPoint = veldra::PaintPoint{X, Y};
    d_->buttons.Drag(Session, PaintPoint);
    ShowPreview();
}

void TfrmMapEdit::PaintBoxMouseUp(Qt::MouseButton button, int X, int Y) {
    if (button != Qt::LeftButton && button != Qt::RightButton) return;
    d_->buttons.Release(Session, ButtonOf(button), veldra::PaintPoint{X, Y});
    // The view makes the left button's click; the right one's is made here,
    // by the same rule: released over the view.
    if (button == Qt::RightButton && QRect(QPoint(0, 0), PaintBox->ViewSize()).contains(X, Y))
        d_->buttons.Click(Session, PointerButton::Right, PaintPoint);
    ShowPreview();
}

void TfrmMapEdit::PaintBoxClick() { d_->buttons.Click(Session, PointerButton::Left, PaintPoint); }

void TfrmMapEdit::FollowDrag(int x, int y) {
    // Only when the map scrolls at all: most windows show the whole map. The
    // view pixel under the pointer is a block of Zoom() pixels, all of it
    // brought into sight (without a margin the scroll area stops with the
    // block just outside its far edge).
    const bool scrolls =
        ViewScroller->horizontalScrollBar()->maximum() > 0 || ViewScroller->verticalScrollBar()->maximum() > 0;
    if (scrolls) ViewScroller->ensureVisible(x * Zoom(), y * Zoom(), Zoom(), Zoom());
}

void TfrmMapEdit::ShowPreview() {
    std::vector<QRect> outlines;
    if (const veldra::Tool* tool = Session.CurrentTool())
        for (const CellBox& box : tool->Preview(Session)) outlines.push_back(BoxRect(box));
    PaintBox->SetPreview(outlines);
}

std::string TfrmMapEdit::ToolName() const {
    return Session.CurrentTool() ? Session.CurrentTool()->Name() : std::string();
}

void TfrmMapEdit::SetTool(std::string_view name) { Session.SetTool(name); }

bool TfrmMapEdit::GridShown() const { return d_->gridShown; }

void TfrmMapEdit::SetGridShown(bool shown) {
    if (shown == d_->gridShown) return;
    d_->gridShown = shown;
    PaintBox->Invalidate();
    d_->TellListeners([shown](WindowListener& l) { l.GridShownChanged(shown); });
}

void TfrmMapEdit::SetSymmetry(veldra::Symmetry symmetry) { Session.SetSymmetry(symmetry); }

void TfrmMapEdit::UpdatePointerCursor() {
    PaintBox->SetPointerCursor(SideCursor(Session.CurrentSide, Zoom(), devicePixelRatioF()));
}

void TfrmMapEdit::CellsChanged(const CellEdits& edits, bool wholeView) {
    Status->DocumentChanged();  // the counts and the cell under the pointer
    // The markers first, whatever is drawn now.
    if (wholeView) {
        d_->shownCells = ViewCellsOf(Session.GridColumns, Session.GridRows, Session.DeployCells);
    } else {
        for (const CellEdit& e : edits) {
            const auto entry = static_cast<std::size_t>(CellIndex(e.column, e.row));
            if (entry < Session.DeployCells.size())
                d_->shownCells.markers[entry] = MarkerFor(Session.DeployCells[entry]);
        }
    }
    // A full redraw that is due draws the changed cells anyway.
    if (wholeView || edits.size() > kCellsRedrawnOneByOne || PaintBox->NeedsRedraw() ||
        PaintBox->Canvas.size() != PaintBox->ViewSize()) {
        PaintBox->Invalidate();
        update();
        return;
    }
    // Each cell as it is now: after painting its after-value, after an undo
    // its before-value; one repaint request for all of them.
    std::vector<QRect> changed;
    changed.reserve(edits.size());
    for (const CellEdit& e : edits) {
        const auto entry = static_cast<std::size_t>(CellIndex(e.column, e.row));
        if (entry >= d_->shownCells.markers.size()) continue;
        const Marker marker = d_->shownCells.markers[entry];
        const CellChange change{e.column, e.row, marker};
        const QRect square =
            DrawCell(PaintBox->Canvas, MapImage->Image(), Background(), change, DeployList->Images);
        // On a fractional display the view shown is drawn at device pixels.
        if (!PaintBox->DeviceCanvas.isNull())
            DrawCell(PaintBox->DeviceCanvas, MapImage->Image(), Background(), change, DeployList->Images);
        if (!square.isEmpty()) changed.push_back(square);
    }
    PaintBox->UpdateView(CellSquares(std::move(changed)));
}

void TfrmMapEdit::StateChanged() {
    UpdateCommands();
    Status->DocumentChanged();
    ShowPreview();
}

}  // namespace veldra
