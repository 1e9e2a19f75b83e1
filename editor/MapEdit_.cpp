/*
 * Builds the editor's main window and joins its events to the session that holds the deployment.
 * Mouse events pass from PaintBox through its handlers to the tools; menu and button clicks pass
 * through Guarded to handlers that run a session command, after which DocumentChanged refreshes
 * the menus and the status bar. A Load calls back into the window through the LoadWindow
 * overrides, which size it, show progress and lock the commands. Session.Loading bars closing,
 * drops and a second Load meanwhile, and ConfirmUnsaved comes before a Load, an Exit or a close.
 */
#include "editor/MapEdit_.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QStatusBar>
#include <QTimer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <stdexcept>

#include "deploy/BattleFile.h"
#include "deploy/Const_.h"
#include "deploy/MapDescriptor.h"
#include "editor/About_.h"
#include "editor/Application.h"
#include "editor/Fonts.h"
#include "editor/ToolbarPictures.h"
#include "editor/WindowSizes.h"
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
        // The callback is empty until the window assigns it, and calling an empty std::function
        // would throw.
        if (OnResize) OnResize();
    }
};

}  // namespace

TImage::TImage(QWidget* parent) : QWidget(parent) {
    setObjectName("MapImage");
    hide();
    setEnabled(false);
}

// image_ is a separate rendering of Picture, so changes to Picture stay out of the view until this
// is called.
void TImage::PictureChanged() { image_ = PictureImage(Picture); }

TfrmMapEdit::TfrmMapEdit(Ui& ui, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                              Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint),
      ui_(ui) {
    setObjectName("frmMapEdit");
    setWindowTitle(QCoreApplication::translate("TfrmMapEdit", "Kv3 Veldra Editor"));
    setFont(FormFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Dark));  // button shadow
    setPalette(colours);

    auto* client = new TClientArea(this);
    client->setObjectName("ClientArea");
    client->setAutoFillBackground(true);
    client->OnResize = [this] { AlignControls(); };
    client_ = client;
    setCentralWidget(client_);

    // The view scrolls when the window at its grid size and zoom does not
    // fit the screen; otherwise the scroll area is the view's own size.
    ViewScroller = new QScrollArea(client_);
    ViewScroller->setObjectName("ViewScroller");
    ViewScroller->setFrameShape(QFrame::NoFrame);
    ViewScroller->setWidgetResizable(false);
    PaintBox = new TPaintBox(ViewScroller);
    PaintBox->SetView(QSize(kStartClientWidth, kStartViewHeight), 1);
    ViewScroller->setWidget(PaintBox);
    // The order matters: the map picture goes down first, and the grid and markers are drawn over
    // it on the same canvas.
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
    // A drag from press to release is one stroke.
    PaintBox->OnLeftRelease = [this] {
        // The stroke is ended first, because DocumentChanged reads the history for the Undo and
        // Redo texts.
        Session.EndStroke();
        DocumentChanged();
    };
    PaintBox->setMouseTracking(true);  // the status bar follows the pointer
    PaintBox->OnZoomWheel = [this](int step) { SetZoom(Zoom() + step); };

    MapImage = new TImage(client_);

    ProgressPanel = new QFrame(this);
    ProgressPanel->setObjectName("ProgressPanel");
    ProgressPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ProgressPanel->setAutoFillBackground(true);
    // The panel would otherwise inherit the darkened Window colour that was set on this window
    // above; the application's palette gives it the normal one.
    ProgressPanel->setPalette(QGuiApplication::palette());
    ProgressPanel->setGeometry(136, 160, 185, 57);
    FileCaption = new QLabel(ProgressPanel);
    FileCaption->setObjectName("FileCaption");
    FileCaption->setGeometry(4, 6, 173, 13);
    FileCaption->setAlignment(Qt::AlignCenter);
    ProgressBar = new QProgressBar(ProgressPanel);
    ProgressBar->setObjectName("ProgressBar");
    ProgressBar->setGeometry(12, 24, 157, 17);
    ProgressBar->setRange(0, 100);
    ProgressBar->setTextVisible(false);
    ProgressPanel->hide();
    progress_ = std::make_unique<QtProgress>(*ProgressPanel, *FileCaption, *ProgressBar);

    // The two toolbar lists run in parallel: index i is the same button's normal and hot picture.
    // They must be filled before BuildToolBar, which makes its icons from them.
    ImageList = new TImageList("ImageList", kToolbarPictureWidth, kToolbarPictureHeight, this);
    DeployList = new TImageList("DeployList", kMarkerSize, kMarkerSize, this);
    ImageList1 = new TImageList("ImageList1", kToolbarPictureWidth, kToolbarPictureHeight, this);
    for (int i = 0; i < kToolbarPictureCount; ++i) {
        ImageList->Images.push_back(ToolbarPicture(i));
        ImageList1->Images.push_back(HotToolbarPicture(i));
    }
    DeployList->Images = StandardMarkers();

    // The toolbar comes before the menus, since BuildMenus binds the keys 1 to 3 to the side
    // buttons. UpdateCommands further down touches buttons and menu items alike, so it has to wait
    // for both.
    BuildToolBar();
    BuildMenus();
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName("StatusBar");
    setStatusBar(StatusBar);
    Status = std::make_unique<TStatusLine>(*StatusBar);
    setAcceptDrops(true);

    SetClientSize(kStartClientWidth, kStartClientHeight);
    UpdateCommands();
    UpdatePointerCursor();

    CreateAbout = [] { return new TfrmAbout(nullptr); };

    // An error here (the install record) goes to the general error report;
    // the window opens all the same.
    ReportErrors([this] { FormCreate(); });
}

