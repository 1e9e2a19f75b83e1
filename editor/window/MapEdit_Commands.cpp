// The main window's commands: Load (from the menu, the command line and a
// drop), Save, Undo, Redo, Fill and Take Deployment, handed to the session's
// commands; what they change the window hears as the session's listener.
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>

#include "editor/Application.h"
#include "editor/window/MapEdit_.h"
#include "session/FillCommand.h"
#include "session/TakeDeployment.h"

namespace veldra {

// ---- LoadWindow

void TfrmMapEdit::ShowProgressPanel(const std::string& caption) {
    ProgressPanel->move((width() - ProgressPanel->width()) / 2, (height() - ProgressPanel->height()) / 2);
    FileCaption->setText(FromCoreText(caption));
    ProgressPanel->show();
    ProgressPanel->raise();
    ProgressPanel->repaint();
}

void TfrmMapEdit::HideProgressPanel() { ProgressPanel->hide(); }

void TfrmMapEdit::PictureChanged() { MapImage->PictureChanged(); }

void TfrmMapEdit::PictureNotMade(const std::string& mapName) { Status->ShowPictureNotMade(mapName); }

// ---- commands

void TfrmMapEdit::MenuLoadBMClick() { Load(std::nullopt); }

void TfrmMapEdit::LoadBattle(const std::string& path) { Load(path); }

void TfrmMapEdit::Load(const std::optional<std::string>& path) {
    if (Session.Loading || !ConfirmUnsaved()) return;
    RunLoadCommand(Session, ui_, *this, path);
    KeepOnScreen();
}

void TfrmMapEdit::MenuSaveBMClick() { SaveCommand(); }

bool TfrmMapEdit::SaveCommand() {
    const auto saved = RunSaveCommand(Session, ui_);
    if (saved) Status->ShowSaved(*saved);
    return saved.has_value();
}

bool TfrmMapEdit::ConfirmUnsaved() {
    return veldra::ConfirmUnsaved(Session, ui_, [this] { return SaveCommand(); });
}

void TfrmMapEdit::MenuUndoClick() { Session.Undo(); }

void TfrmMapEdit::MenuRedoClick() { Session.Redo(); }

void TfrmMapEdit::ButtonFillClick() { FillCells(Session, ui_); }

void TfrmMapEdit::MenuTakeDeploymentClick() { RunTakeDeploymentCommand(Session, ui_); }

// ---- a battle file dropped on the window

void TfrmMapEdit::dragEnterEvent(QDragEnterEvent* event) {
    if (!Session.Loading && DroppedBattle(event->mimeData())) event->acceptProposedAction();
}

void TfrmMapEdit::dropEvent(QDropEvent* event) {
    const auto path = DroppedBattle(event->mimeData());
    // A drop while a Load runs is refused, like the other commands.
    if (!path || Session.Loading) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The Load runs after the drop has ended, so that the drag's source is not held.
    QTimer::singleShot(0, this, Guarded([this, file = *path] { LoadBattle(file); }));
}

std::optional<std::string> TfrmMapEdit::DroppedBattle(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1) return std::nullopt;
    const QUrl url = data->urls().first();
    if (!url.isLocalFile()) return std::nullopt;
    return PathFromQt(url.toLocalFile());
}

}  // namespace veldra
