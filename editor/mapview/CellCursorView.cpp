/*
 * Turns keys pressed on the map view into moves of a cell cursor, shown as a frame over the view,
 * in the status bar and in the view's accessible value. An application-wide event filter passes
 * the view's keys to Key, which changes the cursor and calls Follow to bring all three up to date.
 * Resize and focus changes need only Redraw, changed cells only Tell. drawn_ and told_ hold what
 * was last shown, so that an unchanged state causes neither a repaint nor an announcement.
 */
#include "editor/mapview/CellCursorView.h"

#include <QtGui/qtguiglobal.h>
#if QT_CONFIG(accessibility)
#include <QAccessible>
#include <QAccessibleWidget>
#endif
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include "editor/Application.h"
#include "editor/window/MapEdit_.h"
#include "view/ViewCells.h"

namespace veldra {

namespace {

// The link between the two halves: Tell writes this property on the view and ViewAccessible reads
// it, so neither needs a pointer to the other.
constexpr const char* kValueProperty = "veldraAccessibleValue";

#if QT_CONFIG(accessibility)
// The view as a screen reader sees it: its value is the cursor's cell.
class ViewAccessible : public QAccessibleWidget {
public:
    explicit ViewAccessible(QWidget* view) : QAccessibleWidget(view, QAccessible::Table) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return widget()->property(kValueProperty).toString();
        return QAccessibleWidget::text(t);
    }
};
#endif

QString SideName(const std::string& entry) {
    // The status bar's own words for the sides.
    switch (MarkerFor(entry)) {
    case Marker::Cross: return QCoreApplication::translate("TStatusLine", "German");
    case Marker::Star: return QCoreApplication::translate("TStatusLine", "Russian");
    case Marker::None: break;
    }
    return QCoreApplication::translate("TStatusLine", "neutral");
}

}  // namespace

CellCursorView::CellCursorView(TfrmMapEdit& window) : QWidget(window.PaintBox), window_(window) {
    setObjectName("CellCursor");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(window.PaintBox->rect());
    TPaintBox* view = window.PaintBox;
    // Equal to the still empty told_, so Tell announces nothing until there is a cell to describe.
    view->setProperty(kValueProperty, QString());
#if QT_CONFIG(accessibility)
    // The view's interface for assistive tools is ours, in place of any
    // plain one made for it so far. (A Qt built without accessibility, as
    // the Windows build's is, has no such interface: the value is still
    // kept in the property.)
    if (QAccessibleInterface* plain = QAccessible::queryAccessibleInterface(view))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(plain));
    // Qt's cache owns the interface from here on and deletes it; it holds one for each object, so
    // the plain one has to go first.
    QAccessible::registerAccessibleInterface(new ViewAccessible(view));
    view->setAccessibleName(QCoreApplication::translate("CellCursorView", "Map"));
    view->setAccessibleDescription(QCoreApplication::translate(
        "CellCursorView", "The map's cells: the arrow keys move the cell cursor, Space paints its cell"));
#endif
    // A click or Tab gives the view the keys.
    view->setFocusPolicy(Qt::StrongFocus);
    // The view's keys before the window's shortcuts take them (Escape), and
    // the window's mouse presses.
    qApp->installEventFilter(this);
    window.Session.AddListener(*this);
    show();
}

CellCursorView::~CellCursorView() {
    qApp->removeEventFilter(this);
    window_.PaintBox->setProperty(kValueProperty, QString());
    window_.Session.RemoveListener(*this);
}

