// The editor's one session, and the loaded battle as a document: its cells,
// path and extent, the undo history of its cells and whether they are saved,
// the painting tools and the symmetry in force. Toolkit-free: the window
// only shows it and forwards commands; the document tells its listeners
// what changed. The tools see it through its ToolContext face alone.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "deploy/DeployCells.h"
#include "mappicture/Kv3Reg.h"
#include "session/CellEdits.h"
#include "session/FloatingCells.h"
#include "session/Selection.h"
#include "session/Symmetry.h"
#include "session/UndoHistory.h"
#include "session/tools/Tool.h"
#include "session/tools/ToolContext.h"

namespace veldra {

// Whoever shows the session hears of every change here, so that nobody
// refreshes by hand. A listener is told after the change is made.
class SessionListener {
public:
    virtual ~SessionListener() = default;
    // These cells hold new entries (read them from the session); with
    // wholeView every cell may have changed and the whole view is drawn
    // afresh (a Fill, a Load), whatever edits holds.
    virtual void CellsChanged(const CellEdits& edits, bool wholeView) {
        (void)edits;
        (void)wholeView;
    }
    // Anything else the window shows may have changed: modified, what Undo
    // and Redo would do, the symmetry, the tool and its preview, a Load
    // running, Save and Fill enabled.
    virtual void StateChanged() {}
    // A battle was loaded: a fresh history, another battle path.
    virtual void BattleLoaded() {}
    // The cells were saved into path.
    virtual void BattleSaved(const std::string& path) { (void)path; }
    // An Undo (undone) or a Redo has put step's cells back as they were
    // before it or after it; told after the cells and the state.
    virtual void HistoryMoved(const EditStep& step, bool undone) {
        (void)step;
        (void)undone;
    }
};

struct EditorSession : ToolContext {
    int CurrentSide = kGerman;        // the SideCode that painting and Fill apply
    bool EditEnabled = false;         // mouse painting accepted
    std::int32_t GridColumns = 0;     // grid extent across, in cells
    std::int32_t GridRows = 0;        // grid extent down, in cells
    std::string MapName;              // the battle's map, at most 9 characters
    std::string BattlePath;           // the loaded (or last saved) battle file: the source of every Save
    veldra::InstallInfo InstallInfo;  // read at start-up only
    // Empty until a battle file has been read. Edits go through Paint and
    // ApplyStroke, so that each is one step of History.
    veldra::DeployCells DeployCells;

    // The file name the Open dialog holds: the battle file last chosen in it.
    // A Load that the user cancels still takes it as BattlePath.
    std::string OpenFileName;
    // True while a Load command runs. Load processes window events, so the
    // other commands check this and refuse to start inside it.
    bool Loading = false;
    // The folder of the map last picked in the OpenMap dialog (the editor
    // keeps it between runs, as the three below).
    std::string PickedMapFolder;
    // The folders last chosen from in the Open dialog of Load, in Save's and
    // in Take Deployment's; empty: each dialog's own start.
    std::string LoadFolder;
    std::string SaveFolder;
    std::string TakeFolder;

    // The loaded battle's steps since its Load. A failed Load keeps it.
    UndoHistory History;

    // The selected cells and the cells floating over the map (a paste, a
    // lifted selection): document state, never saved, cleared by a Load.
    // Changed through session/SelectionCommands, which announce it.
    CellSelection Selection;
    std::optional<FloatingCells> Floating;

    // What a failed Load puts back. The Open dialog's file name goes back
    // too: a later cancelled Load takes it as the battle path, which must go
    // on naming the battle whose cells the session holds.
    struct Contents {
        veldra::DeployCells cells;
        std::string mapName;
        std::int32_t columns = 0;
        std::int32_t rows = 0;
        std::string openFileName;
    };
    Contents Capture() const;
    void Restore(Contents contents);

    // Sets each edit's cell to its after-value, as part of the open stroke
    // named name. The before-values are taken from the cells themselves, so
    // no list can make an undo write what the cell never held; edits naming
    // no entry of the list are skipped. With wholeView the step, and its
    // undo and redo, redraw the whole view.
    void Paint(const std::string& name, const CellEdits& edits, bool wholeView);
    void Paint(const std::string& name, const CellEdits& edits) override { Paint(name, edits, false); }
    // Closes the open stroke into one step; a stroke whose cells all ended
    // as they began adds none.
    void EndStroke() override;
    // A whole stroke at once: Paint, then EndStroke.
    void ApplyStroke(const std::string& name, const CellEdits& edits, bool wholeView = false);

