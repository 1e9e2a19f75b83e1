/*
 * Fills the Edit menu with the selection commands, keeps their enabled state in step with the
 * session, and carries cells to and from the system clipboard. Items that need no clipboard call a
 * session function straight away; Cut, Copy and Paste go through private commands here. The
 * session's changes come back through StateChanged, which sets the items and the status note
 * together. CopiedData and PasteData work on QMimeData alone, so the clipboard itself is touched
 * only by the three commands.
 */
#include "editor/selection/SelectionActions.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>

#include "editor/selection/SelectionLayer.h"
#include "editor/window/MapEdit_.h"
#include "editor/window/StatusLine.h"
#include "session/SelectionCommands.h"

namespace veldra {

namespace {

QString Text(const char* source) { return QCoreApplication::translate("SelectionActions", source); }

// How long a paste's refusal stays in the status bar.
constexpr int kMessageMilliseconds = 8000;

}  // namespace

SelectionActions::SelectionActions(TfrmMapEdit& window) : window_(window) {
    EditorSession& session = window.Session;
    const TfrmMapEdit::MenuPlace here{"MenuEdit", "MenuTakeDeployment"};
    const auto add = [&](const char* text, std::function<void()> run, const QKeySequence& key = QKeySequence()) {
        return window.AddCommand(here, Text(text), std::move(run), key);
    };
    // The session's function is named with its namespace because the member of the same name hides
    // it here.
    SelectAll = add(
        QT_TRANSLATE_NOOP("SelectionActions", "Select &All"), [&session] { veldra::SelectAll(session); },
        QKeySequence(Qt::CTRL | Qt::Key_A));
    SelectNone = add(
        QT_TRANSLATE_NOOP("SelectionActions", "Select &None"), [&session] { veldra::SelectNone(session); },
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    // A separator is added as a command that does nothing and then turned into one, so it is
    // placed by the same road as the items around it.
    add("", [] {})->setSeparator(true);
    Cut = add(
        QT_TRANSLATE_NOOP("SelectionActions", "Cu&t"), [this] { CutCommand(); },
        QKeySequence(Qt::CTRL | Qt::Key_X));
    Copy = add(
        QT_TRANSLATE_NOOP("SelectionActions", "&Copy"), [this] { CopyCommand(); },
        QKeySequence(Qt::CTRL | Qt::Key_C));
    Paste = add(
        QT_TRANSLATE_NOOP("SelectionActions", "&Paste"), [this] { PasteCommand(); },
        QKeySequence(Qt::CTRL | Qt::Key_V));
    Delete = add(
        QT_TRANSLATE_NOOP("SelectionActions", "&Delete"), [&session] { DeleteSelection(session); },
        QKeySequence(Qt::Key_Delete));
    // setShortcuts replaces the key given above, so Delete is listed again; being first, it is the
    // one the menu shows.
    Delete->setShortcuts({QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)});
    add("", [] {})->setSeparator(true);
    FlipLeftRight = add(QT_TRANSLATE_NOOP("SelectionActions", "Flip &Left–Right"),
                        [&session] { FlipCells(session, Flip::LeftRight); });
    FlipTopBottom = add(QT_TRANSLATE_NOOP("SelectionActions", "Flip Top–&Bottom"),
                        [&session] { FlipCells(session, Flip::TopBottom); });
    Rotate180 = add(QT_TRANSLATE_NOOP("SelectionActions", "R&otate 180°"),
                    [&session] { FlipCells(session, Flip::Rotate180); });
    SwapSides =
        add(QT_TRANSLATE_NOOP("SelectionActions", "&Swap Sides"), [&session] { veldra::SwapSides(session); });

    // While cells float: the arrow keys move them, Enter puts them down.
    auto* move = new QMenu(Text(QT_TRANSLATE_NOOP("SelectionActions", "&Move Cells")));
    // The commands below name this submenu as their place by the same string, so the two must
    // change together.
    move->setObjectName("MenuMoveCells");
    window.AddMenu(here, move);
    const TfrmMapEdit::MenuPlace moving{"MenuMoveCells"};
    struct Way {
        const char* text;
        Qt::Key key;
        int columns, rows;
    };
    // In the order of MoveCells, whose length the loop below runs over, so each entry there needs
    // its row here. Rows count downwards: Up is 0, -1.
    const Way ways[] = {
        {QT_TRANSLATE_NOOP("SelectionActions", "&Left"), Qt::Key_Left, -1, 0},
        {QT_TRANSLATE_NOOP("SelectionActions", "&Right"), Qt::Key_Right, 1, 0},
        {QT_TRANSLATE_NOOP("SelectionActions", "&Up"), Qt::Key_Up, 0, -1},
        {QT_TRANSLATE_NOOP("SelectionActions", "&Down"), Qt::Key_Down, 0, 1},
    };
    for (std::size_t i = 0; i < MoveCells.size(); ++i) {
        const Way& way = ways[i];
        // The way is captured by value, since the table is gone once the constructor returns while
        // the command lives on.
        MoveCells[i] = window.AddCommand(
            moving, Text(way.text), [&session, way] { MoveFloating(session, way.columns, way.rows); },
            QKeySequence(way.key));
    }
    PlaceCells = window.AddCommand(
        moving, Text(QT_TRANSLATE_NOOP("SelectionActions", "&Place")), [&session] { PlaceFloating(session); },
        QKeySequence(Qt::Key_Return));
    // Key_Return is the main key and Key_Enter the one on the number pad; both place the cells.
    PlaceCells->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    add("", [] {})->setSeparator(true);

    StatusCount = window.Status->AddNote("SelectionCount");
    layer_ = new SelectionLayer(window);
    // Listening starts only when the actions and the note exist, because StateChanged touches them
    // all. The call after it sets the first state without waiting for an announcement.
    session.AddListener(*this);
    StateChanged();
}

SelectionActions::~SelectionActions() {
    // First, so that no announcement can reach StateChanged once the note is deleted.
    window_.Session.RemoveListener(*this);
    delete StatusCount;  // the window may go on without the commands
    // And without the layer: left to the view, it would outlive the session
    // it listens to while the window is destroyed.
    delete layer_;
}

// Floating cells count as cells just as selected ones do, so Cut, Copy, Delete and the flips are
// enabled for either. With 12 cells selected and none floating, those are on, the Move Cells items
// are off and the note reads "12 cells selected". When the commands are disabled as a whole, the
// count is taken as 0 and the note is emptied.
void SelectionActions::StateChanged() {
    const EditorSession& session = window_.Session;
    const bool on = SelectionCommandsEnabled(session);
    const bool floats = on && session.Floating.has_value();
    const bool cells = floats || (on && !session.Selection.Empty());
    for (QAction* a : {SelectAll, SelectNone, Paste, SwapSides}) a->setEnabled(on);
    for (QAction* a : {Cut, Copy, Delete, FlipLeftRight, FlipTopBottom, Rotate180}) a->setEnabled(cells);
    // A disabled action does not take its shortcut, so the arrow keys and Enter stay free for
    // other uses until cells float.
    for (QAction* a : MoveCells) a->setEnabled(floats);
    PlaceCells->setEnabled(floats);
    const int count = on ? SelectedCellCount(session) : 0;
    const QString text =
        count == 0 ? QString()
        : floats   ? QCoreApplication::translate("SelectionActions", "%n cells floating", nullptr, count)
                   : QCoreApplication::translate("SelectionActions", "%n cells selected", nullptr, count);
    StatusCount->SetNote(text);
}

// Puts the same cells into one object in both forms, so that whoever pastes can choose: plain text
// for other programs, the private type for PasteData.
std::unique_ptr<QMimeData> SelectionActions::CopiedData() const {
    const auto copied = CopyCells(window_.Session);
    if (!copied) return nullptr;
    auto data = std::make_unique<QMimeData>();
    data->setText(QString::fromStdString(copied->text));
    data->setData(kClipboardCellsType, QByteArray::fromStdString(WriteClipboardCells(copied->cells)));
    return data;
}

// The private form is tried first, and once it can be read it decides alone: the result of
// PasteCells is returned with no message and no second try as text. If it cannot be read, the text
// gets its turn. While the commands are disabled nothing is tried and nothing is shown.
bool SelectionActions::PasteData(const QMimeData* data) {
    EditorSession& session = window_.Session;
    if (!SelectionCommandsEnabled(session)) return false;
    if (data && data->hasFormat(kClipboardCellsType)) {
        ClipboardCells cells;
        if (ReadClipboardCells(data->data(kClipboardCellsType).toStdString(), cells))
            return PasteCells(session, cells);
    }
    TextFault fault{1, 1, "no text"};
    if (data && data->hasText() && PasteText(session, data->text().toStdString(), fault)) return true;
    // The fault's message is filled in last, so a percent sign and digit within it are not taken
    // for a place to fill.
    window_.StatusBar->showMessage(
        Text(QT_TRANSLATE_NOOP("SelectionActions",
                               "The clipboard holds no deployment cells (line %1, column %2: %3)"))
            .arg(fault.line)
            .arg(fault.column)
            .arg(QString::fromStdString(fault.message)),
        kMessageMilliseconds);
    return false;
}

void SelectionActions::CopyCommand() {
    // The clipboard takes ownership of the data, hence the release. With nothing to copy it keeps
    // what it held.
    if (auto data = CopiedData()) QGuiApplication::clipboard()->setMimeData(data.release());
}

// The data is made before the cells are cut, as it is read from the session's cells. Without data
// nothing is cut.
void SelectionActions::CutCommand() {
    auto data = CopiedData();
    if (!data) return;
    QGuiApplication::clipboard()->setMimeData(data.release());
    CutCells(window_.Session);
}

void SelectionActions::PasteCommand() {
    if (!PasteData(QGuiApplication::clipboard()->mimeData())) return;
    // The pointer where it is now is where the cells start to follow it
    // from: its first move carries them along.
    const QPoint at = window_.PaintBox->mapFromGlobal(QCursor::pos());
    // With the pointer outside the view the pasted cells stay where PasteCells put them. The check
    // also keeps the coordinates from being negative, so the divisions below round down.
    if (!window_.PaintBox->rect().contains(at)) return;
    const int zoom = window_.Zoom();
    // Dividing by the zoom gives the pixel at 1x, and by the pitch its cell: at zoom 2, x = 100 is
    // pixel 50, in column 50 / kCellPitch.
    FloatingPointerAt(window_.Session, GridCell{at.x() / zoom / kCellPitch, at.y() / zoom / kCellPitch});
}

}  // namespace veldra
