// The status bar: the battle and its map, "modified", the cell under the
// pointer and the side counts, kept current; the notices after Save and
// after a failed conversion; the features' notes beside them.
#include "EditorFixture.h"

#include <QLabel>
#include <QLayout>
#include <QStatusBar>

#include "editor/Languages.h"
#include "editor/compare/CompareWithBattle.h"
#include "editor/compare/UnfairCellsView.h"
#include "editor/selection/SelectionActions.h"
#include "editor/window/StatusLine.h"
#include "editor/window/StatusText.h"
#include "view/ViewCells.h"

namespace veldra::testing {
namespace {

using StatusBarTest = EditorTest;

void Move(QWidget* view, QPoint at, Qt::MouseButtons buttons = Qt::NoButton) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QApplication::sendEvent(view, &move);
}

// The event loop's pass ends: what it posted is delivered, the status
// texts brought up to date among it.
void PassEnds() { QCoreApplication::sendPostedEvents(); }

// The side counts of the sample battle's cells inside its extent.
CellCounts Expected(const DeployCells& cells, int columns, int rows) {
    CellCounts counts;
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            const std::string& e = cells[static_cast<std::size_t>(c * 25 + r)];
            (e == "1" ? counts.german : e == "0" ? counts.russian : e == "2" ? counts.neutral : counts.other)++;
        }
    return counts;
}

QString BarCounts(const CellCounts& c) {
    QString text =
        QString("German %1 \u00b7 Russian %2 \u00b7 neutral %3").arg(c.german).arg(c.russian).arg(c.neutral);
    if (c.other != 0) text += QString(" \u00b7 other %1").arg(c.other);
    return text;
}

TEST_F(StatusBarTest, TextsFollowLoadPointerPaintFillAndSave) {
    TfrmMapEdit& w = Start();
    const int clientHeight = w.ClientArea()->height();
    const QRect view = w.PaintBox->geometry();
    EXPECT_EQ(w.Status->Battle->text(), "No battle loaded");
    EXPECT_EQ(w.height(), w.menuBar()->height() + clientHeight + w.StatusBar->height())
        << "the window grows by the bar";

    Load(Battle("Village Raid").path);
    PassEnds();
    EXPECT_EQ(w.Status->Battle->text(), "Village Raid \u00b7 map Hamlet");
    EXPECT_EQ(w.Status->Modified->text(), "");
    const CellCounts loaded = Expected(w.Session.DeployCells, 10, 8);
    ASSERT_GT(loaded.german, 0);
    ASSERT_GT(loaded.russian, 0);
    EXPECT_EQ(w.Status->Counts->text(), BarCounts(loaded));
    EXPECT_EQ(w.PaintBox->geometry().topLeft(), view.topLeft()) << "the view does not move";
    // Every text can be read whole, also in this narrow window (three lines).
    for (const TStatusText* label : {w.Status->Battle, w.Status->Counts})
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
            << label->objectName().toStdString();
    EXPECT_GT(w.Status->Counts->y(), w.Status->Battle->y());

    // Pointer moves: 1-based column and row with the side; nothing outside.
    struct Point {
        QPoint at;
        QString text;
    };
    const Point points[] = {
        {CellCentre(0, 0), "Cell 1, 1: German"},   {CellCentre(9, 7), "Cell 10, 8: Russian"},
        {CellCentre(5, 0), "Cell 6, 1: neutral"},  {QPoint(10 * 22 + 5, 10), ""},
        {CellCentre(9, 0), "Cell 10, 1: neutral"},
    };
    for (const Point& p : points) {
        Move(w.PaintBox, p.at);
        PassEnds();
        EXPECT_EQ(w.Status->Cell->text(), p.text) << p.at.x() << ", " << p.at.y();
    }
    // The pointer leaves the map: no cell is under it, and a change of the
    // document does not bring the last one back.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w.PaintBox, &leave);
    PassEnds();
    EXPECT_EQ(w.Status->Cell->text(), "");
    w.MenuUndo->trigger();
    PassEnds();
    EXPECT_EQ(w.Status->Cell->text(), "");
    Move(w.PaintBox, CellCentre(9, 0));
    PassEnds();

    // A click paints the cell under the pointer: its text, "modified", the counts.
    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(9, 0));
    PassEnds();
    EXPECT_EQ(w.Status->Cell->text(), "Cell 10, 1: German");
    EXPECT_EQ(w.Status->Modified->text(), "modified");
    EXPECT_GE(w.Status->Modified->width(), w.Status->Modified->fontMetrics().horizontalAdvance("modified"));
    CellCounts painted = loaded;
    ++painted.german;
    --painted.neutral;
    EXPECT_EQ(w.Status->Counts->text(), BarCounts(painted));

    // A drag keeps them current at each step.
    w.ToolButton2->click();
    QTest::mousePress(w.PaintBox, Qt::LeftButton, {}, CellCentre(5, 1));
    Move(w.PaintBox, CellCentre(5, 1), Qt::LeftButton);
    PassEnds();
    EXPECT_EQ(w.Status->Cell->text(), "Cell 6, 2: Russian");
    EXPECT_EQ(w.Status->Counts->text(), BarCounts(Expected(w.Session.DeployCells, 10, 8)));
    QTest::mouseRelease(w.PaintBox, Qt::LeftButton, {}, CellCentre(5, 1));

    w.ToolButton3->click();
    ui.confirmAnswers = {true};
    w.ButtonFillClick();
    PassEnds();
    EXPECT_EQ(w.Status->Counts->text(), BarCounts({0, 0, 80}));
    EXPECT_EQ(w.Status->Modified->text(), "modified");

    const std::string copy = root.file("Copy");
    ui.fileAnswers.push_back(copy);
    w.MenuSaveBMClick();
    EXPECT_EQ(w.StatusBar->currentMessage(), QString("Saved to %1").arg(QString::fromStdString(copy)));
    PassEnds();
    EXPECT_EQ(w.Status->Modified->text(), "");
    w.MenuUndo->trigger();
    PassEnds();
    EXPECT_EQ(w.Status->Modified->text(), "modified") << "undone past the save";
}

