// The main window TfrmMapEdit: the session, the map view, the toolbar, the
// menus and the progress panel, with the handlers bound to their events.
// Its public face is its named components, its handlers, the setters of
// what it holds and the hooks by which a feature of its own file adds menu
// items and hears of changes; the rest is its private part.
// The handlers keep their form-definition names; the commands' logic lives
// in the toolkit-free session, which the window hears as its listener. The
// window's parts are defined by job: MapEdit_.cpp (the form and its
// handlers), MapEdit_Menus.cpp (toolbar and menus, made from the tables of
// tools and symmetries), MapEdit_View.cpp (the view: the mouse forwarded
// to the tool in force, its preview, changed cells), MapEdit_Fit.cpp (zoom
// and the window on its screen), MapEdit_Commands.cpp (Load, Save, Undo,
// Redo, Fill, Take Deployment and a drop).
#pragma once

#include <QAction>
#include <QDialog>
#include <QFrame>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QProgressBar>
#include <QScrollArea>
#include <QToolButton>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/CellPainting.h"
#include "session/EditorSession.h"
#include "editor/window/ImageList.h"
#include "editor/window/PaintBox.h"
#include "editor/QtUi.h"
#include "session/SessionCommands.h"
#include "editor/window/StatusLine.h"
#include "editor/window/ToolBar.h"
#include "editor/window/WindowListener.h"
#include "mappicture/MapPicture.h"
#include "view/ViewCells.h"

namespace veldra {

class BattleBrowser;

// The hidden picture holder: the map picture that the conversion run fills
// and the view draws and restores cells from.
class TImage : public QWidget {
public:
    explicit TImage(QWidget* parent);
    MapPicture Picture;
    // The picture as the view draws it; PictureChanged() brings it up to date.
    const QImage& Image() const { return image_; }
    void PictureChanged();

private:
    QImage image_;
};

class TfrmMapEdit : public QMainWindow, private LoadWindow, private SessionListener {
public:
    explicit TfrmMapEdit(Ui& ui, QWidget* parent = nullptr);
    ~TfrmMapEdit() override;

    EditorSession Session;
    veldra::PaintPoint PaintPoint;

    // Components, in creation order.
    TPaintBox* PaintBox;
    TImage* MapImage;
    QFrame* ProgressPanel;
    QLabel* FileCaption;
    QProgressBar* ProgressBar;
    TToolBar* ToolBar;
    QToolButton* ToolButton6;  // Load
    QToolButton* ButtonSave;
    QWidget* ToolButton7;  // separator
    QToolButton* ButtonFill;
    QWidget* ToolButton4;      // separator
    QToolButton* ToolButton1;  // German
    QToolButton* ToolButton2;  // Russian
    QToolButton* ToolButton3;  // neutral
    QMenu* popTextLabels;
    QAction* TextLabels;
    QMenuBar* Main;
    QMenu* Files1;
    QAction* MenuLoadBM;
    QAction* MenuSaveBM;
    QAction* MenuBrowseBattles;
    QAction* N1;
    QAction* MenuExit;
    QMenu* MenuEdit;
    QAction* MenuUndo;
    QAction* MenuRedo;
    QAction* MenuTakeDeployment;
    QAction* MenuZoomIn;
    QAction* MenuZoomOut;
    QMenu* MenuHelp;
    QAction* MenuAbout;
    QStatusBar* StatusBar;
    std::unique_ptr<TStatusLine> Status;
    TImageList* ImageList;
    TImageList* DeployList;
    TImageList* ImageList1;

    // The button and the menu item of the tool of that name; null for none.
    QToolButton* ToolButton(std::string_view toolName) const;
    QAction* ToolAction(std::string_view toolName) const;
    QAction* SymmetryAction(veldra::Symmetry symmetry) const;

    // The client area: the toolbar above the view.
    QWidget* ClientArea() const;
    // The view's scroll area below the toolbar; the view is its widget.
    QScrollArea* ViewScroller;

    // The painting tool, the symmetry, the side, the zoom and the text
    // labels in force. Setting the side, the zoom or the labels is what
    // their buttons and items do; their changes are told to the window's
    // listeners.
    std::string ToolName() const;
    veldra::Symmetry Symmetry() const { return Session.SymmetryInForce(); }
    int Side() const { return Session.CurrentSide; }
    int Zoom() const { return PaintBox->Zoom(); }
    bool TextLabelsShown() const { return TextLabels->isChecked(); }
    void SetTool(std::string_view name);
    void SetSymmetry(veldra::Symmetry symmetry);
    // A SideCode; anything else is ignored.
    void SetSide(int side);
    // 1 to 4; the window is fitted to its screen again.
    void SetZoom(int zoom);
    static constexpr int kMaxZoom = 4;
    void SetTextLabels(bool shown);
    // The view's grid lines (on at start); off, the map shows between the
    // cells, which stay where they are.
    bool GridShown() const;
    void SetGridShown(bool shown);

