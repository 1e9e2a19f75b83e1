// The Qt side of the core's Ui, the data module's dialogs, the general error
// report, and how the program ends.
#include "EditorFixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include "editor/Data_.h"
#include "editor/QtUi.h"

namespace veldra::testing {
namespace {

// Answers the next modal dialog with inspect(box), which closes it.
void WhenMessageBoxShows(const std::function<void(QMessageBox&)>& inspect) {
    // The zero timer fires only once an event loop runs, which is the dialog's own, so this must
    // be called before the dialog is opened. The callback is captured by copy because this
    // function has returned by then.
    QTimer::singleShot(0, [inspect] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Leaves the lambda on failure, so a null box is never dereferenced.
        ASSERT_NE(box, nullptr);
        inspect(*box);
    });
}

TEST(QtUi, MessagesShowTheirTextWithLineBreaksAndOneOkButton) {
    // The core ends lines with a line feed followed by a carriage return; DisplayText turns each
    // pair into one line feed.
    EXPECT_EQ(DisplayText("Unable to load x\n\rFile may be locked"), "Unable to load x\nFile may be locked");
    EXPECT_EQ(DisplayText("A :\n\r\n\rB\n\r"), "A :\n\nB\n");
    TData data;
    QtUi ui(data);
    // Set inside the callback, so the test fails if no dialog came up and the checks there never
    // ran.
    bool shown = false;
    WhenMessageBoxShows([&](QMessageBox& box) {
        shown = true;
        EXPECT_EQ(box.text(), "one\ntwo");
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
        // Ends the modal loop; ShowMessage returns only after this.
        box.accept();
    });
    ui.ShowMessage("one\n\rtwo");
    EXPECT_TRUE(shown);
}

TEST(QtUi, FillsQuestionIsAnInformationDialogWithOkAndCancel) {
    TData data;
    QtUi ui(data);
    // One round per button: the same dialog must give true for Ok and false for Cancel.
    for (const auto button : {QMessageBox::Ok, QMessageBox::Cancel}) {
        WhenMessageBoxShows([button](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), "Information");
            EXPECT_EQ(box.icon(), QMessageBox::Information);
            EXPECT_EQ(box.text(), "Clear current deployment?");
            EXPECT_EQ(box.standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
            // A real click on the button closes the dialog with that button as its result.
            box.button(button)->click();
        });
        EXPECT_EQ(ui.ConfirmInformation("Clear current deployment?"), button == QMessageBox::Ok);
    }
}

TEST(QtUi, ProgressBarStepsWrapAndPositionsStayInRange) {
    QWidget panel;
    QLabel caption(&panel);
    QProgressBar bar(&panel);
    QtProgress progress(panel, caption, bar);
    // The range becomes 1 to 4. A step from 4 wraps to 1, and a position of 0, below the range, is
    // raised to 1.
    progress.SetMax(4);
    progress.SetMin(1);
    progress.SetPosition(1);
    progress.StepIt();
    EXPECT_EQ(bar.value(), 2);
    progress.SetPosition(4);
    progress.StepIt();
    EXPECT_EQ(bar.value(), 1);
    progress.SetPosition(0);
    EXPECT_EQ(bar.value(), 1);
    progress.SetCaption("Loading Kursk2.tga");
    EXPECT_EQ(caption.text(), "Loading Kursk2.tga");
    // Shown first, because a panel that was never visible would pass the check after Hide anyway.
    panel.show();
    progress.Hide();
    EXPECT_FALSE(panel.isVisible());
}

// The file dialogs among the application's widgets, by name.
QStringList FileDialogs() {
    QStringList names;
    for (QWidget* widget : QApplication::allWidgets())
        if (qobject_cast<QFileDialog*>(widget)) names << widget->objectName();
    // The order of allWidgets is not defined, so the names are sorted to compare with a fixed
    // list.
    names.sort();
    return names;
}