TEST_F(StatusBarTest, TheBarKeepsItsHeightAndTheWindowFitsItFromTheStart) {
    TfrmMapEdit& w = Start();
    const int bar = w.StatusBar->height();
    const int window = w.height();
    QCoreApplication::processEvents();  // layout requests that were still queued
    EXPECT_EQ(w.StatusBar->height(), bar);
    EXPECT_EQ(w.height(), window);
    Load(Battle("Steppe Assault").path);  // a wide window: two lines as at the start
    EXPECT_EQ(w.StatusBar->height(), bar);
    EXPECT_EQ(w.Status->Counts->y(), w.Status->Cell->y()) << "the counts beside the cell";
    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(12, 0));
    PassEnds();
    ASSERT_EQ(w.Status->Modified->text(), "modified");
    EXPECT_GE(w.Status->Modified->width(), w.Status->Modified->fontMetrics().horizontalAdvance("modified"));
    EXPECT_GE(w.Status->Counts->width(),
              w.Status->Counts->fontMetrics().horizontalAdvance(w.Status->Counts->text()));
}

// A pass of the event loop that handles many pointer moves and painted
// cells (a fast drag) brings the texts up to date once, when it ends, to
// what they are then.
TEST_F(StatusBarTest, TextsAreBroughtUpToDateOnceWhenThePassEnds) {
    TfrmMapEdit& w = Start();
    Load(Battle("Steppe Assault").path);
    Move(w.PaintBox, CellCentre(0, 3));
    PassEnds();
    const QString before = w.Status->Cell->text();
    ASSERT_TRUE(before.startsWith("Cell 1, 4: ")) << before.toStdString();
    const QString counts = w.Status->Counts->text();

    w.ToolButton2->click();  // Russian
    QTest::mousePress(w.PaintBox, Qt::LeftButton, {}, CellCentre(0, 3));
    std::vector<QString> seen;
    for (int column = 1; column <= 6; ++column) {
        Move(w.PaintBox, CellCentre(column, 3), Qt::LeftButton);
        seen.push_back(w.Status->Cell->text());
    }
    EXPECT_EQ(seen, std::vector<QString>(6, before)) << "not while the pass runs";
    EXPECT_EQ(w.Status->Counts->text(), counts);
    PassEnds();
    EXPECT_EQ(w.Status->Cell->text(), "Cell 7, 4: Russian");
    EXPECT_EQ(w.Status->Counts->text(), BarCounts(Expected(w.Session.DeployCells, 25, 25)));
    EXPECT_EQ(w.Status->Modified->text(), "modified");
    QTest::mouseRelease(w.PaintBox, Qt::LeftButton, {}, CellCentre(6, 3));
}

