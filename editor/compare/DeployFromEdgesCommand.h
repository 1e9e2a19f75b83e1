// Edit -> Deploy From Edges...: a dialog picks, for each side, an edge of
// the map's extent and a depth; OK writes those bands into the deployment
// within the extent and every other cell of it neutral, as one undo step.
// Symmetry and selection do not apply: the bands are the whole zone.
// Bands that share a cell are refused with a message, and nothing changes.
#pragma once

#include <QAction>
#include <QObject>
#include <QPointer>
#include <optional>

#include "editor/compare/EdgeZonesDialog.h"
#include "platform/Ui.h"
#include "session/EdgeZones.h"
#include "session/EditorSession.h"

namespace veldra {

class TfrmMapEdit;

// The name of the step it adds to the undo history.
inline const std::string kDeployFromEdgesStep = QT_TRANSLATE_NOOP("EditStep", "Deploy From Edges");

class DeployFromEdgesCommand : public QObject, private SessionListener {
public:
    DeployFromEdgesCommand(TfrmMapEdit& window, Ui& ui);
    ~DeployFromEdgesCommand() override;

    QAction* Command;
    // The dialog while it is open (it is window-modal and goes when closed).
    EdgeZonesDialog* Dialog() const { return dialog_; }
    // Writes the bands into the loaded battle as one step; false, after
    // telling the user where, when they share a cell.
    bool Apply(std::optional<EdgeBand> german, std::optional<EdgeBand> russian);

private:
    void StateChanged() override;
    void Open();

    TfrmMapEdit& window_;
    Ui& ui_;
    QPointer<EdgeZonesDialog> dialog_;
    // What the dialog offers next: the bands last written.
    std::optional<EdgeBand> german_{EdgeBand{MapEdge::West, 4}};
    std::optional<EdgeBand> russian_{EdgeBand{MapEdge::East, 4}};
};

}  // namespace veldra
