// The main window's toolbar and menus. The tools' buttons and items and the
// Symmetry menu are made from their tables by loops sized by them; their
// states follow the session's (UpdateCommands).
#include <QActionGroup>
#include <QCoreApplication>
#include <QShortcut>
#include <algorithm>
#include <stdexcept>

#include "editor/Application.h"
#include "editor/window/MapEdit_.h"
#include "editor/window/MapEdit_Private.h"
#include "editor/toolbox/SymmetryTable.h"
#include "editor/toolbox/ToolTable.h"
#include "editor/toolbox/ToolPictures.h"
#include "editor/window/ToolbarPictures.h"

namespace veldra {

namespace {

// The window's texts, translated where a translation is loaded.
QString Text(const char* source) { return QCoreApplication::translate("TfrmMapEdit", source); }

// The property naming the tool a button or a menu item chooses.
constexpr const char* kToolProperty = "veldraTool";

}  // namespace

// Must run before BuildMenus, which hands the three side buttons to its shortcut actions, and
// before UpdateCommands, which enables and checks the buttons made here. The toolbar is a child of
// d_->client, so that widget must exist already.
void TfrmMapEdit::BuildToolBar() {
    ToolBar = new TToolBar(d_->client);
    // The pictures and their hot images drawn for every display ratio, so
    // that a scaled display shows them sharp (at 1 they are the image
    // lists' own).
    const auto icon = [](int index) { return ToolbarIcon(index); };
    // The callers wrap each literal in QT_TRANSLATE_NOOP because Text() receives only a variable
    // here: the macro marks the string for Qt's translation tools, and the lookup itself happens
    // in this lambda.
    const auto button = [&](const char* name, int picture, const char* caption, const char* hint) {
        QToolButton* b = ToolBar->AddButton(name);
        b->setIcon(icon(picture));
        b->setText(Text(caption));
        b->setToolTip(Text(hint));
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

    // A reference to the private field, so the assignment on the next line fills d_->SideGroup
    // itself.
    QButtonGroup*& sideGroup = d_->SideGroup;
    sideGroup = new QButtonGroup(this);
    sideGroup->setObjectName("SideGroup");
    // Checking one side unchecks the other two, and a click on the side already checked leaves it
    // checked.
    sideGroup->setExclusive(true);
    for (QToolButton* side : {ToolButton1, ToolButton2, ToolButton3}) {
        side->setCheckable(true);
        sideGroup->addButton(side);
    }
    // This sets only the look: the handlers below listen to clicked, which setChecked does not
    // emit, so btnGerDepClick does not run here.
    ToolButton1->setChecked(true);

    connect(ToolButton6, &QToolButton::clicked, this, Guarded([this] { MenuLoadBMClick(); }));
    connect(ButtonSave, &QToolButton::clicked, this, Guarded([this] { MenuSaveBMClick(); }));
    connect(ButtonFill, &QToolButton::clicked, this, Guarded([this] { ButtonFillClick(); }));
    connect(ToolButton1, &QToolButton::clicked, this, Guarded([this] { btnGerDepClick(); }));
    // The handlers' numbers do not follow the buttons': ToolButton7Click serves ToolButton2, while
    // the widget ToolButton7 is a separator, and ToolButton8Click serves ToolButton3.
    connect(ToolButton2, &QToolButton::clicked, this, Guarded([this] { ToolButton7Click(); }));
    connect(ToolButton3, &QToolButton::clicked, this, Guarded([this] { ToolButton8Click(); }));

    popTextLabels = new QMenu(this);
    popTextLabels->setObjectName("popTextLabels");
    TextLabels = popTextLabels->addAction(Text(QT_TRANSLATE_NOOP("TfrmMapEdit", "Text Labels")));
    TextLabels->setObjectName("TextLabels");
    TextLabels->setCheckable(true);
    // Qt toggles a checkable item before it reports the click; the handler
    // decides by the state the item had when clicked, and sets it itself.
    connect(TextLabels, &QAction::triggered, this, Guarded([this] {
                // An unchecked item arrives here checked; this puts it back to unchecked before
                // the handler looks. setChecked emits toggled but not triggered, so the lambda
                // does not call itself.
                TextLabels->setChecked(!TextLabels->isChecked());
                TextLabelsClick();
            }));
    // With this policy Qt emits customContextMenuRequested for a right click on the toolbar
    // instead of offering the event to the widget and its parents. The signal gives a position
    // inside the toolbar, while popup() wants a screen position, hence mapToGlobal below.
    ToolBar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ToolBar, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popTextLabels->popup(ToolBar->mapToGlobal(at)); });
}

