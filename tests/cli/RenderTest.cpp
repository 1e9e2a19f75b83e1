// render against the editor's own view of the same battle, run offscreen in
// this process.
#include <QImage>

#include "CliFixture.h"
#include "EditorFixture.h"

namespace veldra::testing {
namespace {

// Puts the command line and the editor on the same sample game. The command lines name no map
// folder: the program gets the game's Wine prefix in its environment and has to find the maps from
// there.
class Render : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        cli.env = {{"WINEPREFIX", game.prefix}};
    }

    // The editor's view after loading the battle.
    QImage EditorView(const std::string& battle) {
        // One window serves a whole loop of battles, so a zoom that a test leaves set carries over
        // to the next battle.
        if (!window) Start();
        Load(battle);
        EXPECT_TRUE(ui.messages.empty());
        return Grab();
    }

    CliFolder cli;
    std::string out = cli.root.file("out");
};

// Equal pixel for pixel, view pixel (x / zoom, y / zoom) under picture pixel (x, y).
::testing::AssertionResult SameView(const QImage& png, const QImage& view, int zoom) {
    // Checked first because it keeps x / zoom and y / zoom inside view. A file that cannot be read
    // gives a null image of size 0 x 0 and fails here too, as long as view has pixels.
    if (png.size() != view.size() * zoom)
        return ::testing::AssertionFailure() << "size " << png.width() << " x " << png.height();
    // At zoom 2, columns 4 and 5 both read view column 2 through the integer division. The mask
    // drops the alpha byte, so only red, green and blue count.
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            if ((png.pixel(x, y) & 0xffffff) != (view.pixel(x / zoom, y / zoom) & 0xffffff))
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ")";
    return ::testing::AssertionSuccess();
}

TEST_F(Render, PictureEqualsTheEditorsViewAtZoomOneAndTwo) {
    for (const sample::SampleBattle& battle : game.battles) {
        SCOPED_TRACE(battle.path);
        const QImage view = EditorView(battle.path);
        // 22 pixels for each column and 2 more, so 10 columns give 222. A view at another zoom is
        // caught before it serves as the reference.
        ASSERT_EQ(view.width(), battle.columns * 22 + 2);
        for (const int zoom : {1, 2}) {
            const std::string png = out + "-" + std::to_string(zoom) + ".png";
            const CliRun run = cli.RunCli({"render", battle.path, "-o", png, "--zoom", std::to_string(zoom)});
            ASSERT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.err, "");
            const QImage picture(QString::fromStdString(png));
            // Against the 1x view enlarged by the rule, and against the editor's own zoomed view.
            EXPECT_TRUE(SameView(picture, view, zoom)) << "zoom " << zoom;
            window->SetZoom(zoom);
            EXPECT_TRUE(SameView(picture, Grab(), 1)) << "the editor at zoom " << zoom;
            // EditorView grabs at whatever zoom is set, and the width check for the next battle
            // counts on 1x.
            window->SetZoom(1);
        }
    }
}

