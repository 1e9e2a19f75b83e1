/*
 * Keeps the labels of the status bar in step with the editing session, the pointer and the
 * symmetry mode. Each label is set from what its Show method is given and nothing updates by
 * itself, so the methods have to be called after a change. Notices of a save or a failed picture
 * are timed messages that cover the left-hand labels and then give way to them again.
 */
#include "editor/StatusLine.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

#include "editor/QtUi.h"
#include "session/CellPainting.h"

namespace veldra {

namespace {

// How long a notice covers the battle and cell texts.
constexpr int kSavedShownMs = 5000;
constexpr int kFailureShownMs = 10000;

QString SideName(const std::string& entry) {
    switch (MarkerFor(entry)) {
    case Marker::Cross: return QCoreApplication::translate("TStatusLine", "German");
    case Marker::Star: return QCoreApplication::translate("TStatusLine", "Russian");
    case Marker::None: break;
    }
    return QCoreApplication::translate("TStatusLine", "neutral");
}

// A label that never widens the window: a long text is cut at the bar's edge.
QLabel* AddLabel(QStatusBar& bar, const char* name, int stretch, bool permanent) {
    auto* label = new QLabel(&bar);
    label->setObjectName(name);
    // Ignored tells the layout to disregard the width of the text.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    if (permanent)
        bar.addPermanentWidget(label, stretch);
    else
        bar.addWidget(label, stretch);
    return label;
}

}  // namespace

// Goes over the used part of the grid, held within kGridSize so that CellIndex gets only positions
// on the grid. Cells past the end of a short list are left out, not counted as neutral; with a
// full list, 3 columns by 2 rows give counts that add up to 6.
SideCounts CountSides(const EditorSession& session) {
    SideCounts counts;
    const int columns = std::clamp(session.GridColumns, 0, kGridSize);
    const int rows = std::clamp(session.GridRows, 0, kGridSize);
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            const auto entry = static_cast<std::size_t>(CellIndex(c, r));
            if (entry >= session.DeployCells.size()) continue;
            switch (MarkerFor(session.DeployCells[entry])) {
            case Marker::Cross: ++counts.german; break;
            case Marker::Star: ++counts.russian; break;
            case Marker::None: ++counts.neutral; break;
            }
        }
    return counts;
}

// The first three labels are ordinary widgets, which a timed message covers; the two permanent
// ones at the right stay visible beside it.
TStatusLine::TStatusLine(QStatusBar& bar) : bar_(bar) {
    bar_.setSizeGripEnabled(false);  // the window has a fixed size
    Battle = AddLabel(bar_, "StatusBattle", 3, false);
    Modified = AddLabel(bar_, "StatusModified", 1, false);
    Cell = AddLabel(bar_, "StatusCell", 2, false);
    Counts = AddLabel(bar_, "StatusCounts", 3, true);
    Symmetry = AddLabel(bar_, "StatusSymmetry", 2, true);
    Battle->setText(QCoreApplication::translate("TStatusLine", "No battle loaded"));
}

// Parts for which the session has nothing keep their last text: the battle name without a path,
// and the counts without cells.
void TStatusLine::ShowDocument(const EditorSession& session) {
    if (!session.BattlePath.empty()) {
        const QString battle = QFileInfo(PathToQt(session.BattlePath)).fileName();
        Battle->setText(QCoreApplication::translate("TStatusLine", "%1 \u00b7 map %2")
                            .arg(battle, QString::fromStdString(session.MapName)));
        Battle->setToolTip(PathToQt(session.BattlePath));
    }
    Modified->setText(session.Modified() ? QCoreApplication::translate("TStatusLine", "modified") : QString());
    if (session.DeployCells.empty()) return;
    const SideCounts counts = CountSides(session);
    Counts->setText(QCoreApplication::translate("TStatusLine", "German %1 \u00b7 Russian %2 \u00b7 neutral %3")
                        .arg(counts.german)
                        .arg(counts.russian)
                        .arg(counts.neutral));
}

// Remembers the entry and its value, so a cell painted under the pointer gets a new text though
// the entry is the same. The test for a negative entry comes before the lookup, which -1 must not
// reach.
void TStatusLine::ShowPointer(const EditorSession& session, int x, int y) {
    const auto entry = CellEntryAt(session, x, y);
    const int shown = entry ? *entry : -1;
    // Most pointer moves stay inside one cell: the text stays as it is.
    if (shown == shownEntry_ &&
        (shown < 0 || session.DeployCells[static_cast<std::size_t>(shown)] == shownValue_))
        return;
    shownEntry_ = shown;
    if (!entry) {
        shownValue_.clear();
        Cell->clear();
        return;
    }
    shownValue_ = session.DeployCells[static_cast<std::size_t>(*entry)];
    // Positions count from 1 here: entry kGridSize + 2 reads as cell 2, 3.
    Cell->setText(QCoreApplication::translate("TStatusLine", "Cell %1, %2: %3")
                      .arg(*entry / kGridSize + 1)
                      .arg(*entry % kGridSize + 1)
                      .arg(SideName(shownValue_)));
}

// The enum is written with its namespace because Symmetry alone means the label here.
void TStatusLine::ShowSymmetry(veldra::Symmetry symmetry) {
    const char* text = nullptr;
    switch (symmetry) {
    case veldra::Symmetry::None: break;
    case veldra::Symmetry::MirrorLeftRight:
        text = QT_TRANSLATE_NOOP("TStatusLine", "Mirrored left–right");
        break;
    case veldra::Symmetry::MirrorTopBottom:
        text = QT_TRANSLATE_NOOP("TStatusLine", "Mirrored top–bottom");
        break;
    case veldra::Symmetry::Rotate180: text = QT_TRANSLATE_NOOP("TStatusLine", "Rotated 180°"); break;
    }
    if (text)
        Symmetry->setText(QCoreApplication::translate("TStatusLine", text));
    else
        Symmetry->clear();
}

void TStatusLine::ShowSaved(const std::string& path) {
    bar_.showMessage(QCoreApplication::translate("TStatusLine", "Saved to %1").arg(PathToQt(path)),
                     kSavedShownMs);
}

void TStatusLine::ShowPictureNotMade(const std::string& mapName) {
    bar_.showMessage(QCoreApplication::translate("TStatusLine", "The map picture of %1 could not be made")
                         .arg(QString::fromStdString(mapName)),
                     kFailureShownMs);
}

}  // namespace veldra