// Walks the session's tools in their order, as BuildToolMenus does for the Tools menu, so buttons
// and items come in the same sequence and skip the same tools.
void TfrmMapEdit::BuildToolButtons() {
    d_->ToolSeparator = ToolBar->AddSeparator("ToolSeparator", 8);
    auto* group = new QButtonGroup(this);
    group->setObjectName("ToolGroup");
    group->setExclusive(true);
    // A tool of the session without a row in the table has no button.
    for (const auto& tool : Session.Tools()) {
        const ToolRow* row = ToolRowFor(tool->Name());
        if (!row) continue;
        QToolButton* b = ToolBar->AddButton(row->buttonName);
        b->setIcon(ToolIcon(row->picture));
        b->setText(Text(row->caption));
        b->setToolTip(Text(row->hint));
        b->setCheckable(true);
        // The name stored here is the link back from widget to tool: UpdateCommands and ToolButton
        // compare it, since tools without a row make positions in d_->ToolButtons differ from
        // those in Session.Tools().
        b->setProperty(kToolProperty, QString::fromStdString(row->name));
        group->addButton(b);
        connect(b, &QToolButton::clicked, this, Guarded([this, name = row->name] { SetTool(name); }));
        d_->ToolButtons.push_back(b);
    }
}

// Needs BuildToolBar to have run, for the side buttons. Menus appear in the bar in the order in
// which they are added, so the order of the calls below is the order the user sees.
void TfrmMapEdit::BuildMenus() {
    Main = new QMenuBar(this);
    Main->setObjectName("Main");
    setMenuBar(Main);

    // The captions are the form's own; the ampersands add mnemonics.
    Files1 = Main->addMenu(Text(QT_TRANSLATE_NOOP("TfrmMapEdit", "&Files")));
    // Object names serve as keys here: Insert finds menus and items by them, so a renamed menu
    // makes Insert throw for callers still using the old name.
    Files1->setObjectName("Files1");
    MenuLoadBM = Files1->addAction(Text(QT_TRANSLATE_NOOP("TfrmMapEdit", "&Load BM")));
    MenuLoadBM->setObjectName("MenuLoadBM");
    MenuLoadBM->setShortcut(QKeySequence::Open);
    MenuSaveBM = Files1->addAction(Text(QT_TRANSLATE_NOOP("TfrmMapEdit", "&Save BM")));
    MenuSaveBM->setObjectName("MenuSaveBM");
    MenuSaveBM->setShortcut(QKeySequence::Save);
    MenuBrowseBattles = Files1->addAction(Text(QT_TRANSLATE_NOOP("TfrmMapEdit", "&Browse Battles…")));
    MenuBrowseBattles->setObjectName("MenuBrowseBattles");
    MenuBrowseBattles->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    N1 = Files1->addSeparator();
    N1->setObjectName("N1");
    MenuExit = Files1->addAction(Text(QT_TRANSLATE_NOOP("TfrmMapEdit", "E&xit")));
    MenuExit->setObjectName("MenuExit");
    MenuExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    MenuEdit = Main->addMenu(Text(QT_TRANSLATE_NOOP("TfrmMapEdit", "&Edit")));
    MenuEdit->setObjectName("MenuEdit");
    // Their texts name the step (UpdateCommands).
    MenuUndo = MenuEdit->addAction(QString());
    MenuUndo->setObjectName("MenuUndo");
    MenuUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    MenuRedo = MenuEdit->addAction(QString());
    MenuRedo->setObjectName("MenuRedo");
    // Both keys redo; the menu shows the first of the list beside the item.
    MenuRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    MenuEdit->addSeparator();
    // Called before Help is added because it also appends Tools and View to the menu bar, which
    // places them between Edit and Help.
    BuildToolMenus(MenuEdit);

    MenuHelp = Main->addMenu(Text(QT_TRANSLATE_NOOP("TfrmMapEdit", "&Help")));
    MenuHelp->setObjectName("MenuHelp");
    MenuAbout = MenuHelp->addAction(Text(QT_TRANSLATE_NOOP("TfrmMapEdit", "&About")));
    MenuAbout->setObjectName("MenuAbout");
    MenuAbout->setShortcut(QKeySequence(Qt::Key_F1));

    // 1, 2 and 3 choose the sides as their buttons do.
    const std::pair<Qt::Key, QToolButton*> sides[] = {
        {Qt::Key_1, ToolButton1}, {Qt::Key_2, ToolButton2}, {Qt::Key_3, ToolButton3}};
    int number = 0;
    for (const auto& [key, button] : sides) {
        auto* choose = new QAction(this);
        choose->setObjectName(QString("ChooseSide%1").arg(++number));
        choose->setShortcut(QKeySequence(key));
        // These actions sit in no menu, and Qt delivers an action's shortcut only when the action
        // belongs to some widget; without this line the keys would do nothing.
        addAction(choose);
        // click() checks the button and emits clicked, so the key runs the handler connected in
        // BuildToolBar, and does nothing if the button is disabled. The init-capture copies the
        // pointer out of the structured binding.
        connect(choose, &QAction::triggered, button, [button = button] { button->click(); });
    }

    connect(MenuLoadBM, &QAction::triggered, this, Guarded([this] { MenuLoadBMClick(); }));
    connect(MenuSaveBM, &QAction::triggered, this, Guarded([this] { MenuSaveBMClick(); }));
    connect(MenuBrowseBattles, &QAction::triggered, this, Guarded([this] { MenuBrowseBattlesClick(); }));
    connect(MenuExit, &QAction::triggered, this, Guarded([this] { MenuExitClick(); }));
    connect(MenuAbout, &QAction::triggered, this, Guarded([this] { MenuAboutClick(); }));
    connect(MenuUndo, &QAction::triggered, this, Guarded([this] { MenuUndoClick(); }));
    connect(MenuRedo, &QAction::triggered, this, Guarded([this] { MenuRedoClick(); }));
}