TfrmMapEdit::~TfrmMapEdit() = default;

void TfrmMapEdit::BuildToolBar() {
    ToolBar = new TToolBar(client_);
    const auto icon = [this](int index) {
        QIcon icon;
        // Qt shows the Active pixmap while the pointer is over an enabled button, which gives the
        // hot picture without any event code.
        icon.addPixmap(QPixmap::fromImage(ImageList->Images[static_cast<std::size_t>(index)]), QIcon::Normal);
        icon.addPixmap(QPixmap::fromImage(ImageList1->Images[static_cast<std::size_t>(index)]), QIcon::Active);
        return icon;
    };
    // The texts reach translate() as variables, which Qt's extraction tool cannot read. A new
    // button therefore needs its literals wrapped in QT_TRANSLATE_NOOP at the call, or they never
    // enter the translation files.
    const auto button = [&](const char* name, int picture, const char* caption, const char* hint) {
        QToolButton* b = ToolBar->AddButton(name);
        b->setIcon(icon(picture));
        b->setText(QCoreApplication::translate("TfrmMapEdit", caption));
        b->setToolTip(QCoreApplication::translate("TfrmMapEdit", hint));
        return b;
    };
    // The English captions are the form's own, component names included.
    ToolButton6 = button("ToolButton6", kPictureLoad, QT_TRANSLATE_NOOP("TfrmMapEdit", "ToolButton6"),
                         QT_TRANSLATE_NOOP("TfrmMapEdit", "Load deployment"));
    ButtonSave = button("ButtonSave", kPictureSave, QT_TRANSLATE_NOOP("TfrmMapEdit", "ButtonSave"),
                        QT_TRANSLATE_NOOP("TfrmMapEdit", "Save deployment"));
    ToolButton7 = ToolBar->AddSeparator("ToolButton7", 8);
    ButtonFill = button("ButtonFill", kPictureFill, QT_TRANSLATE_NOOP("TfrmMapEdit", "ButtonFill"),
                        QT_TRANSLATE_NOOP("TfrmMapEdit", "Fill map with current selection"));
    ToolButton4 = ToolBar->AddSeparator("ToolButton4", 8);
    ToolButton1 = button("ToolButton1", kPictureGerman, QT_TRANSLATE_NOOP("TfrmMapEdit", "German"),
                         QT_TRANSLATE_NOOP("TfrmMapEdit", "Select German deployment"));
    ToolButton2 = button("ToolButton2", kPictureRussian, QT_TRANSLATE_NOOP("TfrmMapEdit", "Russian"),
                         QT_TRANSLATE_NOOP("TfrmMapEdit", "Select Russian deployment"));
    ToolButton3 = button("ToolButton3", kPictureNeutral, QT_TRANSLATE_NOOP("TfrmMapEdit", "Nuetral"),
                         QT_TRANSLATE_NOOP("TfrmMapEdit", "Select nuteral deployment"));
    BuildToolButtons();

    SideGroup = new QButtonGroup(this);
    SideGroup->setObjectName("SideGroup");
    SideGroup->setExclusive(true);
    for (QToolButton* side : {ToolButton1, ToolButton2, ToolButton3}) {
        side->setCheckable(true);
        SideGroup->addButton(side);
    }
    // setChecked does not emit clicked, so btnGerDepClick does not run here and
    // Session.CurrentSide is not set by this line; the session's starting side has to agree with
    // the button.
    ToolButton1->setChecked(true);

    connect(ToolButton6, &QToolButton::clicked, this, Guarded([this] { MenuLoadBMClick(); }));
    connect(ButtonSave, &QToolButton::clicked, this, Guarded([this] { MenuSaveBMClick(); }));
    connect(ButtonFill, &QToolButton::clicked, this, Guarded([this] { ButtonFillClick(); }));
    connect(ToolButton1, &QToolButton::clicked, this, Guarded([this] { btnGerDepClick(); }));
    connect(ToolButton2, &QToolButton::clicked, this, Guarded([this] { ToolButton7Click(); }));
    connect(ToolButton3, &QToolButton::clicked, this, Guarded([this] { ToolButton8Click(); }));

    popTextLabels = new QMenu(this);
    popTextLabels->setObjectName("popTextLabels");
    TextLabels = popTextLabels->addAction(QCoreApplication::translate("TfrmMapEdit", "Text Labels"));
    TextLabels->setObjectName("TextLabels");
    TextLabels->setCheckable(true);
    // Qt toggles a checkable item before it reports the click; the handler
    // decides by the state the item had when clicked, and sets it itself.
    connect(TextLabels, &QAction::triggered, this, Guarded([this] {
                // Undoes Qt's toggle. From unchecked, Qt makes the item checked, this makes it
                // unchecked again, and TextLabelsClick then reads false, shows the captions and
                // checks it. setChecked does not emit triggered, so the handler is not entered
                // again.
                TextLabels->setChecked(!TextLabels->isChecked());
                TextLabelsClick();
            }));
    ToolBar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ToolBar, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popTextLabels->popup(ToolBar->mapToGlobal(at)); });
}

