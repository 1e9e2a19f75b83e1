// Opening a battle from outside the Open dialog: the command line and a
// dropped file load the same cells as the dialog would.
#include "EditorFixture.h"

#include <QDropEvent>
#include <QMimeData>
#include <QProcess>
#include <QUrl>

#include "editor/CommandLine.h"

namespace veldra::testing {
namespace {

using OpenFromOutsideTest = EditorTest;

// Calls the reader directly, without starting a program. An empty status means the start goes on,
// and a status of 0 or 2 means the text is printed and the program ends.
TEST(CommandLine, HelpVersionBattleAndWrongLines) {
    struct Case {
        QStringList arguments;
        std::optional<int> status;
        const char* output;  // what standard output starts with
        const char* errors;  // what standard error starts with
        std::optional<std::string> battle;
    };
    const Case cases[] = {
        {{"veldra"}, {}, "", "", {}},
        {{"veldra", "Steppe Assault"}, {}, "", "", "Steppe Assault"},
        {{"veldra", "--help"}, 0, "Usage: veldra [options] [BATTLE]", "", {}},
        {{"veldra", "-h"}, 0, "Usage: veldra", "", {}},
        {{"veldra", "--version"}, 0, "Veldra " VELDRA_VERSION "\n", "", {}},
        {{"veldra", "--bogus"}, 2, "", "Unknown option: --bogus\n", {}},
        // Named as typed, not as the letters the parser splits a single dash into.
        {{"veldra", "-dash"}, 2, "", "Unknown option: -dash\n", {}},
        {{"veldra", "-lang", "de"}, 2, "", "Unknown option: -lang\n", {}},
        {{"veldra", "--lang=de", "-x", "B"}, 2, "", "Unknown option: -x\n", {}},
        {{"veldra", "--lang"}, 2, "", "Missing value after '--lang'.", {}},
        {{"veldra", "One", "Two"}, 2, "", "Only one battle file can be loaded.", {}},
    };
    for (const Case& c : cases) {
        const StartRequest request = ReadCommandLine(c.arguments);
        const std::string line = c.arguments.join(' ').toStdString();
        EXPECT_EQ(request.exitStatus, c.status) << line;
        // An empty expectation has to mean no text at all. startsWith alone would accept any text
        // for an empty start.
        const auto starts = [](const QString& text, const char* start) {
            return *start ? text.startsWith(start) : text.isEmpty();
        };
        EXPECT_TRUE(starts(request.output, c.output)) << line << ": " << request.output.toStdString();
        EXPECT_TRUE(starts(request.errors, c.errors)) << line << ": " << request.errors.toStdString();
        EXPECT_EQ(request.battle, c.battle) << line;
        // Wrong lines show the usage as well, but after the error, which the check above wants
        // first.
        if (c.status == 2) {
            EXPECT_TRUE(request.errors.contains("Usage: veldra")) << line;
        }
    }
    // Before the toolkit has taken its own options out, a failure decides nothing.
    const StartRequest early = ReadCommandLine({"veldra", "-platform", "offscreen"}, true);
    EXPECT_FALSE(early.exitStatus);
    EXPECT_FALSE(early.battle);
    // Any other unknown option is answered before the toolkit starts.
    const StartRequest mistyped = ReadCommandLine({"veldra", "--bogus"}, true);
    EXPECT_EQ(mistyped.exitStatus, 2);
    EXPECT_TRUE(mistyped.errors.startsWith("Unknown option: --bogus\n"));
}

// Runs the built program as a process of its own and checks what the test above can't: that the
// answer is really printed and the status handed to the system.
TEST(CommandLine, TheProgramPrintsAndEndsWithItsStatus) {
    struct Case {
        QStringList arguments;
        int status;
        const char* printed;
        bool withoutDisplay;  // answered before the toolkit starts
    };
    const Case cases[] = {
        {{"--version"}, 0, "Veldra " VELDRA_VERSION, true},
        {{"--help"}, 0, "Usage: veldra", true},
        {{"-dash"}, 2, "Unknown option: -dash\n", true},
    };
    for (const Case& c : cases) {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (c.withoutDisplay) {
            // Without these a program that opened its window system first would have no display to
            // use. Ending with the right text and status shows that the answer came earlier.
            environment.remove("QT_QPA_PLATFORM");
            environment.remove("DISPLAY");
            environment.remove("WAYLAND_DISPLAY");
        }
        program.setProcessEnvironment(environment);
        program.start(VELDRA_PROGRAM, c.arguments);
        ASSERT_TRUE(program.waitForFinished(10000)) << c.printed;
        // An exit code means something only after a normal end, so a crash is told apart first.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), c.status) << c.printed;
        // Both streams are joined, as a case does not say which of them its text belongs to.
        const QString printed =
            QString::fromLocal8Bit(program.readAllStandardOutput() + program.readAllStandardError());
        EXPECT_TRUE(printed.contains(c.printed)) << printed.toStdString();
    }
}

// What a load leaves behind, kept by value, so it can still be compared after the window it came
// from is replaced.
struct Loaded {
    DeployCells cells;
    std::string mapName, battlePath;
    QSize view;
    QImage image;
};

// Loads one battle by three roads, each in a fresh window, and compares the other two with the
// dialog's result. Nothing left over from one load can pass for the next.
TEST_F(OpenFromOutsideTest, CommandLineAndDropLoadWhatTheDialogLoads) {
    const std::string path = Battle("River Crossing").path;
    // Reads the fixture's current window at each call, so the same lambda serves all three.
    const auto snapshot = [this] {
        return Loaded{window->Session.DeployCells, window->Session.MapName, window->Session.BattlePath,
                      window->PaintBox->size(), Grab()};
    };
    Start();
    Load(path);
    const Loaded viaDialog = snapshot();
    ASSERT_EQ(viaDialog.mapName, "Kursk2");

    Start();
    window->LoadBattle(path);
    const Loaded viaLine = snapshot();

    Start();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    // A drop comes after an accepted drag, so the enter event is sent first and checked by itself.
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    // The drop's handler may return before the battle is loaded, so the map's name is polled until
    // it appears.
    QTRY_COMPARE(window->Session.MapName, std::string("Kursk2"));
    const Loaded viaDrop = snapshot();

    for (const Loaded* other : {&viaLine, &viaDrop}) {
        EXPECT_EQ(other->cells, viaDialog.cells);
        EXPECT_EQ(other->mapName, viaDialog.mapName);
        EXPECT_EQ(other->battlePath, path);
        EXPECT_EQ(other->view, viaDialog.view);
        EXPECT_EQ(other->image, viaDialog.image);
    }
    // The events gather over all three loads. One dialog in total means that neither the command
    // line nor the drop opened one.
    EXPECT_EQ(std::count(ui.events.begin(), ui.events.end(), "dialog"), 1) << "the dialog's Load only";
}

TEST_F(OpenFromOutsideTest, DropsThatAreNoSingleFileOrComeDuringALoadAreRefused) {
    TfrmMapEdit& w = Start();
    // Sends the drop even when the enter event was refused, and gives true if either was accepted.
    // A false therefore says that both were turned down.
    const auto accepted = [&](const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &enter);
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &drop);
        return enter.isAccepted() || drop.isAccepted();
    };
    const QUrl battle = QUrl::fromLocalFile(QString::fromStdString(Battle("River Crossing").path));
    EXPECT_FALSE(accepted({}));
    // The same file twice: the battle is one that loads when dropped alone, so it is refused for
    // the number of files.
    EXPECT_FALSE(accepted({battle, battle}));
    EXPECT_FALSE(accepted({QUrl("https://example.com/battle")}));

    bool checked = false;
    ui.onProcessMessages = [&] {
        if (!w.Session.Loading || checked) return;
        // Set before the drop is sent, so the hook does its work once. The ASSERT after the load
        // proves that it ran at all while Loading was set.
        checked = true;
        EXPECT_FALSE(accepted({battle}));
    };
    Load(Battle("Village Raid").path);
    ASSERT_TRUE(checked);
    QTest::qWait(50);  // a Load the drop would have started
    // Village Raid's map. A drop that was only put off would have loaded River Crossing by now,
    // and the name would be Kursk2.
    EXPECT_EQ(w.Session.MapName, "Hamlet");
}

}  // namespace
}  // namespace veldra::testing