// Rows and columns count from 0 inside and from 1 in the text. A frame over columns 2 to 4 and
// rows 4 to 5 adds "; 3 by 2 cells framed", both ends counted.
QString CellCursorView::CellDescription() const {
    const EditorSession& session = window_.Session;
    // Without a full set of cells the lookup by EntryOf below could run past the end.
    if (!cursor_.Cell() || session.DeployCells.size() != static_cast<std::size_t>(kCellCount)) return QString();
    const GridCell cell = *cursor_.Cell();
    QString text = QCoreApplication::translate("CellCursorView", "Column %1, row %2, %3")
                       .arg(cell.column + 1)
                       .arg(cell.row + 1)
                       .arg(SideName(session.DeployCells[static_cast<std::size_t>(EntryOf(cell))]));
    if (cursor_.Stretched()) {
        const CellBox frame = *cursor_.Frame();
        text += QCoreApplication::translate("CellCursorView", "; %1 by %2 cells framed")
                    .arg(frame.last.column - frame.first.column + 1)
                    .arg(frame.last.row - frame.first.row + 1);
    }
    return text;
}

// Being on the application, the filter sees the events of all its objects, so the Space check can
// come before the events of other widgets are dropped. A press during Space also leaves clicked_
// as it was.
bool CellCursorView::eventFilter(QObject* watched, QEvent* event) {
    TPaintBox* view = window_.PaintBox;
    // A press in the window while Space is down: Space was held for a pan,
    // not for painting.
    if (space_ && event->type() == QEvent::MouseButtonPress) {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        // A press comes to the native window first and then to the widget under the mouse; either
        // counts, but one in another window, such as a dialog, does not.
        if (watched == static_cast<QObject*>(window_.windowHandle()) || (widget && widget->window() == &window_))
            spaceUsed_ = true;
        return false;
    }
    if (watched != view) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        const int pitch = kCellPitch * window_.Zoom();
        // Kept as a cell and not in pixels, so that it stays right when the zoom changes.
        if (at.x() >= 0 && at.y() >= 0) clicked_ = GridCell{at.x() / pitch, at.y() / pitch};
        return false;
    }
    case QEvent::Resize:
        setGeometry(view->rect());
        ReportErrors([this] { Redraw(); });
        return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut: ReportErrors([this] { Redraw(); }); return false;
    case QEvent::ShortcutOverride: {
        // Escape is the window's too (it cancels a drag, drops a selection):
        // while the cursor shows, the view's.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && cursor_.Cell()) {
            // Accepting the override makes Qt send Escape on as an ordinary key press in place of
            // the shortcut; that press then reaches Key.
            key->accept();
            return true;
        }
        return false;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        bool taken = false;
        ReportErrors([&] { taken = Key(static_cast<QKeyEvent*>(event), event->type() == QEvent::KeyPress); });
        return taken;
    }
    default: return false;
    }
}

// True means the key is used up and the view does not get it. Releases matter for Space alone.
bool CellCursorView::Key(QKeyEvent* key, bool pressed) {
    const GridExtent extent = window_.Session.Extent();
    // Space is left for others to see too (it also pans).
    if (key->key() == Qt::Key_Space) {
        // A held key repeats; without this, repeated events could paint again and again and clear
        // spaceUsed_ in the middle of a pan.
        if (key->isAutoRepeat()) return false;
        if (pressed) {
            space_ = true;
            spaceUsed_ = false;
            // The last filter installed is asked first: so the presses that
            // follow are seen before a pan takes them.
            qApp->removeEventFilter(this);
            qApp->installEventFilter(this);
        } else {
            // A release whose press was not seen here, as when the focus arrives with Space
            // already down, paints nothing.
            if (space_ && !spaceUsed_) cursor_.Paint(window_.Session);
            space_ = false;
        }
        return false;
    }
    if (!pressed) return false;
    static const std::pair<int, CursorMove> kMoves[] = {
        {Qt::Key_Left, CursorMove::Left},     {Qt::Key_Right, CursorMove::Right},
        {Qt::Key_Up, CursorMove::Up},         {Qt::Key_Down, CursorMove::Down},
        {Qt::Key_Home, CursorMove::Home},     {Qt::Key_End, CursorMove::End},
        {Qt::Key_PageUp, CursorMove::PageUp}, {Qt::Key_PageDown, CursorMove::PageDown},
    };
    for (const auto& [code, move] : kMoves)
        if (key->key() == code) {
            // Shift is the one modifier looked at: Ctrl+Left arriving here moves as Left does.
            cursor_.Move(extent, move, key->modifiers().testFlag(Qt::ShiftModifier), clicked_);
            Follow();
            return true;
        }
    // The same condition as for ShortcutOverride. The two must agree, or Escape would be kept from
    // the window's shortcut and then do nothing here.
    if (key->key() == Qt::Key_Escape && cursor_.Cell()) {
        cursor_.Escape();
        Follow();
        return true;
    }
    return false;
}

