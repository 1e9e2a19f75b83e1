// The main window TfrmMapEdit: the session, the map view, the toolbar, the
// menus and the progress panel, with the handlers bound to their events.
// The handlers keep their form-definition names; the commands' logic lives
// in the toolkit-free SessionCommands and CellPainting.
#pragma once

#include <QAction>
#include <QButtonGroup>
#include <QDialog>
#include <QFrame>
#include <QImage>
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

#include "session/CellPainting.h"
#include "session/EditorSession.h"
#include "editor/ImageList.h"
#include "editor/PaintBox.h"
#include "editor/QtUi.h"
#include "session/PaintTools.h"
#include "session/SessionCommands.h"
#include "editor/StatusLine.h"
#include "editor/ToolBar.h"
#include "mappicture/MapPicture.h"

namespace veldra {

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

class TfrmMapEdit : public QMainWindow, private LoadWindow {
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
    QWidget* ToolButton7;      // separator
    QToolButton* ButtonFill;
    QWidget* ToolButton4;      // separator
    QToolButton* ToolButton1;  // German
    QToolButton* ToolButton2;  // Russian
    QToolButton* ToolButton3;  // neutral
    QButtonGroup* SideGroup;
    QWidget* ToolSeparator;
    QToolButton* ButtonBrush;
    QToolButton* ButtonRectangle;
    QToolButton* ButtonFloodFill;
    QMenu* popTextLabels;
    QAction* TextLabels;
    QMenuBar* Main;
    QMenu* Files1;
    QAction* MenuLoadBM;
    QAction* MenuSaveBM;
    QAction* N1;
    QAction* MenuExit;
    QMenu* MenuEdit;
    QAction* MenuUndo;
    QAction* MenuRedo;
    QAction* MenuTakeDeployment;
    QMenu* MenuTools;
    QAction* MenuBrush;
    QAction* MenuRectangle;
    QAction* MenuFloodFill;
    QMenu* MenuView;
    QAction* MenuZoomIn;
    QAction* MenuZoomOut;
    QAction* MenuActualSize;
    QMenu* MenuSymmetry;
    QAction* MenuSymmetryNone;
    QAction* MenuMirrorLeftRight;
    QAction* MenuMirrorTopBottom;
    QAction* MenuRotate180;
    QMenu* MenuHelp;
    QAction* MenuAbout;
    QStatusBar* StatusBar;
    std::unique_ptr<TStatusLine> Status;
    TImageList* ImageList;
    TImageList* DeployList;
    TImageList* ImageList1;

    // The client area: the toolbar above the view.
    QWidget* ClientArea() const { return client_; }
    // The view's scroll area below the toolbar; the view is its widget.
    QScrollArea* ViewScroller;

    // The painting tool, the symmetry and the zoom in force.
    PaintTool Tool() const { return tool_; }
    veldra::Symmetry Symmetry() const { return symmetry_; }
    int Zoom() const { return PaintBox->Zoom(); }
    void SetTool(PaintTool tool);
    void SetSymmetry(veldra::Symmetry symmetry);
    // 1 to 4; the window is fitted to its screen again.
    void SetZoom(int zoom);
    static constexpr int kMaxZoom = 4;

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
    // LoadWindow
    ProgressDisplay& Progress() override { return *progress_; }
    MapPicture& Picture() override { return MapImage->Picture; }
    void ScheduleRepaint() override;
    void PictureChanged() override;
    void PictureNotMade(const std::string& mapName) override;
    void ShowProgressPanel(const std::string& caption) override;
    void HideProgressPanel() override;
    void SizeToGrid(int columns, int rows) override;
    void EnableSaveAndFill() override;
    void LockCommands(bool locked) override;

    void BuildToolBar();
    void BuildToolButtons();
    void BuildMenus();
    void BuildToolMenus(QMenu* edit);
    void SetClientSize(int width, int height);
    // The client sized for the view at its zoom, within the screen.
    void FitToScreen();
    // The whole window on the screen it is on.
    void KeepOnScreen();
    void AlignControls();
    void UpdatePointerCursor();
    void UpdateZoomCommands();
    // A tool's changes as a whole stroke of their own, or changes already
    // made, shown: the view's cells redrawn and the status bar brought up to date.
    void PaintStroke(const std::string& name, const CellEdits& edits);
    void ShowChanges(const CellEdits& edits);
    void ShowEdits(const CellEdits& edits);
    GridExtent Extent() const;
    // The rectangle being dragged, from its press cell to cell, in view pixels.
    QRect RectangleOutline(GridCell cell) const;
    void CancelRectangle();
    // The tools' share of the view's mouse handlers, in view pixels.
    void ToolPress(Qt::MouseButton button, int x, int y);
    void ToolDrag(bool leftHeld, int x, int y);
    void ToolRelease(int x, int y);
    void ToolClick();
    void UpdateCommands();
    void ShowStep(const EditStep& step);
    // The menus' states and the status bar after any change of the document.
    void DocumentChanged();
    void Load(const std::optional<std::string>& path);
    bool SaveCommand();
    // Asks about unsaved edits; true when the cells may be given up.
    bool ConfirmUnsaved();
    static std::optional<std::string> DroppedBattle(const QMimeData* data);
    QColor Background() const;

    Ui& ui_;
    QWidget* client_;
    QSize gridClient_;  // the client area at zoom 1, unfitted: what the window's sizes give
    PaintTool tool_ = PaintTool::Brush;
    veldra::Symmetry symmetry_ = veldra::Symmetry::None;
    BrushDrag brushDrag_;
    std::optional<GridCell> rectanglePress_;
    std::unique_ptr<QtProgress> progress_;
    bool saveFillEnabled_ = false;
    bool commandsLocked_ = false;
    bool shown_ = false;
    bool exitConfirmed_ = false;
    QPoint pointer_{-1, -1};  // the last pointer position over the view
};

}  // namespace veldra
