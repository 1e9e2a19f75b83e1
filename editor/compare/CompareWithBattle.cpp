/*
 * Compares the open battle's cells with those of a second battle file and outlines the ones that
 * differ. CompareWithFile stores the other battle's bytes, and Follow then works out the
 * differences and passes them to the outline layer and the status note. Edits and newly loaded
 * battles reach Follow through the session's listener calls. The mouse and the step commands share
 * pointer_, so stepping goes on from the cell last pointed at.
 */
#include "editor/compare/CompareWithBattle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>

#include "deploy/DeploymentText.h"
#include "editor/QtUi.h"
#include "editor/compare/OutlineLayer.h"
#include "editor/window/MapEdit_.h"
#include "editor/window/StatusLine.h"
#include "mappicture/BattleRoad.h"
#include "platform/FileSystem.h"
#include "session/CellGeometry.h"
#include "session/CellPainting.h"
#include "session/SessionCommands.h"

namespace veldra {

namespace {

// The literals are marked where they are passed in, because lupdate cannot see them through this
// wrapper.
QString Text(const char* source) { return QCoreApplication::translate("CompareWithBattle", source); }

// A cell's value as the status bar names it: a side, or the number of any other value.
QString ValueName(std::uint8_t value) {
    switch (value) {
    case kGerman: return Text(QT_TRANSLATE_NOOP("CompareWithBattle", "German"));
    case kRussian: return Text(QT_TRANSLATE_NOOP("CompareWithBattle", "Russian"));
    case kNeutral: return Text(QT_TRANSLATE_NOOP("CompareWithBattle", "neutral"));
    default: break;
    }
    return Text(QT_TRANSLATE_NOOP("CompareWithBattle", "value %1")).arg(value);
}

// Numbers cells row by row: with 25 columns, row 2 and column 3 give 53.
int ReadingKey(GridCell cell) { return cell.row * kGridSize + cell.column; }

}  // namespace

// The cells must be in reading order, since the first match is taken as the nearest, but from need
// not be among them. With keys 3, 10 and 40, a step forward from 10 gives 40 and from 40 wraps to
// 3, while a step back from 20 gives 10. Only the sign of step counts.
std::optional<GridCell> StepThroughCells(const std::vector<GridCell>& cells, std::optional<GridCell> from,
                                         int step) {
    if (cells.empty() || step == 0) return std::nullopt;
    if (!from) return step > 0 ? cells.front() : cells.back();
    const int key = ReadingKey(*from);
    if (step > 0) {
        const auto next =
            std::find_if(cells.begin(), cells.end(), [&](GridCell c) { return ReadingKey(c) > key; });
        return next != cells.end() ? *next : cells.front();
    }
    const auto previous =
        std::find_if(cells.rbegin(), cells.rend(), [&](GridCell c) { return ReadingKey(c) < key; });
    return previous != cells.rend() ? *previous : cells.back();
}

CompareWithBattle::CompareWithBattle(TfrmMapEdit& window, Ui& ui) : window_(window), ui_(ui) {
    using Place = TfrmMapEdit::MenuPlace;
    separator_ = window.MenuEdit->addSeparator();
    CompareWith =
        window.AddCommand(Place{"MenuEdit"}, Text(QT_TRANSLATE_NOOP("CompareWithBattle", "Compare With Battle…")),
                          [this] { Choose(); });
    CompareWith->setObjectName("MenuCompareWith");
    CompareOff = window.AddCommand(Place{"MenuEdit"}, Text(QT_TRANSLATE_NOOP("CompareWithBattle", "Compare Off")),
                                   [this] { Off(); });
    CompareOff->setObjectName("MenuCompareOff");
    NextDifference = window.AddCommand(
        Place{"MenuEdit"}, Text(QT_TRANSLATE_NOOP("CompareWithBattle", "Next Difference")), [this] { Step(1); },
        QKeySequence(Qt::Key_F8));
    NextDifference->setObjectName("MenuNextDifference");
    PreviousDifference = window.AddCommand(
        Place{"MenuEdit"}, Text(QT_TRANSLATE_NOOP("CompareWithBattle", "Previous Difference")),
        [this] { Step(-1); }, QKeySequence(Qt::SHIFT | Qt::Key_F8));
    PreviousDifference->setObjectName("MenuPreviousDifference");

    Status = window.Status->AddNote("StatusCompare");
    layer_ = new OutlineLayer(window, "CompareLayer", kDifferenceOutline);
    window.PaintBox->installEventFilter(this);
    window.Session.AddListener(*this);
    // Called by hand once, to set the commands' first state before the session reports a change.
    StateChanged();
}

CompareWithBattle::~CompareWithBattle() {
    // First of all, so that no session call arrives while the items below are being deleted.
    window_.Session.RemoveListener(*this);
    // The window may go on without the feature: its items, texts and rings go with it.
    delete separator_;
    delete CompareWith;
    delete CompareOff;
    delete NextDifference;
    delete PreviousDifference;
    delete Status;
    delete layer_;
}

void CompareWithBattle::Choose() {
    const EditorSession& session = window_.Session;
    if (session.Loading || !session.SaveAndFillEnabled) return;
    // The folder of the last choice comes first, then the open battle's own folder, and with
    // neither an empty one.
    const std::string folder = !folder_.empty()             ? folder_
                               : session.BattlePath.empty() ? std::string()
                                                            : DirectoryWithoutSeparator(session.BattlePath);
    const auto chosen = ui_.ChooseFile(FileDialog::Compare, folder, "");
    if (!chosen) return;
    // Remembered even when the chosen file then fails to read.
    folder_ = fs::DirectoryOf(*chosen);
    CompareWithFile(*chosen);
}

bool CompareWithBattle::CompareWithFile(const std::string& path) {
    RoadBattle battle;
    // A failed read leaves before any member is touched, so a comparison already running goes on
    // unchanged.
    if (!ReadRoadBattle(ui_, path, ReadLog::Written, battle)) return false;
    otherPath_ = path;
    other_ = battle.bytes;
    current_.reset();
    Status->setToolTip(Text(QT_TRANSLATE_NOOP("CompareWithBattle", "Compared with %1")).arg(PathToQt(path)));
    Follow();
    StateChanged();
    return true;
}

void CompareWithBattle::Off() {
    other_.reset();
    otherPath_.clear();
    current_.reset();
    // With no other battle, Follow clears the rings, the highlight and the note.
    Follow();
    StateChanged();
}

// An edit that makes the cell equal hides the highlight but keeps current_, so undoing that edit
// brings it back.
std::optional<GridCell> CompareWithBattle::Current() const {
    return current_ && Differs(*current_) ? current_ : std::nullopt;
}

bool CompareWithBattle::Differs(GridCell cell) const {
    const auto entry = static_cast<std::size_t>(EntryOf(cell));
    // now_ is filled by Follow, so the answer is as fresh as its last run.
    return other_ && (*other_)[entry] != now_[entry];
}

void CompareWithBattle::Follow() {
    differences_.clear();
    shown_.clear();
    // Fills now_ before anything reads it: Current below compares against it. If the cells cannot
    // be turned into bytes, the list of differences stays empty.
    if (other_ && CellsToBytes(window_.Session.DeployCells, now_)) differences_ = DiffDeployments(now_, *other_);
    const GridExtent extent = window_.Session.Extent();
    // The full list is kept for the count and only cells within the map are outlined: 12
    // differences with 3 outside give 9 rings and a note of both 12 and 3.
    for (const CellDifference& d : differences_)
        if (extent.Contains({d.column, d.row})) shown_.push_back({d.column, d.row});
    layer_->SetCells(shown_);
    layer_->SetHighlight(Current(), kCurrentDifferenceOutline);
    ShowStatus();
}

void CompareWithBattle::ShowStatus() {
    if (!other_) {
        Status->SetNote(QString());
        return;
    }
    // Short, beside the window's own texts; the tooltip names the other battle.
    QString text;
    // A differing cell under the pointer takes the place of the total until the pointer leaves it.
    if (pointer_ && window_.Session.Extent().Contains(*pointer_) && Differs(*pointer_)) {
        const auto entry = static_cast<std::size_t>(EntryOf(*pointer_));
        // The window's own text beside it names the cell.
        text = Text(QT_TRANSLATE_NOOP("CompareWithBattle", "%1 here, %2 there"))
                   .arg(ValueName(now_[entry]), ValueName((*other_)[entry]));
    } else if (differences_.empty()) {
        text = Text(QT_TRANSLATE_NOOP("CompareWithBattle", "No cells differ"));
    } else {
        // The count in a variable of its own: lupdate does not read a
        // cast among a translate call's arguments.
        const int count = static_cast<int>(differences_.size());
        text = QCoreApplication::translate("CompareWithBattle", "%n cells differ", nullptr, count);
        const int outside = static_cast<int>(differences_.size() - shown_.size());
        if (outside > 0)
            text += QString::fromUtf8(" \u00b7 ") +
                    QCoreApplication::translate("CompareWithBattle", "%n outside the map", nullptr, outside);
    }
    Status->SetNote(text);
}

void CompareWithBattle::Step(int step) {
    if (!other_ || window_.Session.Loading) return;
    const std::optional<GridCell> to = StepThroughCells(shown_, pointer_, step);
    if (!to) return;
    // Moving pointer_ as well lets the next step go on from here, until the mouse reaches another
    // cell.
    pointer_ = current_ = to;
    layer_->SetHighlight(to, kCurrentDifferenceOutline);
    // The window's own cell text follows too, as if the pointer were there.
    const int x = to->column * kCellPitch + kCellPitch / 2, y = to->row * kCellPitch + kCellPitch / 2;
    window_.Status->PointerAt(x, y);
    const int zoom = window_.Zoom();
    // The scroller works in zoomed pixels; the margin keeps one cell's width in sight around the
    // centre.
    window_.ViewScroller->ensureVisible(x * zoom, y * zoom, kCellPitch * zoom, kCellPitch * zoom);
    ShowStatus();
}

bool CompareWithBattle::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_.PaintBox) return false;
    if (event->type() == QEvent::MouseMove) {
        // In view pixels at actual size, as the view hands the pointer to the window.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        // Rounds down below zero too: at zoom 4, 7 gives 1 and -1 gives -1, where plain division
        // would give 0 and take a point outside for one in the first cell.
        const auto down = [zoom = window_.Zoom()](int v) { return v >= 0 ? v / zoom : -((-v + zoom - 1) / zoom); };
        const auto entry = CellEntryAt(window_.Session, down(at.x()), down(at.y()));
        const std::optional<GridCell> cell = entry ? std::optional<GridCell>(CellOfEntry(*entry)) : std::nullopt;
        if (cell != pointer_) {
            // Followed even with no comparison running, so that a new one knows the pointed cell
            // at once.
            pointer_ = cell;
            if (other_) ShowStatus();
        }
    } else if (event->type() == QEvent::Leave && pointer_) {
        pointer_.reset();
        if (other_) ShowStatus();
    }
    // The event is only watched; the view still has to handle it.
    return false;
}

void CompareWithBattle::CellsChanged(const CellEdits&, bool) {
    if (other_) Follow();
}

void CompareWithBattle::BattleLoaded() {
    // The stepped-to cell belonged to the former battle, while the other battle stays and is
    // compared with the new one.
    current_.reset();
    if (other_) Follow();
}

void CompareWithBattle::StateChanged() {
    const EditorSession& session = window_.Session;
    const bool free = !session.Loading;
    CompareWith->setEnabled(free && session.SaveAndFillEnabled);
    // These need a comparison to act on as well as a session that is not loading.
    for (QAction* a : {CompareOff, NextDifference, PreviousDifference}) a->setEnabled(free && other_);
}

}  // namespace veldra