void TfrmMapEdit::BuildMenus() {
    Main = new QMenuBar(this);
    Main->setObjectName("Main");
    setMenuBar(Main);

    // The captions are the form's own; the ampersands add mnemonics.
    Files1 = Main->addMenu(QCoreApplication::translate("TfrmMapEdit", "&Files"));
    Files1->setObjectName("Files1");
    MenuLoadBM = Files1->addAction(QCoreApplication::translate("TfrmMapEdit", "&Load BM"));
    MenuLoadBM->setObjectName("MenuLoadBM");
    MenuLoadBM->setShortcut(QKeySequence::Open);
    MenuSaveBM = Files1->addAction(QCoreApplication::translate("TfrmMapEdit", "&Save BM"));
    MenuSaveBM->setObjectName("MenuSaveBM");
    MenuSaveBM->setShortcut(QKeySequence::Save);
    N1 = Files1->addSeparator();
    N1->setObjectName("N1");
    MenuExit = Files1->addAction(QCoreApplication::translate("TfrmMapEdit", "E&xit"));
    MenuExit->setObjectName("MenuExit");
    MenuExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    MenuEdit = Main->addMenu(QCoreApplication::translate("TfrmMapEdit", "&Edit"));
    MenuEdit->setObjectName("MenuEdit");
    // Their texts name the step (UpdateCommands).
    MenuUndo = MenuEdit->addAction(QString());
    MenuUndo->setObjectName("MenuUndo");
    MenuUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    MenuRedo = MenuEdit->addAction(QString());
    MenuRedo->setObjectName("MenuRedo");
    MenuRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                            QKeySequence(Qt::CTRL | Qt::Key_Y)});
    MenuEdit->addSeparator();
    BuildToolMenus(MenuEdit);

    MenuHelp = Main->addMenu(QCoreApplication::translate("TfrmMapEdit", "&Help"));
    MenuHelp->setObjectName("MenuHelp");
    MenuAbout = MenuHelp->addAction(QCoreApplication::translate("TfrmMapEdit", "&About"));
    MenuAbout->setObjectName("MenuAbout");
    MenuAbout->setShortcut(QKeySequence(Qt::Key_F1));

    // 1, 2 and 3 choose the sides as their buttons do.
    const Qt::Key sideKeys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3};
    QToolButton* sideButtons[] = {ToolButton1, ToolButton2, ToolButton3};
    for (int i = 0; i < 3; ++i) {
        auto* choose = new QAction(this);
        choose->setObjectName(QString("ChooseSide%1").arg(i + 1));
        choose->setShortcut(QKeySequence(sideKeys[i]));
        // These actions sit in no menu; adding them to the window is what makes their shortcuts
        // work.
        addAction(choose);
        QToolButton* button = sideButtons[i];
        // Going through click() runs the button's own handler and moves the group's check mark as
        // well, so the key and the mouse cannot drift apart.
        connect(choose, &QAction::triggered, button, [button] { button->click(); });
    }

    connect(MenuLoadBM, &QAction::triggered, this, Guarded([this] { MenuLoadBMClick(); }));
    connect(MenuSaveBM, &QAction::triggered, this, Guarded([this] { MenuSaveBMClick(); }));
    connect(MenuExit, &QAction::triggered, this, Guarded([this] { MenuExitClick(); }));
    connect(MenuAbout, &QAction::triggered, this, Guarded([this] { MenuAboutClick(); }));
    connect(MenuUndo, &QAction::triggered, this, Guarded([this] { MenuUndoClick(); }));
    connect(MenuRedo, &QAction::triggered, this, Guarded([this] { MenuRedoClick(); }));
}