TEST_F(Render, ABrokenBattleFailsAloneAndTheOthersAreDrawn) {
    const std::string broken = cli.root.file("Broken");
    WriteBytes(broken, {1, 2, 3});
    std::vector<std::string> args = {"render", "-j", "3", "-o", out};
    for (const sample::SampleBattle& battle : game.battles) args.push_back(battle.path);
    // Lands between the job count and -o, so the broken file is the first operand: render -j 3
    // Broken -o OUT, then the good battles.
    args.insert(args.begin() + 3, broken);
    const CliRun run = cli.RunCli(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Unable to load " + broken), std::string::npos) << run.err;
    std::vector<std::string> expected;
    for (const sample::SampleBattle& battle : game.battles) {
        const std::string name = fs::FileNameOf(battle.path) + ".png";
        expected.push_back(name);
        EXPECT_TRUE(SameView(QImage(QString::fromStdString(out + "/" + name)), EditorView(battle.path), 1))
            << name;
    }
    // Sorted to match the listing. Equality also means that the broken battle left no picture of
    // its own.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(cli.Listing(out), expected);
}

// Workers that fail side by side each tell their own failure on a line of its
// own, and the error log holds one whole entry of them.
TEST_F(Render, BrokenBattlesFailingAtOnceAreToldWhole) {
    std::vector<std::string> args = {"render", "-j", "8", "-o", out};
    std::vector<std::string> broken;
    for (int k = 0; k < 24; ++k) {
        // Names of different lengths: a mixture of two entries would show.
        broken.push_back(cli.root.file("Broken " + std::string(static_cast<std::size_t>(k), 'x')));
        WriteBytes(broken.back(), {1, 2, 3});
        args.push_back(broken.back());
    }
    const CliRun run = cli.RunCli(args);
    EXPECT_EQ(run.status, 1);
    for (const std::string& battle : broken)
        EXPECT_NE(run.err.find("veldra-cli: Unable to load " + battle + "\n"), std::string::npos) << battle;
    const Bytes log = ReadBytes(cli.folder + "/Temp/ErrorLog.txt");
    const std::string text(log.begin(), log.end());
    const std::string entry = " : Error loading deployment : ";
    const std::size_t at = text.find(entry);
    ASSERT_NE(at, std::string::npos) << text;
    const std::string named = text.substr(at + entry.size());
    EXPECT_NE(std::find(broken.begin(), broken.end(), named.substr(0, named.size() - 2)), broken.end()) << text;
    EXPECT_EQ(named.substr(named.size() - 2), "\r\n");
}

// Workers converting maps side by side, and waiting for a map another one
// converts, draw what one worker alone draws: battles of their own cells on
// the sample's maps, many on each, rendered with one worker and with eight.
TEST_F(Render, ManyWorkersDrawWhatOneDraws) {
    std::vector<std::string> battles;
    for (const sample::SampleBattle& battle : game.battles)
        for (int copy = 0; copy < 4; ++copy) {
            Bytes bytes = ReadBytes(battle.path);
            ASSERT_GE(bytes.size(), 2680u + 625u);
            for (std::size_t i = 0; i < 625; ++i) bytes[2680 + i] = static_cast<std::uint8_t>((i + copy) % 3);
            battles.push_back(cli.root.file(fs::FileNameOf(battle.path) + " " + std::to_string(copy)));
            WriteBytes(battles.back(), bytes);
        }
    for (const char* jobs : {"1", "8"}) {
        std::vector<std::string> args = {"render", "-j", jobs, "-o", out + jobs};
        args.insert(args.end(), battles.begin(), battles.end());
        const CliRun run = cli.RunCli(args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
    }
    for (const std::string& battle : battles) {
        const std::string name = "/" + fs::FileNameOf(battle) + ".png";
        const Bytes alone = ReadBytes(out + "1" + name);
        EXPECT_FALSE(alone.empty()) << name;
        EXPECT_EQ(ReadBytes(out + "8" + name), alone) << name;
    }
    EXPECT_TRUE(SameView(QImage(QString::fromStdString(out + "8/" + fs::FileNameOf(battles.back()) + ".png")),
                         EditorView(battles.back()), 1));
}

// The pictures are previews made by the hundred: compressed for speed, as
// the deflate stream's header in the PNG's first image chunk tells (level
// hint 0: the fastest; the default level would say 2).
TEST_F(Render, APreviewIsCompressedForSpeed) {
    const std::string png = out + ".png";
    const CliRun run = cli.RunCli({"render", game.battles.front().path, "-o", png});
    ASSERT_EQ(run.status, 0) << run.err;
    const Bytes bytes = ReadBytes(png);
    const std::string text(bytes.begin(), bytes.end());
    const std::size_t chunk = text.find("IDAT");
    ASSERT_NE(chunk, std::string::npos);
    ASSERT_GT(bytes.size(), chunk + 6);
    EXPECT_EQ(bytes[chunk + 4] & 0x0f, 8) << "deflate";
    EXPECT_EQ(bytes[chunk + 5] >> 6, 0) << "the level hint";
    EXPECT_FALSE(QImage(QString::fromStdString(png)).isNull());
}

TEST_F(Render, NoPictureIsWrittenWhenTheMapCannotBeDrawn) {
    const sample::SampleBattle& battle = game.battles.front();
    const std::string png = cli.root.file("kept.png");
    WriteText(png, "kept");
    // The map's overview picture gone: the conversion fails and says why.
    std::filesystem::remove(fs::ResolveCaseInsensitive(game.mapsDir + battle.mapName + ".ovm"));
    CliRun run = cli.RunCli({"render", battle.path, "-o", png});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Cant find "), std::string::npos) << run.err;
    EXPECT_EQ(ReadBytes(png), (Bytes{'k', 'e', 'p', 't'}));

    // No converter beside the program, for a battle on another map.
    std::filesystem::remove(cli.folder + "/Exe/kv2tga");
    const auto other = std::find_if(game.battles.begin(), game.battles.end(),
                                    [&](const auto& b) { return b.mapName != battle.mapName; });
    ASSERT_NE(other, game.battles.end());
    run = cli.RunCli({"render", other->path, "-o", png});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Cannot Locate The Following Files :"), std::string::npos) << run.err;
    EXPECT_EQ(ReadBytes(png), (Bytes{'k', 'e', 'p', 't'}));
    EXPECT_EQ(cli.Listing(cli.root.path().string()), (std::vector<std::string>{"Veldra Cli", "kept.png"}));
}

TEST_F(Render, ATerminalSeesAProgressLineThatIsClearedAtTheEnd) {
    std::vector<std::string> args = {cli.folder + "/veldra-cli", "render", "-j", "2", "-o", out};
    for (const sample::SampleBattle& battle : game.battles) args.push_back(battle.path);
    ProgramOptions options;
    options.env = {{"WINEPREFIX", game.prefix}};
    options.errorOnTerminal = true;
    const ProgramRun run = RunProgram(args.front(), args, options);
    const std::string& seen = run.err;
    EXPECT_EQ(run.status, 0) << seen;
    const std::string total = " of " + std::to_string(game.battles.size());
    for (std::size_t done = 0; done <= game.battles.size(); ++done)
        EXPECT_NE(seen.find("\r\x1b[Krendered " + std::to_string(done) + total), std::string::npos) << done;
    EXPECT_EQ(seen.substr(seen.size() - 4), "\r\x1b[K");  // nothing left on the line
}

}  // namespace
}  // namespace veldra::testing
