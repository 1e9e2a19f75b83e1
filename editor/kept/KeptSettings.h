// What the user sets in the window, kept for the next run through Settings:
// the toolbar's text labels, the side, the tool, the symmetry, the zoom, the
// brush size, the grid shown and the folders the file dialogs were last used in. Put in place when made
// (the window as the user left it), written whenever one of them changes,
// and once more when it goes.
#pragma once

#include <QObject>
#include <string>

#include "editor/kept/Settings.h"
#include "editor/window/WindowListener.h"
#include "session/EditorSession.h"

namespace veldra {

class TfrmMapEdit;

class KeptSettings : public QObject, private SessionListener, private WindowListener {
public:
    KeptSettings(TfrmMapEdit& window, Settings& settings);
    ~KeptSettings() override;

    // Writes what differs from what was written last.
    void Store();

private:
    void StateChanged() override { Store(); }
    void SideChanged(int) override { Store(); }
    void ZoomChanged(int) override { Store(); }
    void TextLabelsChanged(bool) override { Store(); }
    void GridShownChanged(bool) override { Store(); }

    TfrmMapEdit& window_;
    Settings& settings_;
    // As last written.
    struct Kept {
        bool textLabels = false;
        int side = -1;
        std::string tool;
        int symmetry = -1;
        int zoom = 0;
        int brushSize = 0;
        bool gridShown = true;
        std::string folders[4];
    } kept_;
};

}  // namespace veldra
