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
#include <QProgressBar>
#include <QToolButton>
#include <functional>
#include <memory>
#include <string>

#include "session/CellPainting.h"
#include "session/EditorSession.h"
#include "editor/ImageList.h"
#include "editor/PaintBox.h"
#include "editor/QtUi.h"
#include "session/SessionCommands.h"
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
    QMenu* popTextLabels;
    QAction* TextLabels;
    QMenuBar* Main;
    QMenu* Files1;
    QAction* MenuLoadBM;
    QAction* MenuSaveBM;
    QAction* N1;
    QAction* MenuExit;
    QMenu* MenuHelp;
    QAction* MenuAbout;
    TImageList* ImageList;
    TImageList* DeployList;
    TImageList* ImageList1;

    // The client area: the toolbar above the view.
    QWidget* ClientArea() const { return client_; }

    // Event handlers.
    void FormCreate();
    void FormClose();
    void FormPaint(QImage& view);
    void FormResize();
    void PaintBoxPaint(QImage& view);
    void PaintBoxMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void PaintBoxMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int X, int Y);
    void PaintBoxClick();
    void btnGerDepClick();
    void ToolButton7Click();
    void ToolButton8Click();
    void ButtonFillClick();
    void MenuLoadBMClick();
    void MenuSaveBMClick();
    void MenuExitClick();
    void MenuAboutClick();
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
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // LoadWindow
    ProgressDisplay& Progress() override { return *progress_; }
    MapPicture& Picture() override { return MapImage->Picture; }
    void ScheduleRepaint() override;
    void ShowProgressPanel(const std::string& caption) override;
    void HideProgressPanel() override;
    void SizeToGrid(int columns, int rows) override;
    void EnableSaveAndFill() override;
    void LockCommands(bool locked) override;

    void BuildToolBar();
    void BuildMenus();
    void SetClientSize(int width, int height);
    void AlignControls();
    void UpdateCommands();
    void ShowCell(const CellChange& change);
    QColor Background() const;

    Ui& ui_;
    QWidget* client_;
    std::unique_ptr<QtProgress> progress_;
    bool saveFillEnabled_ = false;
    bool commandsLocked_ = false;
    bool shown_ = false;
};

}  // namespace veldra
