/*
 * Turns up to two edge bands into one undoable edit of the loaded battle. The menu item leads to
 * Open, which shows the dialog with the bands last applied; the dialog's OK calls Apply, and its
 * answer decides whether the dialog closes. Apply turns the session's cells into bytes, has
 * DeployFromEdges lay the bands over them, and hands the session only the cells that differ.
 */
#include "editor/compare/DeployFromEdgesCommand.h"

#include <QCoreApplication>
#include <QMenu>

#include "deploy/DeploymentText.h"
#include "editor/QtUi.h"
#include "editor/window/MapEdit_.h"

namespace veldra {

namespace {

QString Text(const char* source) { return QCoreApplication::translate("DeployFromEdges", source); }

}  // namespace

DeployFromEdgesCommand::DeployFromEdgesCommand(TfrmMapEdit& window, Ui& ui) : window_(window), ui_(ui) {
    // Beside Take Deployment: both give the battle a whole zone at once.
    Command =
        window.AddCommand(TfrmMapEdit::MenuPlace{"MenuEdit", "MenuSymmetry"},
                          Text(QT_TRANSLATE_NOOP("DeployFromEdges", "Deploy From &Edges…")), [this] { Open(); });
    Command->setObjectName("MenuDeployFromEdges");
    window.Session.AddListener(*this);
    StateChanged();
}

DeployFromEdgesCommand::~DeployFromEdgesCommand() {
    window_.Session.RemoveListener(*this);
    // The window may go on without the feature: its items, texts and rings go with it.
    delete dialog_;
    delete Command;
}

void DeployFromEdgesCommand::StateChanged() {
    const EditorSession& session = window_.Session;
    Command->setEnabled(session.SaveAndFillEnabled && !session.Loading);
}

void DeployFromEdgesCommand::Open() {
    const EditorSession& session = window_.Session;
    if (session.Loading || !session.SaveAndFillEnabled) return;
    // dialog_ is a QPointer and the dialog deletes itself on close, so it is null again by the
    // next opening; while one is open, a second call only raises it.
    if (dialog_) {
        dialog_->raise();
        return;
    }
    dialog_ = new EdgeZonesDialog(&window_, session.Extent());
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    dialog_->SetBand(dialog_->German, german_);
    dialog_->SetBand(dialog_->Russian, russian_);
    // The bands are read from the rows when OK is pressed, not when the dialog opens.
    dialog_->OnOk = [this] {
        return Apply(EdgeZonesDialog::Band(dialog_->German), EdgeZonesDialog::Band(dialog_->Russian));
    };
    dialog_->open();
}

bool DeployFromEdgesCommand::Apply(std::optional<EdgeBand> german, std::optional<EdgeBand> russian) {
    EditorSession& session = window_.Session;
    // A Load may have begun while the dialog was open.
    if (session.Loading || session.DeployCells.size() != static_cast<std::size_t>(kCellCount)) return false;
    DeploymentBytes now{};
    if (!CellsToBytes(session.DeployCells, now)) return false;
    GridCell overlap;
    const auto zoned = DeployFromEdges(now, session.Extent(), german, russian, &overlap);
    if (!zoned) {
        ui_.ShowMessage(ToCoreText(
            Text(QT_TRANSLATE_NOOP("DeployFromEdges", "The German and Russian bands overlap at cell %1, %2"))
                .arg(overlap.column + 1)
                .arg(overlap.row + 1)));
        return false;
    }
    // Kept only once the bands have passed the overlap test, so refused ones are not offered next
    // time.
    german_ = german;
    russian_ = russian;
    const DeployCells after = BytesToCells(*zoned);
    CellEdits edits;
    // Cells that already hold the wanted side are left out, so bands that change nothing give an
    // empty edit list.
    for (int entry = 0; entry < kCellCount; ++entry) {
        const auto i = static_cast<std::size_t>(entry);
        if (after[i] != session.DeployCells[i])
            edits.push_back(CellEdit{EntryColumn(entry), EntryRow(entry), session.DeployCells[i], after[i]});
    }
    session.CancelTool();
    session.ApplyStroke(kDeployFromEdgesStep, edits);
    return true;
}

}  // namespace veldra
