// The main window's painting tools, symmetry and zoom: their buttons and
// menus, the view's pointer, and the window fitted to its screen.
#include <QActionGroup>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>

#include "editor/Application.h"
#include "editor/MapEdit_.h"
#include "editor/SideCursor.h"
#include "editor/ToolPictures.h"
#include "editor/WindowFit.h"
#include "session/TakeDeployment.h"
#include "view/ViewPainter.h"

namespace veldra {

namespace {

// Beyond this many cells one full redraw is cheaper than cell by cell.
constexpr std::size_t kCellsRedrawnOneByOne = 64;

struct ToolInfo {
    PaintTool tool;
    const char* name;
    const char* caption;
    const char* menuText;
    const char* hint;
    Qt::Key key;
};
// BuildToolButtons, BuildToolMenus and SetTool pair row i with entry i of their own arrays and
// loop over three rows, so a tool added or moved here has to be added or moved there too.
const ToolInfo kTools[] = {
    {PaintTool::Brush, "ButtonBrush", QT_TRANSLATE_NOOP("TfrmMapEdit", "Brush"),
     QT_TRANSLATE_NOOP("TfrmMapEdit", "&Brush"), QT_TRANSLATE_NOOP("TfrmMapEdit", "Brush: click or drag to paint cells (B)"),
     Qt::Key_B},
    {PaintTool::Rectangle, "ButtonRectangle", QT_TRANSLATE_NOOP("TfrmMapEdit", "Rectangle"),
     QT_TRANSLATE_NOOP("TfrmMapEdit", "&Rectangle"),
     QT_TRANSLATE_NOOP("TfrmMapEdit", "Rectangle: drag to paint a rectangle of cells; Escape or a right click cancels (R)"),
     Qt::Key_R},
    {PaintTool::FloodFill, "ButtonFloodFill", QT_TRANSLATE_NOOP("TfrmMapEdit", "Flood Fill"),
     QT_TRANSLATE_NOOP("TfrmMapEdit", "&Flood Fill"),
     QT_TRANSLATE_NOOP("TfrmMapEdit", "Flood fill: click to paint the connected cells of the same kind (F)"), Qt::Key_F},
};

// A handler that Qt calls: whatever it throws goes to the general error report.
// The window's texts, translated where a translation is loaded.
QString Text(const char* source) { return QCoreApplication::translate("TfrmMapEdit", source); }

}  // namespace

void TfrmMapEdit::BuildToolButtons() {
    ToolSeparator = ToolBar->AddSeparator("ToolSeparator", 8);
    QToolButton** buttons[] = {&ButtonBrush, &ButtonRectangle, &ButtonFloodFill};
    auto* group = new QButtonGroup(this);
    group->setObjectName("ToolGroup");
    group->setExclusive(true);
    for (int i = 0; i < 3; ++i) {
        const ToolInfo& info = kTools[i];
        QToolButton* b = ToolBar->AddButton(info.name);
        b->setIcon(QIcon(QPixmap::fromImage(ToolPicture(info.tool))));
        b->setText(Text(info.caption));
        b->setToolTip(Text(info.hint));
        b->setCheckable(true);
        group->addButton(b);
        // Qt sends clicked for a user's click but not for setChecked, so SetTool can set the
        // buttons without calling itself again.
        connect(b, &QToolButton::clicked, this, Guarded([this, tool = info.tool] { SetTool(tool); }));
        *buttons[i] = b;
    }
    ButtonBrush->setChecked(true);
}

void TfrmMapEdit::BuildToolMenus(QMenu* edit) {
    MenuTakeDeployment = edit->addAction(Text(QT_TRANSLATE_NOOP("TfrmMapEdit", "Take Deployment From Battle…")));
    MenuTakeDeployment->setObjectName("MenuTakeDeployment");
    connect(MenuTakeDeployment, &QAction::triggered, this, Guarded([this] { MenuTakeDeploymentClick(); }));

    MenuSymmetry = edit->addMenu(Text(QT_TRANSLATE_NOOP("TfrmMapEdit", "S&ymmetry")));
    MenuSymmetry->setObjectName("MenuSymmetry");
    auto* symmetries = new QActionGroup(this);
    const std::pair<QAction**, std::pair<const char*, veldra::Symmetry>> modes[] = {
        {&MenuSymmetryNone, {QT_TRANSLATE_NOOP("TfrmMapEdit", "&None"), veldra::Symmetry::None}},
        {&MenuMirrorLeftRight,
         {QT_TRANSLATE_NOOP("TfrmMapEdit", "Mirror &Left–Right"), veldra::Symmetry::MirrorLeftRight}},
        {&MenuMirrorTopBottom,
         {QT_TRANSLATE_NOOP("TfrmMapEdit", "Mirror &Top–Bottom"), veldra::Symmetry::MirrorTopBottom}},
        {&MenuRotate180, {QT_TRANSLATE_NOOP("TfrmMapEdit", "&Rotate 180°"), veldra::Symmetry::Rotate180}},
    };
    for (const auto& [action, mode] : modes) {
        *action = MenuSymmetry->addAction(Text(mode.first));
        (*action)->setCheckable(true);
        symmetries->addAction(*action);
        // The mode is copied into the handler, because modes is a local array and is gone by the
        // time the item is used.
        connect(*action, &QAction::triggered, this, Guarded([this, symmetry = mode.second] { SetSymmetry(symmetry); }));
    }
    MenuSymmetryNone->setChecked(true);

    MenuTools = Main->addMenu(Text(QT_TRANSLATE_NOOP("TfrmMapEdit", "&Tools")));
    MenuTools->setObjectName("MenuTools");
    auto* tools = new QActionGroup(this);
    QAction** actions[] = {&MenuBrush, &MenuRectangle, &MenuFloodFill};
    for (int i = 0; i < 3; ++i) {
        const ToolInfo& info = kTools[i];
        QAction* a = MenuTools->addAction(Text(info.menuText));
        a->setShortcut(QKeySequence(info.key));
        a->setCheckable(true);
        tools->addAction(a);
        connect(a, &QAction::triggered, this, Guarded([this, tool = info.tool] { SetTool(tool); }));
        *actions[i] = a;
    }
    MenuBrush->setChecked(true);

    MenuView = Main->addMenu(Text(QT_TRANSLATE_NOOP("TfrmMapEdit", "&View")));
    MenuView->setObjectName("MenuView");
    MenuZoomIn = MenuView->addAction(Text(QT_TRANSLATE_NOOP("TfrmMapEdit", "Zoom &In")));
    MenuZoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    MenuZoomOut = MenuView->addAction(Text(QT_TRANSLATE_NOOP("TfrmMapEdit", "Zoom &Out")));
    MenuZoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    MenuActualSize = MenuView->addAction(Text(QT_TRANSLATE_NOOP("TfrmMapEdit", "&Actual Size")));
    MenuActualSize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(MenuZoomIn, &QAction::triggered, this, Guarded([this] { SetZoom(Zoom() + 1); }));
    connect(MenuZoomOut, &QAction::triggered, this, Guarded([this] { SetZoom(Zoom() - 1); }));
    connect(MenuActualSize, &QAction::triggered, this, Guarded([this] { SetZoom(1); }));
    // Comes after both zoom actions exist, as it enables or disables them.
    UpdateZoomCommands();

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, Guarded([this] { CancelRectangle(); }));
}

