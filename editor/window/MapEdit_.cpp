#include "editor/window/MapEdit_.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <stdexcept>

#include "deploy/BattleFile.h"
#include "deploy/Const_.h"
#include "deploy/MapDescriptor.h"
#include "editor/About_.h"
#include "editor/Application.h"
#include "editor/Fonts.h"
#include "editor/toolbox/ToolTable.h"
#include "editor/window/MapEdit_Private.h"
#include "editor/window/ToolbarPictures.h"
#include "editor/window/WindowSizes.h"
#include "view/Markers.h"
#include "view/ViewPainter.h"

namespace veldra {

namespace {

// The client area: it aligns the toolbar and the view whenever it is resized.
class TClientArea : public QWidget {
public:
    explicit TClientArea(QWidget* parent) : QWidget(parent) {}
    std::function<void()> OnResize;

protected:
    void resizeEvent(QResizeEvent*) override {
        if (OnResize) OnResize();
    }
};

QRect Geometry(const PanelPart& part) { return QRect(part.x, part.y, part.width, part.height); }

}  // namespace

TImage::TImage(QWidget* parent) : QWidget(parent) {
    setObjectName("MapImage");
    hide();
    setEnabled(false);
}

void TImage::PictureChanged() { image_ = PictureImage(Picture); }

TfrmMapEdit::TfrmMapEdit(Ui& ui, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                              Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      d_(std::make_unique<Private>()), ui_(ui) {
    setObjectName("frmMapEdit");
    setWindowTitle(QCoreApplication::translate("TfrmMapEdit", "Kv3 Veldra Editor"));
    setFont(FormFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Dark));  // button shadow
    setPalette(colours);

    // The tools of the table, the first in force.
    for (const ToolRow& row : ToolRows()) Session.AddTool(row.make());

    auto* client = new TClientArea(this);
    client->setObjectName("ClientArea");
    client->setAutoFillBackground(true);
    client->OnResize = [this] { AlignControls(); };
    d_->client = client;
    setCentralWidget(client);

    // The view scrolls when the window at its grid size and zoom does not
    // fit the screen; otherwise the scroll area is the view's own size.
    ViewScroller = new QScrollArea(client);
    ViewScroller->setObjectName("ViewScroller");
    ViewScroller->setFrameShape(QFrame::NoFrame);
    ViewScroller->setWidgetResizable(false);
    PaintBox = new TPaintBox(ViewScroller);
    PaintBox->SetView(QSize(kStartClientWidth, kStartViewHeight), 1);
    ViewScroller->setWidget(PaintBox);
    PaintBox->OnRedraw = [this] {
        FormPaint(PaintBox->Canvas);
        PaintBoxPaint(PaintBox->Canvas);
    };
    PaintBox->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        PaintBoxMouseDown(b, s, x, y);
    };
    PaintBox->OnMouseMove = [this](Qt::MouseButtons b, Qt::KeyboardModifiers s, int x, int y) {
        PaintBoxMouseMove(b, s, x, y);
    };
    PaintBox->OnMouseUp = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
        PaintBoxMouseUp(b, x, y);
    };
    PaintBox->OnClick = [this] { PaintBoxClick(); };
    // Away from the map, no cell is under the pointer: the bar says none.
    PaintBox->OnLeave = [this] { Status->PointerAt(-1, -1); };
    PaintBox->setMouseTracking(true);  // the status bar follows the pointer
    PaintBox->OnZoomWheel = [this](int step) { SetZoom(Zoom() + step); };

    MapImage = new TImage(client);
    BuildProgressPanel();

    ImageList = new TImageList("ImageList", kToolbarPictureWidth, kToolbarPictureHeight, this);
    DeployList = new TImageList("DeployList", kMarkerSize, kMarkerSize, this);
    ImageList1 = new TImageList("ImageList1", kToolbarPictureWidth, kToolbarPictureHeight, this);
    for (int i = 0; i < kToolbarPictureCount; ++i) {
        ImageList->Images.push_back(ToolbarPicture(i));
        ImageList1->Images.push_back(HotToolbarPicture(i));
    }
    DeployList->Images = StandardMarkers();

    BuildToolBar();
    BuildMenus();
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName("StatusBar");
    setStatusBar(StatusBar);
    Status = std::make_unique<TStatusLine>(*StatusBar, Session, d_->shownCells);
    setAcceptDrops(true);

    SetClientSize(kStartClientWidth, kStartClientHeight);
    // From here on the window hears of every change of the session.
    Session.AddListener(*this);
    StateChanged();
    UpdatePointerCursor();

    CreateAbout = [] { return new TfrmAbout(nullptr); };

    // An error here (the install record) goes to the general error report;
    // the window opens all the same.
    ReportErrors([this] { FormCreate(); });
}

TfrmMapEdit::~TfrmMapEdit() {
    // The browser hears the session: it goes before the session does.
    delete d_->browser.data();
    Session.RemoveListener(*this);
}

QWidget* TfrmMapEdit::ClientArea() const { return d_->client; }

ProgressDisplay& TfrmMapEdit::Progress() { return *d_->progress; }