// Adds to the Edit menu it is given, but appends Tools and View to Main, which must therefore
// exist already.
void TfrmMapEdit::BuildToolMenus(QMenu* edit) {
    MenuTakeDeployment = edit->addAction(Text(QT_TRANSLATE_NOOP("TfrmMapEdit", "Take Deployment From Battle…")));
    MenuTakeDeployment->setObjectName("MenuTakeDeployment");
    connect(MenuTakeDeployment, &QAction::triggered, this, Guarded([this] { MenuTakeDeploymentClick(); }));

    QMenu* symmetry = d_->MenuSymmetry = edit->addMenu(Text(QT_TRANSLATE_NOOP("TfrmMapEdit", "S&ymmetry")));
    symmetry->setObjectName("MenuSymmetry");
    // An action group is exclusive by default, so one symmetry at most is checked.
    auto* symmetries = new QActionGroup(this);
    for (const SymmetryRow& row : SymmetryRows()) {
        QAction* a = symmetry->addAction(Text(row.menuText));
        a->setObjectName(row.actionName);
        a->setCheckable(true);
        symmetries->addAction(a);
        // Inside the lambda, symmetry is the row's value, not the menu pointer of the same name
        // outside.
        connect(a, &QAction::triggered, this, Guarded([this, symmetry = row.symmetry] { SetSymmetry(symmetry); }));
        // One action for each row, with none skipped: UpdateCommands and SymmetryAction use the
        // same index for SymmetryRows() and this vector. Leaving out a row here would shift all
        // the later ones.
        d_->SymmetryActions.push_back(a);
    }

    QMenu* toolMenu = d_->MenuTools = Main->addMenu(Text(QT_TRANSLATE_NOOP("TfrmMapEdit", "&Tools")));
    toolMenu->setObjectName("MenuTools");
    auto* tools = new QActionGroup(this);
    for (const auto& tool : Session.Tools()) {
        const ToolRow* row = ToolRowFor(tool->Name());
        if (!row) continue;
        QAction* a = toolMenu->addAction(Text(row->menuText));
        // The tables' keys share the window with the other shortcuts, such as 1, 2 and 3 for the
        // sides. When two enabled shortcuts have the same key, Qt reports it as ambiguous and
        // triggers neither action.
        a->setShortcut(QKeySequence(row->key));
        a->setCheckable(true);
        a->setProperty(kToolProperty, QString::fromStdString(row->name));
        tools->addAction(a);
        connect(a, &QAction::triggered, this, Guarded([this, name = row->name] { SetTool(name); }));
        d_->ToolActions.push_back(a);
    }

    QMenu* view = d_->MenuView = Main->addMenu(Text(QT_TRANSLATE_NOOP("TfrmMapEdit", "&View")));
    view->setObjectName("MenuView");
    MenuZoomIn = view->addAction(Text(QT_TRANSLATE_NOOP("TfrmMapEdit", "Zoom &In")));
    // On many keyboards plus is Shift with the equals key; the second sequence lets Ctrl with that
    // key zoom in without Shift.
    MenuZoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    MenuZoomOut = view->addAction(Text(QT_TRANSLATE_NOOP("TfrmMapEdit", "Zoom &Out")));
    MenuZoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    QAction* actualSize = d_->MenuActualSize =
        view->addAction(Text(QT_TRANSLATE_NOOP("TfrmMapEdit", "&Actual Size")));
    actualSize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    // Zoom() is read when the item is chosen, not when the menu is built, so each use moves one
    // whole level from the zoom then in force.
    connect(MenuZoomIn, &QAction::triggered, this, Guarded([this] { SetZoom(Zoom() + 1); }));
    connect(MenuZoomOut, &QAction::triggered, this, Guarded([this] { SetZoom(Zoom() - 1); }));
    connect(actualSize, &QAction::triggered, this, Guarded([this] { SetZoom(1); }));
    UpdateZoomCommands();

    // A shortcut of the window rather than a key handler of one widget: it works whichever child
    // of the window has the focus.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, Guarded([this] { Session.Escape(); }));
}

