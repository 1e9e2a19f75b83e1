// The About command and its dialog.
#include "EditorFixture.h"

#include <QDesktopServices>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include "editor/About_.h"

namespace veldra::testing {
namespace {

// Stands in for the desktop's handlers of web and mail addresses.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // In the order of the clicks, which the test compares by index.
    std::vector<QUrl> opened;
public slots:
    // Qt calls this by the name given to setUrlHandler, so it has to stay a slot called Open that
    // takes one QUrl.
    void Open(const QUrl& url) { opened.push_back(url); }
};

class AboutTest : public EditorTest {
protected:
    UrlCatcher catcher;
    void SetUp() override {
        EditorTest::SetUp();
        // The handlers hold for the whole process, not for one window. From here on openUrl with
        // either scheme ends in the catcher and starts no browser or mail program.
        for (const char* scheme : {"https", "mailto"}) QDesktopServices::setUrlHandler(scheme, &catcher, "Open");
    }
    void TearDown() override {
        // Taken back while the catcher still exists, so that later tests in the same process find
        // the default handling again.
        for (const char* scheme : {"https", "mailto"}) QDesktopServices::unsetUrlHandler(scheme);
        EditorTest::TearDown();
    }
    // Runs the About command; inspect sees the dialog while it is shown,
    // then the dialog is closed by its close box.
    void RunAbout(const std::function<void(TfrmAbout&)>& inspect) {
        bool shown = false;
        // The command blocks in the dialog's own event loop, so the inspection has to be queued
        // before it starts. The zero timer fires once that loop runs, and the captured locals are
        // still alive because the command has not returned.
        QTimer::singleShot(0, [&] {
            auto* about = dynamic_cast<TfrmAbout*>(QApplication::activeModalWidget());
            ASSERT_NE(about, nullptr);
            // Set after the cast has been checked. The assertion above leaves just the lambda, so
            // the final check on shown also reports a dialog that never came up or was of another
            // type.
            shown = true;
            inspect(*about);
            // Ends the modal loop, which lets MenuAboutClick return.
            about->close();
        });
        window->MenuAboutClick();
        EXPECT_TRUE(shown);
    }
};

TEST_F(AboutTest, DialogHasItsCaptionPanelAndLabelsInPlace) {
    Start();
    RunAbout([](TfrmAbout& about) {
        EXPECT_EQ(about.windowTitle(), "Veldra V1.0.3");
        EXPECT_EQ(about.size(), QSize(296, 220));
        // Equal minimum and maximum sizes mean the user cannot resize the dialog.
        EXPECT_EQ(about.minimumSize(), about.maximumSize());
        EXPECT_TRUE(about.windowFlags() & Qt::WindowStaysOnTopHint);
        ExpectFixedBorderAndCloseBoxOnly(about);
        EXPECT_EQ(about.Panel1->geometry(), QRect(8, 8, 281, 205));
        struct Label {
            const char* name;
            int left, top, width;  // width 0: fits its text
            const char* text;      // null: not fixed here
            Qt::Alignment alignment;
        };
        const Label labels[] = {
            {"Label1", 12, 16, 0, "Credits :", Qt::AlignLeft},
            {"Label3", 20, 40, 197, "Original concept : Veldra contributors", Qt::AlignRight},
            {"Label4", 4, 64, 60, "Authors :", Qt::AlignRight},
            {"Label5", 92, 64, 0, "Kv2Tga conversion util", Qt::AlignLeft},
            {"URLLabel2", 28, 84, 0, "https://www.example.org/kv2tga", Qt::AlignLeft},
            {"Label6", 28, 108, 60, "Authors :", Qt::AlignLeft},
            {"Label7", 92, 108, 0, "Veldra.exe", Qt::AlignLeft},
            {"URLLabel1", 28, 128, 0, "https://www.example.com/veldra", Qt::AlignLeft},
            {"Label8", 12, 152, 60, "Support :", Qt::AlignRight},
            {"Label2", 76, 152, 0, "support@example.com", Qt::AlignLeft},
        };
        for (const Label& l : labels) {
            SCOPED_TRACE(l.name);
            auto* label = about.Panel1->findChild<QLabel*>(l.name);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), l.text);
            EXPECT_EQ(label->pos(), QPoint(l.left, l.top));
            EXPECT_EQ(label->height(), 13);
            // A zero in the table stands for the label's own size hint, so such a row does not
            // depend on the width of the font at hand.
            EXPECT_EQ(label->width(), l.width ? l.width : label->sizeHint().width());
            // Tests a single flag, because the alignment may carry a vertical part as well.
            EXPECT_TRUE(label->alignment() & l.alignment);
            EXPECT_LE(label->text().size(), 79);
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                << "the text fits its label";
        }
        for (QLabel* link : {static_cast<QLabel*>(about.URLLabel1), static_cast<QLabel*>(about.URLLabel2)}) {
            EXPECT_TRUE(link->font().underline());
            EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
            EXPECT_EQ(link->cursor().shape(), Qt::BusyCursor);
        }
        // The mail address does not look like a link, though a click on it opens one, as the next
        // test shows.
        EXPECT_FALSE(about.Label2->font().underline());
    });
}

TEST_F(AboutTest, ClickedAddressesOpenInTheDesktopsHandlerAndTheDialogStays) {
    Start();
    RunAbout([&](TfrmAbout& about) {
        QTest::mouseClick(about.URLLabel1, Qt::LeftButton);
        QTest::mouseClick(about.URLLabel2, Qt::LeftButton);
        QTest::mouseClick(about.Label2, Qt::LeftButton);
        EXPECT_TRUE(about.isVisible());
    });
    // Asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(catcher.opened.size(), 3u);
    EXPECT_EQ(catcher.opened[0], QUrl("https://www.example.com/veldra"));
    EXPECT_EQ(catcher.opened[1], QUrl("https://www.example.org/kv2tga"));
    // The label shows the bare address; the mailto scheme is added when it is clicked.
    EXPECT_EQ(catcher.opened[2], QUrl("mailto:support@example.com"));
}

TEST_F(AboutTest, EveryCommandShowsAFreshDialogThatIsGoneAfterwards) {
    Start();
    // Each pointer turns null when its dialog is destroyed, so the test can watch the deletion
    // without owning anything.
    std::vector<QPointer<QDialog>> made;
    window->CreateAbout = [&] {
        for (const auto& earlier : made) EXPECT_TRUE(earlier.isNull()) << "destroyed before the next";
        // Made without a parent, so no parent's destruction can account for its end: the command
        // itself has to dispose of it.
        made.emplace_back(new TfrmAbout(nullptr));
        return made.back().data();
    };
    RunAbout([](TfrmAbout&) {});
    // The dialog is already closed when RunAbout calls close on it, so this also covers a second
    // closing.
    RunAbout([](TfrmAbout& about) { about.reject(); });  // closed with Escape
    ASSERT_EQ(made.size(), 2u);
    EXPECT_TRUE(made[0].isNull());
    EXPECT_TRUE(made[1].isNull());
}

TEST_F(AboutTest, FailureIsLoggedAndNothingIsShown) {
    Start();
    window->CreateAbout = []() -> QDialog* { throw std::runtime_error("no dialog"); };
    // Goes through the menu action, so the exception has to be caught before it would travel back
    // into Qt's signal code.
    window->MenuAbout->trigger();
    EXPECT_EQ(LoggedMessage(), "About Error");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace veldra::testing

#include "AboutTest.moc"