    // One step back or forward (the open stroke is closed first): the step
    // whose cells changed, or null when refused during a Load or when there
    // is nothing to undo or redo. With cells floating an undo only gives
    // them up (null), a redo gives them up and goes forward.
    const EditStep* Undo();
    const EditStep* Redo();

    // The cells differ from the last loaded or saved state.
    bool Modified() const;
    // The cells as they are now were saved.
    void MarkSaved();
    // A Load succeeded: a fresh history, its empty state the saved one.
    void StartHistory();

    // Save and Fill may run: a Load has ended without failing (it stays so).
    bool SaveAndFillEnabled = false;

    // The symmetry every tool keeps to.
    veldra::Symmetry SymmetryInForce() const override { return symmetry_; }
    void SetSymmetry(veldra::Symmetry symmetry);

    // The painting tools, in the order they were added; the first added is
    // in force until another is chosen.
    Tool& AddTool(std::unique_ptr<Tool> tool);
    const std::vector<std::unique_ptr<Tool>>& Tools() const { return tools_; }
    Tool* CurrentTool() const { return current_; }
    // The tool the view's pointer works: while a paste follows the pointer
    // (until the click that places it) the paste's own, else the tool in
    // force.
    Tool* PointerTool();
    // Chooses the tool of that name, after giving up what the tool in force
    // was doing; cells a move lifted are placed first. False, and nothing
    // changes, for a name no tool has.
    bool SetTool(std::string_view name);
    // Gives up what the tool in force is doing (a rectangle being dragged).
    void CancelTool();
    // Escape: gives up what the tool in force is doing; with nothing in
    // progress the floating cells are dropped, and with none floating the
    // selection goes.
    void Escape();

    // The brush's footprint, one of kBrushSizes; another size is taken as 1.
    // A change is announced as a state change.
    int BrushSize() const override { return brushSize_; }
    void SetBrushSize(int size);

    // The rest of what the tools see.
    const veldra::DeployCells& Cells() const override { return DeployCells; }
    GridExtent Extent() const override { return GridExtent::Of(GridColumns, GridRows); }
    int Side() const override { return CurrentSide; }
    bool EditingOn() const override { return EditEnabled; }
    // With cells selected the tools paint only those.
    const CellMask* Touchable() const override { return Selection.Empty() ? nullptr : &Selection.Cells(); }
    const CellMask& SelectedCells() const override { return Selection.Cells(); }
    void Select(const std::vector<GridCell>& cells, SelectMode mode) override;
    bool Floats() const override { return Floating.has_value(); }
    bool FloatsOver(GridCell cell) const override { return Floating && Floating->Covers(cell); }
    bool Lift(bool copy) override;
    void MoveFloating(int columns, int rows) override;
    void FollowPointer(GridCell cell) override;
    void PlaceFloating() override;

    // Listeners are told in the order they were added; each must outlive
    // its place here or be removed.
    void AddListener(SessionListener& listener);
    void RemoveListener(SessionListener& listener);
    // For the commands that change the session's fields directly (a Load).
    void AnnounceCells(const CellEdits& edits, bool wholeView);
    void AnnounceState();
    void AnnounceBattleLoaded();
    void AnnounceBattleSaved(const std::string& path);
    void AnnounceHistoryMoved(const EditStep& step, bool undone);

private:
    void SetEntry(const CellEdit& edit, const std::string& value);

    veldra::Symmetry symmetry_ = veldra::Symmetry::None;
    int brushSize_ = 1;
    std::vector<std::unique_ptr<Tool>> tools_;
    Tool* current_ = nullptr;
    std::unique_ptr<Tool> pasteTool_;
    std::vector<SessionListener*> listeners_;

    bool strokeWholeView_ = false;
    std::string strokeName_;
    CellEdits stroke_;           // one edit per cell touched by the open stroke
    std::vector<int> inStroke_;  // per entry: its index in stroke_, or -1
};

// Width and height in pixels of the map picture for the session's grid, the
// closing grid line included.
inline int PictureWidth(const EditorSession& session) {
    return MapPictureSize(session.GridColumns, session.GridRows).width;
}
inline int PictureHeight(const EditorSession& session) {
    return MapPictureSize(session.GridColumns, session.GridRows).height;
}

}  // namespace veldra