// ---- the window

void TfrmMapEdit::SetClientSize(int width, int height) {
    // The wanted size is kept before it is fitted to the screen, because AlignControls derives the
    // view's size from it and not from the actual window, which may be smaller.
    gridClient_ = QSize(width, height);
    FitToScreen();
}

void TfrmMapEdit::AlignControls() {
    // The toolbar across the top, the view below it. At zoom 1 the view
    // fills the client area the window's sizes give; zoomed, it is that
    // area's view enlarged, and the scroll area shows what fits.
    const int top = ToolBar->Height();
    // The view's size is handed over unzoomed together with the zoom factor. The max keeps the
    // height from going negative when the toolbar is taller than the client area.
    PaintBox->SetView(QSize(gridClient_.width(), std::max(0, gridClient_.height() - top)), Zoom());
    ToolBar->setGeometry(0, 0, client_->width(), top);
    ViewScroller->setGeometry(0, top, client_->width(), std::max(0, client_->height() - top));
}

QColor TfrmMapEdit::Background() const { return palette().color(QPalette::Window); }

// Works out the enabled states from two separate flags, so that a lock does not lose what lies
// beneath it. If Save and Fill become enabled while the commands are locked, their controls stay
// grey until the unlock; if they were never enabled, the unlock leaves them grey.
void TfrmMapEdit::UpdateCommands() {
    const bool free = !commandsLocked_;
    MenuLoadBM->setEnabled(free);
    ToolButton6->setEnabled(free);
    MenuExit->setEnabled(free);
    const bool saveFill = saveFillEnabled_ && free;
    MenuSaveBM->setEnabled(saveFill);
    ButtonSave->setEnabled(saveFill);
    ButtonFill->setEnabled(saveFill);
    MenuTakeDeployment->setEnabled(saveFill);

    // Null when there is nothing to undo or redo; the item then gets its bare text and is
    // disabled.
    const EditStep* undo = Session.History.NextUndo();
    const EditStep* redo = Session.History.NextRedo();
    // A step's name is one of the session's step names, translated here.
    const auto named = [](const EditStep* step, const char* withName, const char* without) {
        // The step's stored name is the lookup key in the "EditStep" context, so "&Undo %1" and
        // the name are translated separately and then joined. A name without a translation appears
        // as it is stored.
        return step ? QCoreApplication::translate("TfrmMapEdit", withName)
                          .arg(QCoreApplication::translate("EditStep", step->name.c_str()))
                    : QCoreApplication::translate("TfrmMapEdit", without);
    };
    MenuUndo->setText(named(undo, QT_TRANSLATE_NOOP("TfrmMapEdit", "&Undo %1"),
                            QT_TRANSLATE_NOOP("TfrmMapEdit", "&Undo")));
    MenuRedo->setText(named(redo, QT_TRANSLATE_NOOP("TfrmMapEdit", "&Redo %1"),
                            QT_TRANSLATE_NOOP("TfrmMapEdit", "&Redo")));
    MenuUndo->setEnabled(undo && free);
    MenuRedo->setEnabled(redo && free);
}

