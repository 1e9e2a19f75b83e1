#include "editor/kept/KeptSettings.h"

#include <utility>
#include <vector>

#include "editor/window/MapEdit_.h"

namespace veldra {

namespace {

constexpr RememberedFolder kFolders[] = {RememberedFolder::Load, RememberedFolder::Save, RememberedFolder::OpenMap,
                                         RememberedFolder::TakeDeployment};

std::string* SessionFolder(EditorSession& session, RememberedFolder which) {
    switch (which) {
    case RememberedFolder::Load: return &session.LoadFolder;
    case RememberedFolder::Save: return &session.SaveFolder;
    case RememberedFolder::OpenMap: return &session.PickedMapFolder;
    case RememberedFolder::TakeDeployment: return &session.TakeFolder;
    case RememberedFolder::Browser: break;  // the browser keeps its own, no dialog's of the session
    }
    return nullptr;
}

}  // namespace

KeptSettings::KeptSettings(TfrmMapEdit& window, Settings& settings) : window_(window), settings_(settings) {
    EditorSession& session = window_.Session;
    for (RememberedFolder which : kFolders) *SessionFolder(session, which) = settings_.Folder(which);
    // Only what differs from the window as it starts is set: a start with
    // the defaults does no work for them before its first drawing.
    window_.SetTextLabels(settings_.TextLabels());
    if (settings_.Side() != window_.Side()) window_.SetSide(settings_.Side());
    std::vector<std::string> tools;
    for (const auto& tool : session.Tools()) tools.push_back(tool->Name());
    if (const std::string tool = settings_.Tool(tools); tool != window_.ToolName()) window_.SetTool(tool);
    if (settings_.PaintSymmetry() != window_.Symmetry()) window_.SetSymmetry(settings_.PaintSymmetry());
    window_.SetZoom(settings_.Zoom(TfrmMapEdit::kMaxZoom));
    if (settings_.BrushSize() != session.BrushSize()) session.SetBrushSize(settings_.BrushSize());
    if (settings_.GridShown() != window_.GridShown()) window_.SetGridShown(settings_.GridShown());
    // What is in force now counts as written: writing the file at start
    // would hold up the window's first drawing by a file sync.
    kept_.textLabels = window_.TextLabelsShown();
    kept_.side = window_.Side();
    kept_.tool = window_.ToolName();
    kept_.symmetry = static_cast<int>(window_.Symmetry());
    kept_.zoom = window_.Zoom();
    kept_.brushSize = session.BrushSize();
    kept_.gridShown = window_.GridShown();
    for (std::size_t i = 0; i < std::size(kFolders); ++i) kept_.folders[i] = *SessionFolder(session, kFolders[i]);

    // The side, the zoom, the labels and the grid are the window's, the rest the session's.
    window_.AddWindowListener(*this);
    session.AddListener(*this);
}

KeptSettings::~KeptSettings() {
    window_.Session.RemoveListener(*this);
    window_.RemoveWindowListener(*this);
    Store();
}

void KeptSettings::Store() {
    EditorSession& session = window_.Session;
    const bool labels = window_.TextLabelsShown();
    if (labels != kept_.textLabels) settings_.SetTextLabels(kept_.textLabels = labels);
    if (window_.Side() != kept_.side) settings_.SetSide(kept_.side = window_.Side());
    if (window_.ToolName() != kept_.tool) settings_.SetTool(kept_.tool = window_.ToolName());
    if (static_cast<int>(window_.Symmetry()) != kept_.symmetry) {
        kept_.symmetry = static_cast<int>(window_.Symmetry());
        settings_.SetPaintSymmetry(window_.Symmetry());
    }
    if (window_.Zoom() != kept_.zoom) settings_.SetZoom(kept_.zoom = window_.Zoom());
    if (session.BrushSize() != kept_.brushSize) settings_.SetBrushSize(kept_.brushSize = session.BrushSize());
    if (window_.GridShown() != kept_.gridShown) settings_.SetGridShown(kept_.gridShown = window_.GridShown());
    for (std::size_t i = 0; i < std::size(kFolders); ++i) {
        const std::string& folder = *SessionFolder(session, kFolders[i]);
        if (folder != kept_.folders[i]) settings_.SetFolder(kFolders[i], kept_.folders[i] = folder);
    }
}

}  // namespace veldra