    // ---- hooks for a feature of its own file
    // To hear of the document's changes, add a SessionListener to Session;
    // to hear of the side, the zoom, the text labels and the grid, a WindowListener
    // here. Each must outlive its place in the list.
    void AddWindowListener(WindowListener& listener);
    void RemoveWindowListener(WindowListener& listener);
    // Where a feature's item goes: into the window's menu of that object
    // name (a menu of the menu bar or one within it), before its item or
    // submenu of that object name; at the menu's end when before is empty.
    // A place the window does not have is a programming error: it throws
    // std::invalid_argument.
    struct MenuPlace {
        std::string_view menu;
        std::string_view before = {};
    };
    // A menu item that runs run through the general error report, with an
    // optional shortcut.
    QAction* AddCommand(MenuPlace place, const QString& text, std::function<void()> run,
                        const QKeySequence& key = QKeySequence());
    // A feature's own submenu, which the window takes as its child.
    QAction* AddMenu(MenuPlace place, QMenu* menu);

    // Event handlers.
    void FormCreate();
    void FormClose();
    void FormPaint(QImage& view);
    void FormResize();
    void PaintBoxPaint(QImage& view);
    void PaintBoxMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void PaintBoxMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int X, int Y);
    void PaintBoxMouseUp(Qt::MouseButton button, int X, int Y);
    void PaintBoxClick();
    void btnGerDepClick();
    // Serves the Russian button ToolButton2 (ToolButton7 is the separator).
    void ToolButton7Click();
    void ToolButton8Click();
    void ButtonFillClick();
    void MenuLoadBMClick();
    void MenuSaveBMClick();
    void MenuExitClick();
    void MenuAboutClick();
    void MenuUndoClick();
    void MenuRedoClick();

    // Loads a battle file as if it had been chosen in the Open dialog: from
    // the command line and from a drop. Refused while a Load runs.
    void LoadBattle(const std::string& path);
    // Files -> Browse Battles...: the battles browser beside the window,
    // made when first asked for and gone when closed.
    void MenuBrowseBattlesClick();
    BattleBrowser* Browser() const;
    void MenuTakeDeploymentClick();
    void TextLabelsClick();

    // The battle-file and descriptor operations, handed over to the core
    // with the session's fields.
    bool LoadDiskMap();
    bool LoadDeployment(const std::string& path);
    void SaveDeployment(const std::string& newPath, const std::string& sourcePath);
    bool GetDepSize(const std::string& path);

    // Makes the About dialog; replaceable so that a failing one can be tried.
    std::function<QDialog*()> CreateAbout;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Its own widgets and state (editor/window/MapEdit_Private.h).
    struct Private;
    std::unique_ptr<Private> d_;

    // LoadWindow
    ProgressDisplay& Progress() override;
    void ShowProgressPanel(const std::string& caption) override;
    void HideProgressPanel() override;
    MapPicture& Picture() override { return MapImage->Picture; }
    void PictureChanged() override;
    void PictureNotMade(const std::string& mapName) override;
    void SizeToGrid(int columns, int rows) override;

    // SessionListener
    void CellsChanged(const CellEdits& edits, bool wholeView) override;
    void StateChanged() override;

    void BuildProgressPanel();
    void BuildToolBar();
    void BuildToolButtons();
    void BuildMenus();
    void BuildToolMenus(QMenu* edit);
    QAction* Insert(MenuPlace place, const std::function<QAction*(QMenu& menu, QAction* before)>& add);
    void SetClientSize(int width, int height);
    // The client sized for the view at its zoom, within the screen.
    void FitToScreen();
    // The whole window on the screen it is on.
    void KeepOnScreen();
    void AlignControls();
    void UpdatePointerCursor();
    void UpdateZoomCommands();
    // The menus' and buttons' states from the session's.
    void UpdateCommands();
    // The view's overlay: what the tool in force wants drawn.
    void ShowPreview();
    // A drag past the scrolled view's edge brings the map along.
    void FollowDrag(int x, int y);
    void Load(const std::optional<std::string>& path);
    bool SaveCommand();
    // Asks about unsaved edits; true when the cells may be given up.
    bool ConfirmUnsaved();
    static std::optional<std::string> DroppedBattle(const QMimeData* data);
    QColor Background() const;

    Ui& ui_;
};

}  // namespace veldra