void TfrmMapEdit::DocumentChanged() {
    UpdateCommands();
    Status->ShowDocument(Session);
    // The pointer's part is renewed although the mouse has not moved, since the cell below it may
    // have changed. Until the first move over the view the position is (-1, -1).
    Status->ShowPointer(Session, pointer_.x(), pointer_.y());
}

void TfrmMapEdit::closeEvent(QCloseEvent* event) {
    // A running Load processes window events; the window stays until it ends.
    if (Session.Loading) {
        event->ignore();
        return;
    }
    // Exit has asked already.
    bool close = exitConfirmed_;
    // close stays false if ConfirmUnsaved throws, so an error while asking or saving keeps the
    // window open and the edits with it.
    if (!close) ReportErrors([&] { close = ConfirmUnsaved(); });
    if (!close) {
        event->ignore();
        return;
    }
    // An error here is reported but does not stop the close, as the event is accepted afterwards
    // in either case.
    ReportErrors([this] { FormClose(); });
    event->accept();
}

void TfrmMapEdit::dragEnterEvent(QDragEnterEvent* event) {
    // Without the acceptance here Qt delivers no drop. dropEvent checks again, because a Load may
    // have begun since the drag entered.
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

// Gives a path for exactly one URL that names a local file; several files, a web address or plain
// text give nullopt.
std::optional<std::string> TfrmMapEdit::DroppedBattle(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1) return std::nullopt;
    const QUrl url = data->urls().first();
    if (!url.isLocalFile()) return std::nullopt;
    return PathFromQt(url.toLocalFile());
}

void TfrmMapEdit::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    ReportErrors([this] { FormResize(); });
}

void TfrmMapEdit::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The window is centred on its first show and afterwards stays where the user puts it. A
    // screen centre of (960, 540) and a window centre of (200, 150) place it at (760, 390).
    if (shown_) return;
    shown_ = true;
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// ---- LoadWindow

void TfrmMapEdit::ScheduleRepaint() {
    PaintBox->Invalidate();
    update();
}

void TfrmMapEdit::PictureChanged() { MapImage->PictureChanged(); }

void TfrmMapEdit::PictureNotMade(const std::string& mapName) { Status->ShowPictureNotMade(mapName); }

void TfrmMapEdit::ShowProgressPanel(const std::string& caption) {
    // Centred anew each time, because the window's size changes with the grid: in a window of 585
    // by 357 the panel of 185 by 57 lands at (200, 150).
    ProgressPanel->move((width() - ProgressPanel->width()) / 2,
                        (height() - ProgressPanel->height()) / 2);
    FileCaption->setText(QString::fromStdString(caption));
    ProgressPanel->show();
    ProgressPanel->raise();
    // repaint() draws at once, where update() would wait for the event loop, so the caption is
    // visible before the work goes on.
    ProgressPanel->repaint();
}