// A status text looks as a label with the same text and alignment would,
// whether its script is laid out glyph by glyph or shaped.
TEST(StatusText, DrawsAsALabelWould) {
    const char* texts[] = {"German 123 \u00b7 Russian 45 \u00b7 neutral 457", "Cell 7, 4: Russian",
                           ("\u041d\u0435\u043c\u0446\u044b 12 \u00b7 "
                            "\u043d\u0435\u0439\u0442\u0440\u0430\u043b\u044c\u043d\u044b\u0435 3"),
                           "Cafe\u0301 \u05e9\u05dc\u05d5\u05dd", ""};
    for (const char* text : texts)
        for (const Qt::Alignment alignment : {Qt::AlignLeft, Qt::AlignRight}) {
            SCOPED_TRACE(std::string(text) + (alignment == Qt::AlignLeft ? " left" : " right"));
            QLabel label;
            label.setAlignment(alignment | Qt::AlignVCenter);
            label.setText(QString::fromUtf8(text));
            TStatusText status(nullptr, alignment);
            status.setText(QString::fromUtf8(text));
            for (QWidget* widget : {static_cast<QWidget*>(&label), static_cast<QWidget*>(&status)})
                widget->resize(320, widget->fontMetrics().height() + 4);
            const QImage expected = label.grab().toImage();
            const QImage drawn = status.grab().toImage();
            ASSERT_EQ(drawn.size(), expected.size());
            int differing = 0;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x) differing += drawn.pixel(x, y) != expected.pixel(x, y);
            EXPECT_EQ(differing, 0);
        }
}

// Every text of the bar fits: at each window width the cell and the counts
// are whole wherever a line holds them, and any text that is too long for
// its room is cut at its end, never at its beginning. (The counts were seen
// as "ierman 100 · Russian 100 · neutral 100" on a window a little wider
// than a fixed two-line bound, where fixed column shares gave them too
// little room, right-aligned.)
TEST(StatusLineFit, EveryTextIsWholeWhereItsLineHoldsItAndElseCutAtItsEnd) {
    QStatusBar bar;
    EditorSession session;
    session.GridColumns = session.GridRows = 25;
    session.MapName = "Ridge7";
    session.BattlePath = "Ridge7 night assault";
    session.DeployCells.assign(kCellCount, "2");
    for (int i = 0; i < 417; ++i) session.DeployCells[static_cast<std::size_t>(i)] = i < 209 ? "1" : "0";
    session.StartHistory();
    const ViewCells cells = ViewCellsOf(session.GridColumns, session.GridRows, session.DeployCells);
    TStatusLine line(bar, session, cells);
    line.DocumentChanged();
    line.PointerAt(24 * kCellPitch + 11, 24 * kCellPitch + 11);
    line.Flush();
    ASSERT_EQ(line.Cell->text(), "Cell 25, 25: neutral");
    ASSERT_EQ(line.Counts->text(), "German 209 \u00b7 Russian 208 \u00b7 neutral 208");
    line.ShowSymmetry("Mirrored left–right");
    bar.show();
    const auto advance = [](const TStatusText* label, const QString& text) {
        return label->fontMetrics().horizontalAdvance(text);
    };
    const int widest =
        std::max(advance(line.Cell, "Cell 25, 25: Russian"), advance(line.Counts, line.Counts->text()));
    for (int width = 120; width <= 700; ++width) {  // every width: where the row splits depends on the fonts
        SCOPED_TRACE(width);
        line.FitWidth(width);
        bar.setFixedWidth(width);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        bar.layout()->activate();
        for (const TStatusText* label : {line.Battle, line.Cell, line.Counts, line.Symmetry}) {
            const QString shown = label->ShownText();
            EXPECT_TRUE(shown == label->text() ||
                        (shown.endsWith(QChar(0x2026)) && label->text().startsWith(shown.chopped(1))))
                << label->objectName().toStdString() << " shows \"" << shown.toStdString() << "\"";
        }
        if (width >= widest + 20) {
            EXPECT_EQ(line.Cell->ShownText(), line.Cell->text());
            EXPECT_EQ(line.Counts->ShownText(), line.Counts->text());
            EXPECT_GE(line.Counts->width(), advance(line.Counts, line.Counts->text()));
        }
    }
}