// Drops a rectangle in progress first: ToolRelease would otherwise see another tool and leave its
// press and outline behind. Buttons and menu items sit in separate groups, so both are set here,
// whichever of them was used. BuildToolButtons and BuildToolMenus must have run before.
void TfrmMapEdit::SetTool(PaintTool tool) {
    CancelRectangle();
    tool_ = tool;
    const std::pair<QToolButton*, QAction*> controls[] = {
        {ButtonBrush, MenuBrush}, {ButtonRectangle, MenuRectangle}, {ButtonFloodFill, MenuFloodFill}};
    for (int i = 0; i < 3; ++i) {
        // An exclusive button group refuses to uncheck its checked button. Going from Brush to
        // Rectangle, the first pass leaves the Brush button down; the second checks Rectangle, and
        // that releases Brush.
        controls[i].first->setChecked(kTools[i].tool == tool);
        controls[i].second->setChecked(kTools[i].tool == tool);
    }
}

// The tools read symmetry_ when they paint, so a mode chosen during a rectangle drag applies to
// that rectangle on its release.
void TfrmMapEdit::SetSymmetry(veldra::Symmetry symmetry) {
    symmetry_ = symmetry;
    const std::pair<QAction*, veldra::Symmetry> modes[] = {
        {MenuSymmetryNone, veldra::Symmetry::None}, {MenuMirrorLeftRight, veldra::Symmetry::MirrorLeftRight},
        {MenuMirrorTopBottom, veldra::Symmetry::MirrorTopBottom}, {MenuRotate180, veldra::Symmetry::Rotate180}};
    for (const auto& [action, mode] : modes) action->setChecked(mode == symmetry);
    Status->ShowSymmetry(symmetry);
}