TEST(DataModule, TheDialogsWithTheirFiltersModesAndTitles) {
    TData data;
    EXPECT_EQ(data.Open().nameFilters(), QStringList{"Kv3 Battle Maker Game (*)"});
    EXPECT_EQ(data.Save().nameFilters(), QStringList{"Kv3 Battle Maker Game (*)"});
    EXPECT_EQ(data.OpenMap().nameFilters(), QStringList{"Kv3 Map File (*.bgm)"});
    EXPECT_EQ(data.Open().fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(data.OpenMap().fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(data.Save().acceptMode(), QFileDialog::AcceptSave);
    EXPECT_FALSE(data.Save().testOption(QFileDialog::DontConfirmOverwrite)) << "asks before replacing";
    // Addresses are compared: Dialog must return the very object the named accessor returns, not
    // an equal one.
    EXPECT_EQ(&data.Dialog(FileDialog::Open), &data.Open());
    EXPECT_EQ(&data.Dialog(FileDialog::Save), &data.Save());
    EXPECT_EQ(&data.Dialog(FileDialog::OpenMap), &data.OpenMap());
    // Take Deployment reads a battle like Open, under a title of its own.
    EXPECT_EQ(&data.Dialog(FileDialog::TakeDeployment), &data.TakeDeployment());
    EXPECT_EQ(data.TakeDeployment().windowTitle(), "Take Deployment From Battle");
    EXPECT_NE(data.Open().windowTitle(), "Take Deployment From Battle");
    EXPECT_EQ(data.TakeDeployment().nameFilters(), data.Open().nameFilters());
    EXPECT_EQ(data.TakeDeployment().fileMode(), QFileDialog::ExistingFile);
    EXPECT_FALSE(data.TakeDeployment().NoReadOnly);
    // Open and OpenMap only read: a read-only battle or map is accepted.
    EXPECT_FALSE(data.Open().NoReadOnly);
    EXPECT_FALSE(data.OpenMap().NoReadOnly);
    EXPECT_TRUE(data.Save().NoReadOnly);

    TempDir dir;
    // An empty result means no objection. A file that does not exist yet is accepted in an
    // existing folder and refused when its folder is missing.
    EXPECT_TRUE(ReadOnlyRefusal(QString::fromStdString(dir.file("new battle"))).isEmpty());
    EXPECT_FALSE(ReadOnlyRefusal(QString::fromStdString(dir.file("missing/new battle"))).isEmpty());
}

TEST(DataModule, EachDialogIsBuiltWhenFirstUsedAndThenKept) {
    // The search covers the whole application, so a dialog left over from another test would spoil
    // the counts below.
    ASSERT_EQ(FileDialogs(), QStringList{});
    {
        TData data;
        EXPECT_EQ(FileDialogs(), QStringList{}) << "none before its first use";
        TFileDialog& save = data.Dialog(FileDialog::Save);
        EXPECT_EQ(FileDialogs(), QStringList{"Save"});
        // The name is state held by the dialog itself, so finding it again shows that the dialog
        // was kept, not rebuilt.
        save.selectFile("kept name");
        EXPECT_EQ(&data.Save(), &save);
        // selectedFiles gives full paths; the last section after a slash is the bare name.
        EXPECT_EQ(data.Save().selectedFiles().value(0).section('/', -1), "kept name");
        // Called only for its effect of building the dialog; the result is not needed.
        data.Open();
        data.OpenMap();
        EXPECT_EQ(FileDialogs(), (QStringList{"Open", "OpenMap", "Save"}));
    }
    EXPECT_EQ(FileDialogs(), QStringList{}) << "the module's end takes its dialogs";
}

TEST(DataModule, DialogReturnsTheChosenPathOrNothing) {
    TempDir dir;
    WriteText(dir.file("Battle One"), "x");
    TData data;
    QtUi ui(data);
    // Has to be queued before ChooseFile, which blocks until the dialog closes.
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(QApplication::activeModalWidget(), &data.Open());
        data.Open().selectFile(QString::fromStdString(dir.file("Battle One")));
        data.Open().accept();
    });
    EXPECT_EQ(ui.ChooseFile(FileDialog::Open, dir.dir(), ""), dir.file("Battle One"));
    // The same dialog is used a second time: a rejected run must give no path although a file was
    // chosen before.
    QTimer::singleShot(0, [&] { data.Open().reject(); });
    EXPECT_EQ(ui.ChooseFile(FileDialog::Open, dir.dir(), ""), std::nullopt);
}