// ---- hooks

void TfrmMapEdit::AddWindowListener(WindowListener& listener) { d_->listeners.push_back(&listener); }

// Removes each entry for this listener, and does nothing if there is none. TellListeners walks a
// copy, so a listener removed during a round may still be told in that round and has to live until
// it ends.
void TfrmMapEdit::RemoveWindowListener(WindowListener& listener) {
    auto& listeners = d_->listeners;
    listeners.erase(std::remove(listeners.begin(), listeners.end(), &listener), listeners.end());
}

// Finds the place first and only then calls add, so a wrong name throws before anything is
// created. The function is called at most once and before Insert returns, which lets AddCommand
// and AddMenu capture their arguments by reference.
QAction* TfrmMapEdit::Insert(MenuPlace place, const std::function<QAction*(QMenu& menu, QAction* before)>& add) {
    const auto named = [](const QObject* object, std::string_view name) {
        // A null object matches no name, which matters for menuInAction below: it returns null for
        // items that open no submenu. The length is passed because a string_view need not end in a
        // zero.
        return object && object->objectName() == QLatin1String(name.data(), static_cast<qsizetype>(name.size()));
    };
    // The menu bar's menus and their submenus are all the window's children.
    QMenu* menu = nullptr;
    // The search goes through all levels of children, and the first match is kept. The test for an
    // empty name stops it from matching a menu that has no object name.
    for (QMenu* m : findChildren<QMenu*>())
        if (!menu && !place.menu.empty() && named(m, place.menu)) menu = m;
    if (!menu) throw std::invalid_argument("the main window has no menu " + std::string(place.menu));
    // A null item means the end of the menu: insertAction and insertMenu append when given no item
    // to stand before.
    if (place.before.empty()) return add(*menu, nullptr);
    // An item by its own name, a submenu by its menu's.
    const QList<QAction*> items = menu->actions();
    // With menu "MenuEdit" and before "MenuSymmetry", the items for undo, redo, the separator and
    // taking a deployment fail both tests; the next one has no such name itself but opens the menu
    // that has, so it is the match.
    const auto at = std::find_if(items.begin(), items.end(), [&](const QAction* a) {
        return named(a, place.before) || named(QMenu::menuInAction(a), place.before);
    });
    if (at == items.end())
        throw std::invalid_argument("the menu " + std::string(place.menu) + " has no item " +
                                    std::string(place.before));
    return add(*menu, *at);
}

QAction* TfrmMapEdit::AddCommand(MenuPlace place, const QString& text, std::function<void()> run,
                                 const QKeySequence& key) {
    return Insert(place, [&](QMenu& menu, QAction* before) {
        // The menu owns the action, which is deleted with it; the returned pointer is valid no
        // longer than that.
        auto* action = new QAction(text, &menu);
        if (!key.isEmpty()) action->setShortcut(key);
        // Moving run out is allowed because Insert calls this lambda no more than once.
        connect(action, &QAction::triggered, this, Guarded(std::move(run)));
        menu.insertAction(before, action);
        return action;
    });
}