// A zoom outside 1 to kMaxZoom is brought to the nearer end, so the menu handlers can pass Zoom()
// plus or minus one unchecked. The current zoom again returns before anything is resized.
void TfrmMapEdit::SetZoom(int zoom) {
    zoom = std::clamp(zoom, 1, kMaxZoom);
    if (zoom == Zoom()) return;
    // The view's centre stays where it was on the map.
    const QPointF centre((ViewScroller->horizontalScrollBar()->value() + ViewScroller->viewport()->width() / 2.0) / Zoom(),
                         (ViewScroller->verticalScrollBar()->value() + ViewScroller->viewport()->height() / 2.0) / Zoom());
    // The centre must be taken before this call, with the old zoom and scroll positions. Scrolled
    // to 200 in a viewport 400 wide at zoom 2, it is (200 + 200) / 2 = 200 map pixels.
    PaintBox->SetView(PaintBox->ViewSize(), zoom);
    FitToScreen();
    KeepOnScreen();
    // Set only after the resizing, because a scroll bar cuts a value to its current range and the
    // viewport may have changed. A centre of 200 at zoom 3 in a viewport 400 wide gives 200 * 3 -
    // 200 = 400.
    ViewScroller->horizontalScrollBar()->setValue(static_cast<int>(centre.x() * zoom - ViewScroller->viewport()->width() / 2.0));
    ViewScroller->verticalScrollBar()->setValue(static_cast<int>(centre.y() * zoom - ViewScroller->viewport()->height() / 2.0));
    UpdateZoomCommands();
    UpdatePointerCursor();
}

void TfrmMapEdit::UpdateZoomCommands() {
    MenuZoomIn->setEnabled(Zoom() < kMaxZoom);
    MenuZoomOut->setEnabled(Zoom() > 1);
}

void TfrmMapEdit::UpdatePointerCursor() {
    PaintBox->SetPointerCursor(SideCursor(Session.CurrentSide, Zoom(), devicePixelRatioF()));
}

// Gives the client area the size of the whole zoomed map first, and fits it to the screen only
// after that. The full size is laid out first because the space around the client area is measured
// from the laid-out window.
void TfrmMapEdit::FitToScreen() {
    const int top = ToolBar->Height();
    const QSize view(gridClient_.width(), std::max(0, gridClient_.height() - top));
    // The toolbar keeps its height at every zoom. A 600 x 440 client area with a toolbar 40 high
    // holds a 600 x 400 view and at zoom 2 wants 1200 x 840.
    const QSize wanted(view.width() * Zoom(), top + view.height() * Zoom());
    // The window manager's frame is not ours to size: the client area is.
    const auto setClient = [this](QSize size) {
        client_->setFixedSize(size);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        // Makes the window follow at once; the subtraction below would otherwise mix the new
        // client size with the old window size.
        layout()->activate();
    };
    Status->FitWidth(wanted.width());
    setClient(wanted);
    if (QScreen* on = screen()) {
        // What the window adds around its client area: the frame that the
        // window manager draws, and the menu bar (and all else) inside it.
        const QSize around = frameGeometry().size() - geometry().size() + (size() - client_->size());
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ViewScroller);
        // With a frame of 16 x 39 and bars 60 high inside it, around is 16 x 99, so a screen area
        // of 1920 x 1040 leaves 1904 x 941.
        const QSize fit = FitClientSize(wanted, on->availableGeometry().size() - around, bar);
        if (fit != wanted) setClient(fit);
    }
    AlignControls();
}