void CellCursorView::BattleLoaded() {
    cursor_.End();
    // The cell pressed on belongs to the battle before, and may lie outside the new map.
    clicked_.reset();
    Follow();
}

// A null rectangle stands for no frame. Losing the focus only hides it: cursor_ is untouched, so
// the frame comes back with the focus.
QRect CellCursorView::WidgetRect() const {
    const std::optional<CellBox> frame = cursor_.Frame();
    if (!frame || !window_.PaintBox->hasFocus()) return QRect();
    const int zoom = window_.Zoom();
    const int pitch = kCellPitch * zoom;
    return QRect(QPoint(frame->first.column * pitch, frame->first.row * pitch),
                 QPoint((frame->last.column + 1) * pitch + zoom - 1, (frame->last.row + 1) * pitch + zoom - 1));
}

void CellCursorView::Redraw() {
    const QRect frame = WidgetRect();
    if (frame == drawn_) return;
    // update() only schedules the painting, so drawn_ is already the new frame when paintEvent
    // runs.
    update(QRegion(drawn_) + frame);
    drawn_ = frame;
}

void CellCursorView::Follow() {
    Redraw();
    if (const auto& cell = cursor_.Cell()) {
        // Into sight, and named in the status bar.
        const int zoom = window_.Zoom();
        // The point is the cell's centre and the margins are a whole cell, so half a cell beyond
        // each edge is brought into sight too, where the view is large enough.
        window_.ViewScroller->ensureVisible(cell->column * kCellPitch * zoom + kCellPitch * zoom / 2,
                                            cell->row * kCellPitch * zoom + kCellPitch * zoom / 2,
                                            kCellPitch * zoom, kCellPitch * zoom);
        // In map pixels at zoom 1, unlike the scroller above, which wants the zoomed ones.
        window_.Status->PointerAt(cell->column * kCellPitch + kCellPitch / 2,
                                  cell->row * kCellPitch + kCellPitch / 2);
    }
    Tell();
}

void CellCursorView::Tell() {
    const QString value = CellDescription();
    if (value == told_) return;
    told_ = value;
    // Set before the event goes out, so that a screen reader asking back at once gets the new
    // value.
    window_.PaintBox->setProperty(kValueProperty, value);
#if QT_CONFIG(accessibility)
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent changed(window_.PaintBox, value);
        QAccessible::updateAccessibility(&changed);
    }
#endif
}

void CellCursorView::paintEvent(QPaintEvent* event) {
    if (drawn_.isNull()) return;
    ReportErrors([&] {
        QPainter painter(this);
        painter.setClipRegion(event->region());
        // Paints the stored frame and does not work it out again, so that what is drawn is what
        // Redraw will later erase.
        const QRect& frame = drawn_;
        const int width = 2 * window_.Zoom();
        const QColor colour = QColor::fromRgb(kColour);
        painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), width), colour);
        painter.fillRect(QRect(frame.left(), frame.bottom() - width + 1, frame.width(), width), colour);
        painter.fillRect(QRect(frame.left(), frame.top(), width, frame.height()), colour);
        painter.fillRect(QRect(frame.right() - width + 1, frame.top(), width, frame.height()), colour);
    });
}

}  // namespace veldra