QAction* TfrmMapEdit::AddMenu(MenuPlace place, QMenu* submenu) {
    return Insert(place, [&](QMenu& menu, QAction* before) {
        // insertMenu does not take ownership, so a submenu without a parent is given the window,
        // where Insert can also find it by name later. The window flags are passed on because the
        // setParent without them would clear them and turn the popup into an ordinary child
        // widget. A submenu that has a parent keeps it.
        if (!submenu->parent()) submenu->setParent(this, submenu->windowFlags());
        return menu.insertMenu(before, submenu);
    });
}

// Brings the commands in line with the session and can be repeated at will; StateChanged calls it.
// The toolbar, the menus and Status must exist by then.
void TfrmMapEdit::UpdateCommands() {
    const bool free = !Session.Loading;
    MenuLoadBM->setEnabled(free);
    ToolButton6->setEnabled(free);
    MenuExit->setEnabled(free);
    // Both conditions count: during a load these commands are off even if the session allows
    // saving and filling.
    const bool saveFill = Session.SaveAndFillEnabled && free;
    MenuSaveBM->setEnabled(saveFill);
    ButtonSave->setEnabled(saveFill);
    ButtonFill->setEnabled(saveFill);
    MenuTakeDeployment->setEnabled(saveFill);

    // Null when there is no step to undo or redo; the text then loses its name part and the item
    // is disabled.
    const EditStep* undo = Session.History.NextUndo();
    const EditStep* redo = Session.History.NextRedo();
    // A step's name is one of the session's step names, translated here.
    const auto named = [](const EditStep* step, const char* withName, const char* without) {
        // The sentence is translated first and the name put in afterwards, so a translation may
        // place %1 where its grammar needs it.
        return step ? Text(withName).arg(QCoreApplication::translate("EditStep", step->name.c_str()))
                    : Text(without);
    };
    MenuUndo->setText(
        named(undo, QT_TRANSLATE_NOOP("TfrmMapEdit", "&Undo %1"), QT_TRANSLATE_NOOP("TfrmMapEdit", "&Undo")));
    MenuRedo->setText(
        named(redo, QT_TRANSLATE_NOOP("TfrmMapEdit", "&Redo %1"), QT_TRANSLATE_NOOP("TfrmMapEdit", "&Redo")));
    MenuUndo->setEnabled(undo && free);
    MenuRedo->setEnabled(redo && free);

    const QString current = QString::fromStdString(ToolName());
    // Qt ignores setChecked(false) on the checked button of an exclusive group; checking the
    // current tool's button is what moves the mark. Neither setChecked here emits clicked or
    // triggered, so no tool is chosen again.
    for (QToolButton* b : d_->ToolButtons) b->setChecked(b->property(kToolProperty).toString() == current);
    for (QAction* a : d_->ToolActions) a->setChecked(a->property(kToolProperty).toString() == current);
    const auto& symmetries = SymmetryRows();
    for (std::size_t i = 0; i < symmetries.size(); ++i) {
        // This current is the row's own flag and hides the tool name declared above.
        const bool current = symmetries[i].symmetry == Session.SymmetryInForce();
        d_->SymmetryActions[i]->setChecked(current);
        if (current) Status->ShowSymmetry(symmetries[i].statusText);
    }
}

// Returns null for a tool that has no button, such as one without a row in the table.
QToolButton* TfrmMapEdit::ToolButton(std::string_view toolName) const {
    const QString name = QString::fromUtf8(toolName.data(), static_cast<int>(toolName.size()));
    for (QToolButton* b : d_->ToolButtons)
        if (b->property(kToolProperty).toString() == name) return b;
    return nullptr;
}

QAction* TfrmMapEdit::ToolAction(std::string_view toolName) const {
    const QString name = QString::fromUtf8(toolName.data(), static_cast<int>(toolName.size()));
    for (QAction* a : d_->ToolActions)
        if (a->property(kToolProperty).toString() == name) return a;
    return nullptr;
}

// Relies on the actions standing in the order of the rows; null when no row has the symmetry.
QAction* TfrmMapEdit::SymmetryAction(veldra::Symmetry symmetry) const {
    const auto& rows = SymmetryRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].symmetry == symmetry) return d_->SymmetryActions[i];
    return nullptr;
}

}  // namespace veldra