void TfrmMapEdit::KeepOnScreen() {
    if (!isVisible()) return;
    QScreen* on = screen();
    if (!on) return;
    const QRect frame = frameGeometry();
    const QPoint place = PlaceOnScreen(frame, on->availableGeometry());
    if (place != frame.topLeft()) move(pos() + (place - frame.topLeft()));
}

GridExtent TfrmMapEdit::Extent() const { return GridExtent::Of(Session.GridColumns, Session.GridRows); }

// For edits the session already holds. An empty list does not count as a change to the document.
void TfrmMapEdit::ShowChanges(const CellEdits& edits) {
    ShowEdits(edits);
    if (!edits.empty()) DocumentChanged();
}

// Paints a rectangle or flood fill as a stroke of its own: one still open is ended first. The
// edits are applied before they are shown, because ShowEdits draws from Session.DeployCells and
// takes only the positions from the list.
void TfrmMapEdit::PaintStroke(const std::string& name, const CellEdits& edits) {
    Session.EndStroke();
    Session.ApplyStroke(name, edits);
    ShowEdits(edits);
    DocumentChanged();
}

void TfrmMapEdit::ShowEdits(const CellEdits& edits) {
    if (edits.size() > kCellsRedrawnOneByOne) {
        PaintBox->Invalidate();
        return;
    }
    // A full redraw that is due draws the cells from the list anyway.
    if (PaintBox->NeedsRedraw() || PaintBox->Canvas.size() != PaintBox->ViewSize()) {
        PaintBox->Invalidate();
        return;
    }
    // Each cell as it is now: after painting its after-value, after an undo
    // its before-value; one repaint request for all of them.
    QRegion changed;
    for (const CellEdit& e : edits) {
        const Marker marker = MarkerFor(Session.DeployCells[static_cast<std::size_t>(CellIndex(e.column, e.row))]);
        changed += DrawCell(PaintBox->Canvas, MapImage->Image(), Background(), CellChange{e.column, e.row, marker},
                            DeployList->Images);
    }
    PaintBox->UpdateView(changed);
}

// Needs rectanglePress_ to be set and the extent to have a column and a row, since std::clamp must
// not get an upper bound below 0. ToolPress sees to both by starting only on a cell inside the
// extent.
QRect TfrmMapEdit::RectangleOutline(GridCell cell) const {
    const GridExtent extent = Extent();
    const auto clamp = [&](GridCell c) {
        return GridCell{std::clamp(c.column, 0, extent.columns - 1), std::clamp(c.row, 0, extent.rows - 1)};
    };
    // Clamping keeps the outline on the grid when the pointer leaves it. A press at column 2, row
    // 5 and a pointer at column 4, row 3 give corners at (2, 3) and (5, 6) cell pitches; QRect
    // includes its second point, and so the closing grid lines.
    const GridCell a = clamp(*rectanglePress_), b = clamp(cell);
    // The cells' squares with their grid lines on all four sides.
    return QRect(QPoint(std::min(a.column, b.column) * kCellPitch, std::min(a.row, b.row) * kCellPitch),
                 QPoint((std::max(a.column, b.column) + 1) * kCellPitch, (std::max(a.row, b.row) + 1) * kCellPitch));
}

// May be called with no rectangle in progress. After it, ToolDrag draws no outline and ToolRelease
// paints nothing until a new press, even with the left button still held.
void TfrmMapEdit::CancelRectangle() {
    rectanglePress_.reset();
    PaintBox->SetOutline(QRect());
}