void TfrmMapEdit::HideProgressPanel() { ProgressPanel->hide(); }

void TfrmMapEdit::SizeToGrid(int columns, int rows) {
    // The toolbar's height is added here and taken off again in AlignControls, which leaves the
    // view exactly rows * kCellPitch + 2 pixels high at zoom 1.
    SetClientSize(columns * kCellPitch + 2, ToolBar->Height() + rows * kCellPitch + 2);
}

void TfrmMapEdit::EnableSaveAndFill() {
    saveFillEnabled_ = true;
    UpdateCommands();
}

void TfrmMapEdit::LockCommands(bool locked) {
    commandsLocked_ = locked;
    UpdateCommands();
}

// ---- handlers

void TfrmMapEdit::FormCreate() { StartSession(Session); }

// Empties the cells, so closeEvent calls it after the question about unsaved edits has been
// settled.
void TfrmMapEdit::FormClose() {
    Session.DeployCells.clear();
    DeployList->Images.clear();
}

void TfrmMapEdit::FormPaint(QImage& view) { DrawMapPicture(view, MapImage->Image(), Background()); }

void TfrmMapEdit::PaintBoxPaint(QImage& view) {
    DrawGridAndMarkers(view, MapImage->Image(),
                       ViewCellsOf(Session.GridColumns, Session.GridRows, Session.DeployCells),
                       DeployList->Images);
}

void TfrmMapEdit::FormResize() {
    // The view is given the grid's extent; its alignment to the client area
    // takes precedence, so it goes on filling the area below the toolbar.
    PaintBox->resize(PictureWidth(Session), PictureHeight(Session));
    AlignControls();
}

void TfrmMapEdit::PaintBoxMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int X, int Y) {
    // The member PaintPoint hides the type of the same name inside the class, hence the qualified
    // name.
    PaintPoint = veldra::PaintPoint{X, Y};
    ToolPress(button, X, Y);
}

void TfrmMapEdit::PaintBoxMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers, int X, int Y) {
    // Remembered so that DocumentChanged can refresh the pointer's status later without a mouse
    // event.
    pointer_ = QPoint(X, Y);
    Status->ShowPointer(Session, X, Y);
    // With mouse tracking on, moves arrive with no button held too; the flag lets the tool tell a
    // drag from mere pointing.
    ToolDrag(buttons.testFlag(Qt::LeftButton), X, Y);
}

void TfrmMapEdit::PaintBoxMouseUp(Qt::MouseButton button, int X, int Y) {
    if (button == Qt::LeftButton) ToolRelease(X, Y);
}

void TfrmMapEdit::PaintBoxClick() { ToolClick(); }

void TfrmMapEdit::btnGerDepClick() {
    // The side is set before the cursor is updated, so that the update sees the new one. Cells
    // already placed are not touched.
    Session.CurrentSide = kGerman;
    UpdatePointerCursor();
}
// The Russian button ToolButton2's handler: the form names it after
// ToolButton7, which is the separator.
void TfrmMapEdit::ToolButton7Click() {
    Session.CurrentSide = kRussian;
    UpdatePointerCursor();
}
void TfrmMapEdit::ToolButton8Click() {
    Session.CurrentSide = kNeutral;
    UpdatePointerCursor();
}

void TfrmMapEdit::ButtonFillClick() {
    // A false result leaves the view, the menus and the status bar as they are.
    if (FillCells(Session, ui_)) {
        PaintBox->Invalidate();
        update();
        DocumentChanged();
    }
}

void TfrmMapEdit::MenuUndoClick() {
    // Session.Undo() has already changed the cells when it returns the step; ShowStep just brings
    // the display into line. Null means there was nothing to undo.
    if (const EditStep* step = Session.Undo()) ShowStep(*step);
}

void TfrmMapEdit::MenuRedoClick() {
    if (const EditStep* step = Session.Redo()) ShowStep(*step);
}

