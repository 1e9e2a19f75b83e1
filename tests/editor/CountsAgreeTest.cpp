// Every display of a battle's counts agrees on a battle that holds values
// other than the sides' and neutral: the status bar, the browser's tile,
// veldra-cli's show and its list. Each names the other cells and the four
// figures add up to the map's extent.
#include "EditorFixture.h"

#include <QElapsedTimer>
#include <algorithm>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>

#include "editor/browser/BattleBrowser.h"
#include "editor/browser/BattleTiles.h"

namespace veldra::testing {
namespace {

// The four figures a display shows, read back from its text.
CellCounts FiguresIn(const QString& text) {
    static const QRegularExpression figures(
        QStringLiteral("German (\\d+)\\D+Russian (\\d+)\\D+neutral (\\d+)(?:\\D+other (\\d+))?"));
    const QRegularExpressionMatch match = figures.match(text);
    EXPECT_TRUE(match.hasMatch()) << text.toStdString();
    return {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
            match.captured(4).toInt()};
}

// German, Russian, neutral, other: a form the test's messages print.
std::vector<int> Figures(const CellCounts& c) { return {c.german, c.russian, c.neutral, c.other}; }

class CountsAgreeTest : public EditorTest {
protected:
    std::string battle;
    sample::SampleBattle source;
    CellCounts expected;
    QPointer<BattleBrowser> browser;

    void TearDown() override {
        delete browser.data();
        EditorTest::TearDown();
    }

    // "Odd Values": Village Raid (map Hamlet, 10 x 8) with values no side has,
    // inside its extent and outside it, counted here by the rule itself.
    void SetUp() override {
        EditorTest::SetUp();
        source = Battle("Village Raid");
        std::vector<std::uint8_t> bytes = ReadBytes(source.path);
        const auto cell = [&](int column, int row) -> std::uint8_t& {
            return bytes[static_cast<std::size_t>(sample::kDeploymentOffset + column * 25 + row)];
        };
        cell(0, 0) = 3;
        cell(9, 7) = 255;  // the extent's last cell
        cell(4, 2) = 7;
        cell(10, 0) = 9;   // outside: counts nowhere
        cell(24, 24) = 1;  // outside
        battle = game.battlesDir + "Odd Values";
        WriteBytes(battle, bytes);
        for (int column = 0; column < source.columns; ++column)
            for (int row = 0; row < source.rows; ++row) switch (cell(column, row)) {
                case 1: ++expected.german; break;
                case 0: ++expected.russian; break;
                case 2: ++expected.neutral; break;
                default: ++expected.other;
                }
    }

    // veldra-cli's output for its arguments, on the sample game.
    QString Cli(const QStringList& arguments) {
        QProcess cli;
        cli.start(QStringLiteral(VELDRA_CLI),
                  QStringList(arguments) << QStringLiteral("--game") << QString::fromStdString(game.gameDir));
        EXPECT_TRUE(cli.waitForFinished(20000)) << cli.errorString().toStdString();
        EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        return QString::fromUtf8(cli.readAllStandardOutput()).remove('\r');  // Windows ends lines so
    }
};

TEST_F(CountsAgreeTest, StatusBarTileShowAndListShowTheSameFourFigures) {
    ASSERT_EQ(expected.other, 3);
    ASSERT_EQ(expected.Total(), source.columns * source.rows);
    ASSERT_GT(expected.german, 0);
    ASSERT_GT(expected.russian, 0);

    // veldra-cli's show and list, first: on Windows the Load leaves another
    // folder current, and the paths here are the build machine's.
    const QString show = Cli({QStringLiteral("show"), QString::fromStdString(battle)});
    const int inside = show.lastIndexOf(QStringLiteral("inside the extent: "));
    ASSERT_GE(inside, 0) << show.toStdString();
    const QString shown = show.mid(inside);
    QString listed;
    for (const QString& line : Cli({QStringLiteral("list"), QString::fromStdString(game.battlesDir)}).split('\n'))
        if (line.startsWith(QStringLiteral("Odd Values: "))) listed = line;
    ASSERT_FALSE(listed.isEmpty());

    // The status bar, with the battle loaded.
    TfrmMapEdit& w = Start();
    Load(battle);
    QCoreApplication::processEvents();
    const QString bar = w.Status->Counts->text();

    // The browser's tile: its counts text and the "other" figure it paints.
    w.MenuBrowseBattles->trigger();
    browser = w.Browser();
    ASSERT_FALSE(browser.isNull());
    QElapsedTimer clock;
    clock.start();
    while (browser->Tiles().WaitingCount() > 0 && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Found by its name: the browser writes the folder with the system's separator.
    const std::vector<BattleTile>& tiles = browser->Tiles().Tiles();
    const auto found = std::find_if(tiles.begin(), tiles.end(),
                                    [](const BattleTile& t) { return t.file == QLatin1String("Odd Values"); });
    ASSERT_NE(found, tiles.end());
    const BattleTile& tile = *found;
    ASSERT_TRUE(tile.result.summary.Good());
    const QString tileText = TileCountsText(tile);
    EXPECT_EQ(TileOtherText(tile.result.summary.counts), QStringLiteral("· other %1").arg(expected.other));

    for (const auto& [display, text] : {std::pair{"status bar", bar}, std::pair{"tile", tileText},
                                        std::pair{"show", shown}, std::pair{"list", listed}}) {
        SCOPED_TRACE(display);
        EXPECT_TRUE(text.contains(QStringLiteral("other"))) << text.toStdString();
        EXPECT_EQ(Figures(FiguresIn(text)), Figures(expected)) << text.toStdString();
    }
}

}  // namespace
}  // namespace veldra::testing