TEST_F(StatusBarTest, AFailedConversionIsNoticed) {
    TfrmMapEdit& w = Start();
    stdfs::remove(Map("Hamlet.ovm"));
    ui.fileAnswers.push_back(Battle("Village Raid").path);
    w.MenuLoadBMClick();
    EXPECT_EQ(w.StatusBar->currentMessage(), "The map picture of Hamlet could not be made");
}

// The narrowest window there is (the 10 x 8 map) with every note on at once
// (a selection, a comparison, the unfair cells) and every text of the bar
// set: in every language each text is drawn whole, inside the bar, and no
// two share a place. (The notes used to sit beside the window's texts and cut
// the battle's name to "map St…".)
TEST_F(StatusBarTest, EveryTextAndNoteIsWholeInTheNarrowestWindowInEveryLanguage) {
    std::optional<Translations> translations;
    std::unique_ptr<SelectionActions> selection;
    std::unique_ptr<CompareWithBattle> compare;
    std::unique_ptr<UnfairCellsView> unfair;
    for (const QString& language : QStringList{"en"} + TranslatedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        unfair.reset();
        compare.reset();
        selection.reset();
        window.reset();
        translations.emplace(language);
        ui.translate = TranslatedText;
        TfrmMapEdit& w = Start();
        Load(Battle("Village Raid").path);
        ASSERT_EQ(w.Session.GridColumns, 10);
        selection = std::make_unique<SelectionActions>(w);
        compare = std::make_unique<CompareWithBattle>(w, ui);
        unfair = std::make_unique<UnfairCellsView>(w);
        const int barHeight = w.StatusBar->height();

        QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(9, 7));  // "modified"
        w.SetSymmetry(Symmetry::MirrorLeftRight);
        unfair->ShowUnfairCells->trigger();
        ui.fileAnswers.push_back(Battle("Steppe Assault").path);
        compare->CompareWith->trigger();
        ASSERT_TRUE(compare->Comparing());
        selection->SelectAll->trigger();
        Move(w.PaintBox, CellCentre(9, 7));
        PassEnds();
        QCoreApplication::processEvents();  // the window grown around the notes' line

        const std::vector<const TStatusText*> texts = {
            w.Status->Battle,   w.Status->Modified,     w.Status->Cell,  w.Status->Counts,
            w.Status->Symmetry, selection->StatusCount, compare->Status, unfair->Status};
        std::vector<QRect> drawn;
        for (const TStatusText* label : texts) {
            SCOPED_TRACE(label->objectName().toStdString() + ": " + label->text().toStdString());
            ASSERT_FALSE(label->text().isEmpty());
            EXPECT_TRUE(label->isVisible());
            const int advance = label->fontMetrics().horizontalAdvance(label->text());
            EXPECT_GE(label->width(), advance);
            EXPECT_EQ(label->ShownText(), label->text());
            const QRect at(label->mapTo(w.StatusBar, QPoint()), label->size());
            EXPECT_TRUE(w.StatusBar->rect().contains(at)) << "inside the bar, not clipped";
            drawn.push_back(at);
        }
        for (std::size_t i = 0; i < drawn.size(); ++i)
            for (std::size_t j = i + 1; j < drawn.size(); ++j)
                EXPECT_FALSE(drawn[i].intersects(drawn[j]))
                    << texts[i]->objectName().toStdString() << " over " << texts[j]->objectName().toStdString();
        EXPECT_GT(w.StatusBar->height(), barHeight) << "a line more for the notes";

        // The notes gone, the bar is as it was.
        compare->Off();
        unfair->ShowUnfairCells->trigger();
        selection->SelectNone->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(w.StatusBar->height(), barHeight);
    }
    unfair.reset();
    compare.reset();
    selection.reset();
    window.reset();
}

}  // namespace
}  // namespace veldra::testing