void TfrmMapEdit::ShowStep(const EditStep& step) {
    // A Fill redraws the whole view, as the Fill itself did.
    if (step.name == kFillStep)
        PaintBox->Invalidate();
    else
        ShowEdits(step.edits);
    DocumentChanged();
}

void TfrmMapEdit::MenuLoadBMClick() { Load(std::nullopt); }

void TfrmMapEdit::LoadBattle(const std::string& path) { Load(path); }

// A path loads that file; nullopt leaves the choice to the load command.
void TfrmMapEdit::Load(const std::optional<std::string>& path) {
    // Loading is tested first, so a refused command does not raise the question about unsaved
    // edits.
    if (Session.Loading || !ConfirmUnsaved()) return;
    // A rectangle in progress starts at a cell of the old grid, so it is dropped before the grid
    // can change.
    CancelRectangle();
    RunLoadCommand(Session, ui_, *this, path);
    // The load may have resized the window through SizeToGrid, so its place on the screen is
    // checked afterwards.
    KeepOnScreen();
    DocumentChanged();
}

void TfrmMapEdit::MenuSaveBMClick() { SaveCommand(); }

// Returns true only when a file was saved. ConfirmUnsaved receives this as its save step, so the
// result tells it whether the edits were kept. An empty result shows no saved message, but the
// menus and status are refreshed all the same.
bool TfrmMapEdit::SaveCommand() {
    const auto saved = RunSaveCommand(Session, ui_);
    if (saved) Status->ShowSaved(*saved);
    DocumentChanged();
    return saved.has_value();
}

bool TfrmMapEdit::ConfirmUnsaved() {
    // The qualified name reaches the free function; unqualified, the name would find this member
    // instead.
    return veldra::ConfirmUnsaved(Session, ui_, [this] { return SaveCommand(); });
}

void TfrmMapEdit::MenuExitClick() {
    if (Session.Loading || !ConfirmUnsaved()) return;
    // Must be set before quit(), which may close the windows and so reach closeEvent; without it
    // the user could be asked twice.
    exitConfirmed_ = true;
    QCoreApplication::quit();
}

void TfrmMapEdit::MenuAboutClick() {
    try {
        // QPointer turns null when the dialog deletes itself, so the delete below then does
        // nothing instead of freeing it a second time.
        QPointer<QDialog> about = CreateAbout();
        if (!about) throw std::runtime_error("no About dialog");
        about->exec();
        // The dialog frees itself on closing; finish that here, so that no
        // dialog outlives its command.
        delete about.data();
    } catch (...) {
        // The exception ends here: a failing About dialog is logged and the editor carries on.
        LogError("About Error");
    }
}

void TfrmMapEdit::TextLabelsClick() {
    // Read before anything changes, since every step below depends on the old state: a checked
    // item means hiding the captions and taking the kToolBarLabelsOff sizes.
    const bool wasChecked = TextLabels->isChecked();
    ToolBar->SetShowCaptions(!wasChecked);
    const ToolBarSizes& sizes = wasChecked ? kToolBarLabelsOff : kToolBarLabelsOn;
    ToolBar->SetHeight(sizes.height);
    ToolBar->SetButtonWidth(sizes.buttonWidth);
    ToolBar->SetButtonHeight(sizes.buttonHeight);
    TextLabels->setChecked(!wasChecked);
    // The window keeps its size: the view moves by the toolbar's change.
    AlignControls();
}

bool TfrmMapEdit::LoadDiskMap() { return veldra::LoadDiskMap(Session, ui_, *this); }

bool TfrmMapEdit::LoadDeployment(const std::string& path) {
    return veldra::LoadDeployment(ui_, path, Session.MapName, Session.DeployCells);
}

// Both paths are strings, so exchanging them would compile unnoticed: the new file comes first,
// the source second.
void TfrmMapEdit::SaveDeployment(const std::string& newPath, const std::string& sourcePath) {
    veldra::SaveDeployment(ui_, newPath, sourcePath, Session.DeployCells);
}

bool TfrmMapEdit::GetDepSize(const std::string& path) {
    return veldra::GetDepSize(ui_, path, Session.GridColumns, Session.GridRows);
}

}  // namespace veldra