void TfrmMapEdit::BuildProgressPanel() {
    ProgressPanel = new QFrame(this);
    ProgressPanel->setObjectName("ProgressPanel");
    ProgressPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ProgressPanel->setAutoFillBackground(true);
    ProgressPanel->setPalette(QGuiApplication::palette());
    ProgressPanel->setGeometry(Geometry(kProgressPanel));
    FileCaption = new QLabel(ProgressPanel);
    FileCaption->setObjectName("FileCaption");
    FileCaption->setGeometry(Geometry(kProgressCaption));
    FileCaption->setAlignment(Qt::AlignCenter);
    ProgressBar = new QProgressBar(ProgressPanel);
    ProgressBar->setObjectName("ProgressBar");
    ProgressBar->setGeometry(Geometry(kProgressBar));
    ProgressBar->setRange(0, 100);
    ProgressBar->setTextVisible(false);
    ProgressPanel->hide();
    d_->progress = std::make_unique<QtProgress>(*ProgressPanel, *FileCaption, *ProgressBar);
}

QColor TfrmMapEdit::Background() const { return palette().color(QPalette::Window); }

void TfrmMapEdit::closeEvent(QCloseEvent* event) {
    // A running Load processes window events; the window stays until it ends.
    if (Session.Loading) {
        event->ignore();
        return;
    }
    // Exit has asked already.
    bool close = d_->exitConfirmed;
    if (!close) ReportErrors([&] { close = ConfirmUnsaved(); });
    if (!close) {
        event->ignore();
        return;
    }
    ReportErrors([this] { FormClose(); });
    if (d_->browser) d_->browser->close();  // it goes with the main window, so that the program ends
    event->accept();
}

// ---- handlers

void TfrmMapEdit::FormCreate() { StartSession(Session); }

void TfrmMapEdit::FormClose() {
    Session.DeployCells.clear();
    DeployList->Images.clear();
}

void TfrmMapEdit::FormPaint(QImage& view) { DrawMapPicture(view, MapImage->Image(), Background()); }

void TfrmMapEdit::PaintBoxPaint(QImage& view) {
    DrawGridAndMarkers(view, MapImage->Image(), d_->shownCells, DeployList->Images, d_->gridShown);
}

void TfrmMapEdit::FormResize() {
    // The view is given the grid's extent; its alignment to the client area
    // takes precedence, so it goes on filling the area below the toolbar.
    PaintBox->resize(PictureWidth(Session), PictureHeight(Session));
    AlignControls();
}

void TfrmMapEdit::btnGerDepClick() { SetSide(kGerman); }
// The Russian button ToolButton2's handler: the form names it after
// ToolButton7, which is the separator.
void TfrmMapEdit::ToolButton7Click() { SetSide(kRussian); }
void TfrmMapEdit::ToolButton8Click() { SetSide(kNeutral); }

void TfrmMapEdit::SetSide(int side) {
    QToolButton* const buttons[] = {ToolButton2, ToolButton1, ToolButton3};  // by SideCode
    if (side < 0 || side >= static_cast<int>(std::size(buttons))) return;
    // A click has put its button down already; a call puts it down here.
    buttons[side]->setChecked(true);
    const bool changed = side != Session.CurrentSide;
    Session.CurrentSide = side;
    UpdatePointerCursor();
    if (changed) d_->TellListeners([side](WindowListener& l) { l.SideChanged(side); });
}

void TfrmMapEdit::MenuExitClick() {
    if (Session.Loading || !ConfirmUnsaved()) return;
    d_->exitConfirmed = true;
    QCoreApplication::quit();
}

void TfrmMapEdit::MenuAboutClick() {
    try {
        QPointer<QDialog> about = CreateAbout();
        if (!about) throw std::runtime_error("no About dialog");
        about->exec();
        // The dialog frees itself on closing; finish that here, so that no
        // dialog outlives its command.
        delete about.data();
    } catch (...) {
        LogError("About Error");
    }
}

void TfrmMapEdit::TextLabelsClick() {
    const bool wasChecked = TextLabels->isChecked();
    ToolBar->SetShowCaptions(!wasChecked);
    const ToolBarSizes& sizes = wasChecked ? kToolBarLabelsOff : kToolBarLabelsOn;
    ToolBar->SetHeight(sizes.height);
    ToolBar->SetButtonWidth(sizes.buttonWidth);
    ToolBar->SetButtonHeight(sizes.buttonHeight);
    TextLabels->setChecked(!wasChecked);
    // The window keeps its size: the view moves by the toolbar's change.
    AlignControls();
    d_->TellListeners([shown = !wasChecked](WindowListener& l) { l.TextLabelsChanged(shown); });
}

void TfrmMapEdit::SetTextLabels(bool shown) {
    if (shown != TextLabelsShown()) TextLabelsClick();
}

bool TfrmMapEdit::LoadDiskMap() { return veldra::LoadDiskMap(Session, ui_, *this); }

bool TfrmMapEdit::LoadDeployment(const std::string& path) {
    return veldra::LoadDeployment(ui_, path, Session.MapName, Session.DeployCells);
}

void TfrmMapEdit::SaveDeployment(const std::string& newPath, const std::string& sourcePath) {
    veldra::SaveDeployment(ui_, newPath, sourcePath, Session.DeployCells);
}

bool TfrmMapEdit::GetDepSize(const std::string& path) {
    return veldra::GetDepSize(ui_, path, Session.GridColumns, Session.GridRows);
}

}  // namespace veldra
