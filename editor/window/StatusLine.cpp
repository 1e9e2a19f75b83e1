#include "editor/window/StatusLine.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <algorithm>

#include "editor/QtUi.h"
#include "editor/toolbox/SymmetryTable.h"
#include "session/CellPainting.h"

namespace veldra {

namespace {

// The bar keeps pixels of its own beside the panel (two in Qt's styles) and
// rounds the columns' shares to whole pixels: texts side by side only with
// room to spare for both.
constexpr int kBarSlack = 8;

// How long a notice covers the battle and cell texts.
constexpr int kSavedShownMs = 5000;
constexpr int kFailureShownMs = 10000;

QString SideName(Marker marker) {
    switch (marker) {
    case Marker::Cross: return QCoreApplication::translate("TStatusLine", "German");
    case Marker::Star: return QCoreApplication::translate("TStatusLine", "Russian");
    case Marker::None: break;
    }
    return QCoreApplication::translate("TStatusLine", "neutral");
}

QString ModifiedText() { return QCoreApplication::translate("TStatusLine", "modified"); }

// A text that never widens the window: a long text is cut at its end.
TStatusText* AddLabel(QWidget& panel, const char* name, Qt::Alignment alignment) {
    auto* label = new TStatusText(&panel, alignment);
    label->setObjectName(name);
    return label;
}

QString CellText(int column, int row, Marker side) {
    return QCoreApplication::translate("TStatusLine", "Cell %1, %2: %3").arg(column).arg(row).arg(SideName(side));
}

}  // namespace

QString StatusCountsText(const CellCounts& counts) {
    if (counts.ShowsOther())
        return QCoreApplication::translate("TStatusLine",
                                           "German %1 \u00b7 Russian %2 \u00b7 neutral %3 \u00b7 other %4")
            .arg(counts.german)
            .arg(counts.russian)
            .arg(counts.neutral)
            .arg(counts.other);
    return QCoreApplication::translate("TStatusLine", "German %1 \u00b7 Russian %2 \u00b7 neutral %3")
        .arg(counts.german)
        .arg(counts.russian)
        .arg(counts.neutral);
}

TStatusLine::TStatusLine(QStatusBar& bar, const EditorSession& session, const ViewCells& cells)
    : bar_(bar), session_(session), cells_(cells), update_([this] {
          ShowDocument();
          ShowPointer();
      }) {
    bar_.setSizeGripEnabled(false);  // the window has a fixed size
    // One panel, so that a notice (showMessage) covers every text at once.
    auto* panel = new QWidget(&bar_);
    panel->setObjectName("StatusPanel");
    panel_ = panel;
    grid_ = new QGridLayout(panel);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setVerticalSpacing(0);
    Battle = AddLabel(*panel, "StatusBattle", Qt::AlignLeft);
    Modified = AddLabel(*panel, "StatusModified", Qt::AlignRight);
    Cell = AddLabel(*panel, "StatusCell", Qt::AlignLeft);
    Counts = AddLabel(*panel, "StatusCounts", Qt::AlignRight);
    Symmetry = AddLabel(*panel, "StatusSymmetry", Qt::AlignRight);
    notes_ = new TStatusNotes(panel, [this] { SetLines(); });
    // "modified" is short and always seen whole.
    Modified->setMinimumWidth(Modified->fontMetrics().horizontalAdvance(ModifiedText()));
    // The labels take no room of their own (they never widen the window):
    // the columns' shares give it to them (FitWidth sets them).
    lines_ = 4;
    FitWidth(0);
    bar_.addWidget(panel, 1);
    Battle->setText(QCoreApplication::translate("TStatusLine", "No battle loaded"));
    Arrange();
}

TStatusLine::~TStatusLine() { notes_->StopTelling(); }

TStatusNote* TStatusLine::AddNote(const char* name) { return notes_->Add(name); }

void TStatusLine::Arrange() {
    for (QWidget* label :
         {static_cast<QWidget*>(Battle), static_cast<QWidget*>(Modified), static_cast<QWidget*>(Cell),
          static_cast<QWidget*>(Counts), static_cast<QWidget*>(Symmetry), static_cast<QWidget*>(notes_)})
        grid_->removeWidget(label);
    if (lines_ == 2) {
        grid_->addWidget(Battle, 0, 0);
        grid_->addWidget(Symmetry, 0, 1);
        grid_->addWidget(Modified, 0, 2);
        grid_->addWidget(Cell, 1, 0);
        grid_->addWidget(Counts, 1, 1, 1, 2);
    } else if (lines_ == 3) {
        grid_->addWidget(Battle, 0, 0, 1, 2);
        grid_->addWidget(Modified, 0, 2);
        grid_->addWidget(Cell, 1, 0);
        grid_->addWidget(Symmetry, 1, 1, 1, 2);
        grid_->addWidget(Counts, 2, 0, 1, 3);
    } else {
        grid_->addWidget(Battle, 0, 0, 1, 2);
        grid_->addWidget(Modified, 0, 2);
        grid_->addWidget(Cell, 1, 0, 1, 3);
        grid_->addWidget(Symmetry, 2, 0, 1, 3);
        grid_->addWidget(Counts, 3, 0, 1, 3);
    }
    grid_->addWidget(notes_, lines_, 0, 1, 3);
    // A text alone on its line starts at the line's left, as the notes do.
    Counts->setAlignment(lines_ == 2 ? Qt::AlignRight : Qt::AlignLeft);
    Symmetry->setAlignment(lines_ == 4 ? Qt::AlignLeft : Qt::AlignRight);
    noteLines_ = -1;
    SetLines();
}

void TStatusLine::SetLines() {
    // The notes' lines at the width the panel gets at the least.
    const int noteLines = notes_->LinesFor(std::max(0, width_ - kBarSlack));
    if (noteLines == noteLines_) return;
    noteLines_ = noteLines;
    const int line = Battle->fontMetrics().height();
    notes_->setFixedHeight(noteLines * line);
    notes_->setVisible(noteLines > 0);
    // A height of its own, whatever the texts: the window is sized around
    // the bar before its labels are laid out, and keeps its height as they
    // change (but for the lines of notes that come and go).
    panel_->setFixedHeight((lines_ + noteLines) * line);
    // The bar takes the new height at once, not at its next posted layout
    // request: the window's size is worked out from it right after.
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(&bar_, &request);
}

TStatusLine::Room TStatusLine::WidestTexts() const {
    const QFontMetrics metrics = Cell->fontMetrics();
    Room room;
    // The widest each text can get in this language: the last cell with the
    // longest side name, three-digit counts, the longest symmetry.
    for (const Marker side : {Marker::Cross, Marker::Star, Marker::None})
        room.cell = std::max(room.cell, metrics.horizontalAdvance(CellText(kGridSize, kGridSize, side)));
    room.counts = metrics.horizontalAdvance(StatusCountsText({625, 625, 625, 625}));
    room.modified = metrics.horizontalAdvance(ModifiedText());
    for (const SymmetryRow& row : SymmetryRows())
        if (row.statusText)
            room.symmetry =
                std::max(room.symmetry,
                         metrics.horizontalAdvance(QCoreApplication::translate("TStatusLine", row.statusText)));
    room.spacing = std::max(0, grid_->horizontalSpacing());
    return room;
}

void TStatusLine::FitWidth(int width) {
    // Two lines only when the widest cell and the widest counts fit side by
    // side, three when the cell and the symmetry still do, else four; the
    // columns share the width in the ratio of what their widest texts need,
    // so that each gets its room whenever the width holds them. (A fixed
    // width and fixed shares cut the counts of a window a little wider than
    // that bound at their left.)
    const Room room = WidestTexts();
    const int right = std::max(room.counts, room.symmetry + room.spacing + room.modified);
    const int lines = width >= room.cell + room.spacing + right + kBarSlack           ? 2
                      : width >= room.cell + room.spacing + room.symmetry + kBarSlack ? 3
                                                                                      : 4;
    const bool three = lines != 2;
    grid_->setColumnStretch(0, std::max(1, room.cell));
    grid_->setColumnStretch(1, std::max(1, (three ? room.symmetry : right - room.spacing) - room.modified));
    grid_->setColumnStretch(2, std::max(1, room.modified));
    width_ = width;
    if (lines == lines_) {
        SetLines();
        return;
    }
    lines_ = lines;
    Arrange();
}

void TStatusLine::DocumentChanged() { update_.Ask(); }

void TStatusLine::PointerAt(int x, int y) {
    pointer_ = QPoint(x, y);
    update_.Ask();
}

void TStatusLine::Flush() { update_.Flush(); }

void TStatusLine::ShowDocument() {
    if (!session_.BattlePath.empty() && (session_.BattlePath != shownBattle_ || session_.MapName != shownMap_)) {
        shownBattle_ = session_.BattlePath;
        shownMap_ = session_.MapName;
        const QString battle = QFileInfo(PathToQt(session_.BattlePath)).fileName();
        Battle->setText(QCoreApplication::translate("TStatusLine", "%1 \u00b7 map %2")
                            .arg(battle, FromCoreText(session_.MapName)));
        Battle->setToolTip(PathToQt(session_.BattlePath));
    }
    Modified->setText(session_.Modified() ? ModifiedText() : QString());
    if (session_.DeployCells.empty()) return;
    const CellCounts counts = CountCells(session_.DeployCells, session_.GridColumns, session_.GridRows);
    if (shownCounts_ == counts) return;
    shownCounts_ = counts;
    Counts->setText(StatusCountsText(counts));
}

void TStatusLine::ShowPointer() {
    const auto entry = CellEntryAt(session_, pointer_.x(), pointer_.y());
    const int shown = entry ? *entry : -1;
    const Marker marker = entry ? cells_.markers[static_cast<std::size_t>(*entry)] : Marker::None;
    // Most pointer moves stay inside one cell: the text stays as it is.
    if (shown == shownEntry_ && marker == shownMarker_) return;
    shownEntry_ = shown;
    shownMarker_ = marker;
    if (!entry) {
        Cell->clear();
        return;
    }
    Cell->setText(CellText(EntryColumn(*entry) + 1, EntryRow(*entry) + 1, marker));
}

void TStatusLine::ShowSymmetry(const char* text) {
    if (text)
        Symmetry->setText(QCoreApplication::translate("TStatusLine", text));
    else
        Symmetry->clear();
}

void TStatusLine::ShowSaved(const std::string& path) {
    bar_.showMessage(QCoreApplication::translate("TStatusLine", "Saved to %1").arg(PathToQt(path)), kSavedShownMs);
}

void TStatusLine::ShowPictureNotMade(const std::string& mapName) {
    bar_.showMessage(QCoreApplication::translate("TStatusLine", "The map picture of %1 could not be made")
                         .arg(FromCoreText(mapName)),
                     kFailureShownMs);
}

}  // namespace veldra
