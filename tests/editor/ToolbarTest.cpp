// The toolbar's text labels, its pictures and the cell markers.
#include "EditorFixture.h"

#include <QMenu>
#include <algorithm>
#include <optional>
#include <QStyle>
#include <QToolButton>

#include "editor/Languages.h"
#include "editor/window/ToolbarPictures.h"
#include "view/Markers.h"

namespace veldra::testing {
namespace {

using ToolbarTest = EditorTest;

// Triggers the one action three times on a loaded battle: on, off and on again, so the last pass
// shows that the labels come back at the sizes they had the first time. The client size is taken
// after Load and before the first trigger, as it is the yardstick for each pass.
TEST_F(ToolbarTest, TextLabelsSwitchCaptionsAndSizesAndMoveTheView) {
    TfrmMapEdit& w = Start();
    Load(Battle("Steppe Assault").path);
    const QSize client = w.ClientArea()->size();
    struct Step {
        bool checked;
        int toolbarHeight, buttonWidth, buttonHeight;
        Qt::ToolButtonStyle style;
    };
    const Step steps[] = {{true, 44, 54, 40, Qt::ToolButtonTextUnderIcon},
                          {false, 31, 31, 29, Qt::ToolButtonIconOnly},
                          {true, 44, 54, 40, Qt::ToolButtonTextUnderIcon}};
    for (const Step& step : steps) {
        w.TextLabels->trigger();
        EXPECT_EQ(w.TextLabels->isChecked(), step.checked);
        EXPECT_EQ(w.ToolBar->height(), step.toolbarHeight);
        for (QToolButton* b :
             {w.ToolButton6, w.ButtonSave, w.ButtonFill, w.ToolButton1, w.ToolButton2, w.ToolButton3}) {
            EXPECT_EQ(b->size(), QSize(step.buttonWidth, step.buttonHeight));
            EXPECT_EQ(b->toolButtonStyle(), step.style);
            // A caption wider than the button's inside is cut short ("Tool...ton6").
            if (step.style == Qt::ToolButtonTextUnderIcon) {
                // The frame is counted on both sides: were it 2 pixels wide, a 54-pixel button
                // would leave 50 for its caption.
                const int frame = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
                EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width() - 2 * frame)
                    << b->text().toStdString() << " fits";
            }
        }
        EXPECT_EQ(w.ClientArea()->size(), client) << "the window keeps its size";
        // The view lies directly under the toolbar and pays for its height: turning the labels on
        // takes the toolbar from 31 to 44 pixels, so the view starts 13 lower and is 13 shorter.
        EXPECT_EQ(ViewGeometry(),
                  QRect(0, step.toolbarHeight, client.width(), client.height() - step.toolbarHeight));
        EXPECT_TRUE(ViewIsExact());
    }
}

// Every button is reachable at any width: whole on the toolbar, or, where
// the row does not fit, an item of the extension's menu that does what the
// button does. The window keeps its size.
TEST_F(ToolbarTest, EveryButtonIsOnTheToolbarOrInTheExtensionMenu) {
    // The width is the one the window is expected to take by itself, as the test sets none; the
    // same 477 pixels hold the English row without labels and overflow with them.
    struct Case {
        const char* what;
        const char* language;
        const char* battle;  // null: before any Load
        bool labels;
        int clientWidth;
        bool overflows;
    };
    const Case cases[] = {
        {"at the start", "en", nullptr, false, 477, false},
        {"at the start with text labels", "en", nullptr, true, 477, true},
        {"on a 10-column map", "en", "Village Raid", false, 222, true},
        {"on a 10-column map with text labels", "en", "Village Raid", true, 222, true},
        {"in Russian with text labels", "ru", nullptr, true, 477, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The language is set up before Start, so the window is built under it. The optional lets
        // the object be built in place, and it lasts to the end of the pass.
        std::optional<Translations> translations;
        translations.emplace(c.language);
        TfrmMapEdit& w = Start();
        if (c.battle) Load(Battle(c.battle).path);
        if (c.labels) w.TextLabels->trigger();
        EXPECT_EQ(w.ClientArea()->width(), c.clientWidth);
        TToolBarExtension* extension = w.ToolBar->Extension();
        EXPECT_EQ(extension->isVisible(), c.overflows);
        const QRect room = c.overflows ? QRect(0, 0, extension->x(), w.ToolBar->height()) : w.ToolBar->rect();
        if (c.overflows) {
            EXPECT_EQ(extension->geometry().right(), w.ToolBar->width() - 1);
        }

        // aboutToShow is what a menu sends before it opens. Sending it by hand brings the items up
        // to date without a popup, so they are read after it.
        emit extension->menu()->aboutToShow();
        const QList<QAction*> items = extension->menu()->actions();
        int shown = 0, offered = 0;
        for (QToolButton* b : w.ToolBar->findChildren<QToolButton*>()) {
            if (b == extension) continue;
            SCOPED_TRACE(b->objectName().toStdString());
            // Button and item are paired by object name. No match gives end(), which is right for
            // a visible button and has to be ruled out by the ASSERT before a hidden button's item
            // is read.
            const auto item = std::find_if(items.begin(), items.end(),
                                           [&](QAction* a) { return a->objectName() == b->objectName(); });
            if (b->isVisible()) {
                ++shown;
                EXPECT_TRUE(room.contains(b->geometry())) << "whole on the toolbar";
                EXPECT_EQ(item, items.end());
            } else {
                ++offered;
                ASSERT_NE(item, items.end()) << "offered in the menu";
                EXPECT_EQ((*item)->text(), b->toolTip());
                EXPECT_EQ((*item)->isEnabled(), b->isEnabled());
                EXPECT_EQ((*item)->isChecked(), b->isChecked());
            }
        }
        // Load, Save, Fill, three sides, and one a tool.
        EXPECT_EQ(shown + offered, 6 + static_cast<int>(w.Session.Tools().size()));
        EXPECT_EQ(offered > 0, c.overflows);

        // The last tool, chosen from the menu, is in force, and the menu
        // shows it checked when it opens again.
        if (!c.overflows) continue;
        QToolButton* last = w.ToolButton(w.Session.Tools().back()->Name());
        ASSERT_NE(last, nullptr);
        ASSERT_FALSE(last->isVisible());
        // Looks the item up afresh on each call, since opening the menu may rebuild its items and
        // a pointer from before could be stale. The cast gives both returns one type.
        const auto item = [&] {
            emit extension->menu()->aboutToShow();
            for (QAction* a : extension->menu()->actions())
                if (a->objectName() == last->objectName()) return a;
            return static_cast<QAction*>(nullptr);
        };
        item()->trigger();
        EXPECT_EQ(w.ToolName(), w.Session.Tools().back()->Name());
        EXPECT_TRUE(item()->isChecked());
        // The window goes before the translations it was built under and before the next pass
        // calls Start; w must not be used from here on.
        window.reset();
    }
}

// The signal is sent by hand in place of a right click. Qt sends it for a real one only under
// CustomContextMenu, so the policy check at the end supplies the missing link.
TEST_F(ToolbarTest, RightClickOnTheToolbarOpensTheTextLabelsMenu) {
    TfrmMapEdit& w = Start();
    emit w.ToolBar->customContextMenuRequested(QPoint(250, 10));
    EXPECT_TRUE(w.popTextLabels->isVisible());
    ASSERT_EQ(w.popTextLabels->actions().size(), 1);
    EXPECT_EQ(w.popTextLabels->actions()[0], w.TextLabels);
    w.popTextLabels->hide();
    EXPECT_EQ(w.ToolBar->contextMenuPolicy(), Qt::CustomContextMenu);
}

TEST(Markers, BothImagesMatchTheirPixelTables) {
    const std::pair<QImage, const char* const*> markers[] = {{CrossMarker(), kCrossRows},
                                                             {StarMarker(), kStarRows}};
    for (const auto& [image, rows] : markers) {
        ASSERT_EQ(image.size(), QSize(11, 11));
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 11; ++x) {
                QRgb colour;
                // The table's character decides: a true result comes with a colour, expected fully
                // opaque, and a false one means a transparent pixel, where colour is not read.
                if (MarkerColour(rows[y][x], colour))
                    EXPECT_EQ(image.pixel(x, y), colour | 0xff000000u) << x << ", " << y;
                else
                    EXPECT_EQ(qAlpha(image.pixel(x, y)), 0) << x << ", " << y;
            }
    }
}

TEST(ToolbarPictures, SixMaskedPicturesWithGreyHotSidePictures) {
    for (int i = 0; i < kToolbarPictureCount; ++i) {
        SCOPED_TRACE(i);
        const QImage picture = ToolbarPicture(i), hot = HotToolbarPicture(i);
        ASSERT_EQ(picture.size(), QSize(22, 16));
        ASSERT_EQ(hot.size(), QSize(22, 16));
        int transparent = 0, opaque = 0, coloured = 0, hotColoured = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 22; ++x) {
                const QRgb p = picture.pixel(x, y), h = hot.pixel(x, y);
                (qAlpha(p) == 0 ? transparent : opaque)++;
                // The alpha is tested first because a transparent pixel's colour does not show.
                // Grey means three equal channels: (90, 90, 90) is not counted, (90, 90, 91) is.
                if (qAlpha(p) && (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p))) ++coloured;
                if (qAlpha(h) && (qRed(h) != qGreen(h) || qGreen(h) != qBlue(h))) ++hotColoured;
                EXPECT_EQ(qAlpha(p), qAlpha(h));
            }
        EXPECT_GT(transparent, 20) << "the mask shows the button around the picture";
        EXPECT_GT(opaque, 40);
        if (i <= kPictureNeutral) {
            EXPECT_EQ(hotColoured, 0) << "hot side pictures are grey";
        } else {
            EXPECT_EQ(hot, picture);
        }
        // Colour in the normal picture gives the grey check above its worth: a picture that was
        // grey to begin with would pass that one for nothing.
        if (i == kPictureRussian || i == kPictureNeutral) {
            EXPECT_GT(coloured, 20);
        }
    }
    // The neutral picture is half cross, half star.
    const QImage neutral = ToolbarPicture(kPictureNeutral);
    EXPECT_EQ(neutral.copy(0, 0, 11, 16), ToolbarPicture(kPictureGerman).copy(0, 0, 11, 16));
}

}  // namespace
}  // namespace veldra::testing