TEST(DataModule, OpenMapNamesTheMapItLooksForAndStartsWhereItIsTold) {
    TempDir dir;
    TData data;
    QtUi ui(data);
    QString title, folder;
    // Title and folder are read while the dialog is open, as ChooseFile sets them for this
    // request.
    QTimer::singleShot(0, [&] {
        title = data.OpenMap().windowTitle();
        folder = data.OpenMap().directory().absolutePath();
        data.OpenMap().reject();
    });
    // The title carries the map's name without its extension: Kursk2.bgm is asked for as Kursk2.
    EXPECT_EQ(ui.ChooseFile(FileDialog::OpenMap, dir.dir(), "Kursk2.bgm"), std::nullopt);
    EXPECT_EQ(title, "Where is map Kursk2?");
    // Both folders pass through absolutePath, so a different spelling of the same path does not
    // count.
    EXPECT_EQ(folder, QDir(QString::fromStdString(dir.path().string())).absolutePath());
}

// Typing a name and pressing Return closes the dialog with its completion
// list: nothing of a closed dialog stays on screen over the map.
TEST(DataModule, ReturnClosesTheCompletionListWithTheDialog) {
    TempDir dir;
    WriteText(dir.file("Alpha"), "x");
    WriteText(dir.file("Bravo"), "x");
    TData data;
    QtUi ui(data);
    QWidget* popup = nullptr;
    QTimer::singleShot(0, [&] {
        TFileDialog& open = data.Open();
        // These are the object names of widgets inside Qt's own file dialog. If one is not found
        // the pointer is null, the block is skipped, popup stays null and the assertion after
        // ChooseFile fails.
        auto* name = open.findChild<QLineEdit*>("fileNameEdit");
        auto* files = open.findChild<QAbstractItemView*>("listView");
        if (name && name->completer() && files) {
            popup = name->completer()->popup();
            // The folder's entries are read in the background.
            EXPECT_TRUE(QTest::qWaitFor([&] { return files->model()->rowCount(files->rootIndex()) == 2; }, 5000))
                << "the folder's two battles are listed";
            // The window must be active and the field focused for the completion list to follow
            // the typing.
            open.activateWindow();
            name->setFocus();
            QTest::keyClicks(name, "Alpha");
            EXPECT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }, 5000)) << "the list shows";
            // Sent only after the wait for the list, since closing a dialog whose list never
            // showed would prove nothing.
            QTest::keyClick(name, Qt::Key_Return);
        }
        if (open.isVisible()) open.reject();  // a guard: the result below fails the test
    });
    EXPECT_EQ(ui.ChooseFile(FileDialog::Open, dir.dir(), ""), dir.file("Alpha"));
    // Stops here if the list was never found, before the pointer is used.
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isVisible());
}

using LifecycleTest = EditorTest;

TEST_F(LifecycleTest, ErrorEscapingAnEventHandlerIsReportedAndTheProgramGoesOn) {
    TfrmMapEdit& w = Start();
    // Stands in for the paint box's click handler, so the exception leaves it while Qt is
    // delivering the event. It must end up as one message with the exception's text, and the
    // window must stay open.
    w.PaintBox->OnClick = [] { throw std::runtime_error("Something broke"); };
    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, QPoint(30, 30));
    ASSERT_EQ(ui.messages, std::vector<std::string>{"Something broke"});
    EXPECT_TRUE(w.isVisible());
}

TEST_F(LifecycleTest, ExitWithoutUnsavedEditsEndsTheEventLoopWithoutAQuestion) {
    TfrmMapEdit& w = Start();
    Load(Battle("Village Raid").path);
    // An edit undone again leaves nothing unsaved.
    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(9, 7));
    w.MenuUndo->trigger();
    // Taken after loading and undoing, so only what Exit itself asks or shows can make a
    // difference.
    const auto events = ui.events;
    // Runs once exec has started: a request to quit made before the loop runs would have no effect
    // on it.
    QTimer::singleShot(0, [&] { w.MenuExit->trigger(); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });  // a guard: fails the test
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(ui.events, events) << "nothing asked, nothing shown";
}

TEST_F(LifecycleTest, ClosingTheWindowReleasesTheCellsAndMarkers) {
    TfrmMapEdit& w = Start();
    Load(Battle("Village Raid").path);
    // close returns true only if the window accepted it; without unsaved edits no question may
    // stand in the way.
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(w.Session.DeployCells.empty());
    EXPECT_TRUE(w.DeployList->Images.empty());
    EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace veldra::testing