void TfrmMapEdit::ToolPress(Qt::MouseButton button, int x, int y) {
    if (button == Qt::RightButton) {
        CancelRectangle();
        return;
    }
    if (button != Qt::LeftButton) return;
    brushDrag_ = BrushDrag{};
    const GridCell cell = CellAt(x, y, kCellPitch);
    if (tool_ == PaintTool::Rectangle && Session.EditEnabled && Extent().Contains(cell) &&
        Session.DeployCells.size() == static_cast<std::size_t>(kCellCount)) {
        rectanglePress_ = cell;
        PaintBox->SetOutline(RectangleOutline(cell));
    }
}

void TfrmMapEdit::ToolDrag(bool leftHeld, int x, int y) {
    // A drag past the scrolled view's edge brings the map along (when it
    // scrolls at all: most windows show the whole map).
    const bool scrolls = ViewScroller->horizontalScrollBar()->maximum() > 0 ||
                         ViewScroller->verticalScrollBar()->maximum() > 0;
    // x and y are unzoomed, but ensureVisible takes the scrolled widget's own pixels: x = 150 at
    // zoom 2 is asked for as 300.
    if (leftHeld && Session.EditEnabled && scrolls) ViewScroller->ensureVisible(x * Zoom(), y * Zoom(), 0, 0);
    if (tool_ == PaintTool::Brush) {
        ShowChanges(PaintDrag(Session, PaintPoint, brushDrag_, leftHeld, x, y, symmetry_));
        return;
    }
    // The other tools keep the paint point as a drag does, so that a click
    // acts where the button was released.
    if (!leftHeld || !Session.EditEnabled) return;
    PaintPoint = veldra::PaintPoint{x, y};
    switch (tool_) {
    case PaintTool::Brush: break;
    case PaintTool::Rectangle:
        if (rectanglePress_) PaintBox->SetOutline(RectangleOutline(CellAt(x, y, kCellPitch)));
        break;
    case PaintTool::FloodFill: break;
    }
}

void TfrmMapEdit::ToolRelease(int x, int y) {
    if (tool_ != PaintTool::Rectangle || !rectanglePress_) return;
    // Copied first, since CancelRectangle empties it. The cancel comes before the EditEnabled test
    // so that the outline goes even if editing was switched off during the drag.
    const GridCell press = *rectanglePress_;
    CancelRectangle();
    if (!Session.EditEnabled) return;
    const GridExtent extent = Extent();
    PaintStroke(kRectangleStep, PaintCells(Session.DeployCells, extent,
                                           CellsInRectangle(press, CellAt(x, y, kCellPitch), extent),
                                           Session.CurrentSide, symmetry_));
}

// Acts at PaintPoint, which ToolDrag keeps up to date while the left button is held; a point over
// no cell does nothing.
void TfrmMapEdit::ToolClick() {
    if (!Session.EditEnabled) return;
    const auto entry = CellEntryAt(Session, PaintPoint.X, PaintPoint.Y);
    if (!entry) return;
    // Entries run down one column before the next: entry 2 * kGridSize + 7 is column 2, row 7,
    // both counted from 0.
    const GridCell cell{*entry / kGridSize, *entry % kGridSize};
    const GridExtent extent = Extent();
    switch (tool_) {
    case PaintTool::Brush: ShowChanges(PaintClick(Session, PaintPoint, symmetry_)); break;
    case PaintTool::FloodFill:
        PaintStroke(kFloodFillStep, PaintCells(Session.DeployCells, extent, FloodRegion(Session.DeployCells, extent, cell),
                                               Session.CurrentSide, symmetry_));
        break;
    case PaintTool::Rectangle: break;  // the release paints it
    }
}

// A rectangle being dragged is dropped first, so that its release cannot paint over the deployment
// just taken.
void TfrmMapEdit::MenuTakeDeploymentClick() {
    CancelRectangle();
    ShowEdits(RunTakeDeploymentCommand(Session, ui_));
    DocumentChanged();
}

}  // namespace veldra
