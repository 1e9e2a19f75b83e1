// veldra-cli list on the sample install, with battles that cannot be shown
// beside the good ones, and its picture cache.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <map>
#include <set>

#include "CliFixture.h"
#include "SampleGame.h"

namespace veldra::testing {
namespace {

// The file name without its folder, which is how list begins each line of its text.
std::string Name(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// Each test gets a freshly written sample install, found through WINEPREFIX, so damaged battles
// and cached pictures do not carry over from one test to the next.
class List : public CliTest {
protected:
    void SetUp() override {
        game = sample::WriteSampleInstall(root.file("game"));
        env = {{"WINEPREFIX", game.prefix}, {"LC_ALL", "C"}};
        // File names are appended straight to battlesDir, which ends in a separator. This is the
        // same folder without it, as a user would type it.
        battles = game.battlesDir.substr(0, game.battlesDir.size() - 1);
    }

    // Each good battle's line, its counts taken from show's own line.
    std::string GoodLine(const sample::SampleBattle& battle) {
        // Taking the counts from show ties the two commands together: list must agree with show
        // rather than with numbers repeated here. The text after "inside the extent: ", 19
        // characters long, is kept. That phrase appears only when show knows the extent, so the
        // battle's map must be findable through env.
        const CliRun show = RunCli({"show", battle.path});
        std::string counts = show.out.substr(show.out.rfind("inside the extent: ") + 19);
        counts.pop_back();  // the line's end
        return Name(battle.path) + ": map " + battle.mapName + ", " + std::to_string(battle.columns) + " x " +
               std::to_string(battle.rows) + " cells, " + counts;
    }

    // Splits at each newline and returns the lines without it. Text after the last newline is
    // dropped, so a line that was not ended properly goes missing and fails the comparison; empty
    // text gives no lines.
    std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }

    std::string CacheFolder() const { return folder + "/Temp/Pictures"; }

    sample::SampleInstall game;
    std::string battles;
};

TEST_F(List, GoodBattlesGiveMapExtentAndShowsCountsTheOthersTheirReasons) {
    // Four ways to fail, each at a different point: the file's size, a map that does not exist, a
    // map name that would step out of the maps folder, and a map whose picture cannot be made.
    WriteBytes(game.battlesDir + "Broken", {1, 2, 3});
    WriteBytes(game.battlesDir + "Gone", MakeBattle("Gone"));
    WriteBytes(game.battlesDir + "Sneaky", MakeBattle(".."));
    // A map with its descriptor but no overview: its picture cannot be made.
    WriteText(game.mapsDir + "Bare.bgm", "");
    WriteText(game.mapsDir + "Bare.txt", "map\nsize\n9\n9\n");
    WriteBytes(game.battlesDir + "Unpictured", MakeBattle("Bare"));
    WriteText(game.battlesDir + ".hidden", "not listed");

    const CliRun run = RunCli({"list"});  // the install's battles folder
    EXPECT_EQ(run.status, 1);
    // The map is keyed by file name, so walking it yields the lines sorted by name. That is the
    // order list has to print, with good and failing battles mixed.
    std::map<std::string, std::string> expected = {
        {"Broken", "Broken: error: Unable to load " + game.battlesDir +
                       "Broken; The file is not a battle file of the expected size"},
        {"Gone", "Gone: error: Cannot find the map Gone: there is no Gone.bgm in " + game.mapsDir},
        {"Sneaky",
         "Sneaky: error: The battle's map name \"..\" is not a plain file name: the map "
         "cannot be loaded"},
        {"Unpictured", "Unpictured: error: Cant find " + game.mapsDir + "Bare.ovm"},
    };
    for (const sample::SampleBattle& battle : game.battles) expected[Name(battle.path)] = GoodLine(battle);
    std::vector<std::string> lines;
    for (const auto& [name, line] : expected) lines.push_back(line);
    // Comparing the complete list also shows that .hidden was left out and that no failure stopped
    // the battles after it.
    EXPECT_EQ(Lines(run.out), lines);

    const CliRun json = RunCli({"list", battles, "--json"});
    EXPECT_EQ(json.status, 1);
    const QJsonArray listed =
        QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object()["battles"].toArray();
    // The loop below checks only the entries it is given, so a battle missing from the JSON has to
    // be caught here.
    ASSERT_EQ(listed.size(), static_cast<int>(expected.size())) << json.out;
    for (const QJsonValue value : listed) {
        const QJsonObject entry = value.toObject();
        const std::string file = entry["file"].toString().toStdString();
        // The folder was given without its trailing separator, so list must put in exactly one.
        EXPECT_EQ(entry["path"].toString().toStdString(), game.battlesDir + file);
        if (entry.contains("error")) {
            EXPECT_EQ(file + ": error: " + entry["error"].toString().toStdString(), expected[file]);
            // A battle that fails because of its map still names that map. Broken is not a
            // readable battle, so there is no name to give.
            EXPECT_EQ(entry.contains("map"), file != "Broken") << file;
        } else {
            const QJsonObject counts = entry["counts"].toObject();
            // The text names other cells only when there are any; JSON always.
            ASSERT_TRUE(counts.contains("other")) << file;
            const int other = counts["other"].toInt();
            // Rebuilds the tail of the text line from the JSON numbers and compares it with show's
            // wording. The tail starts at the first "German" in the line, so no file or map name
            // in the sample may contain that word.
            EXPECT_EQ(expected[file].substr(expected[file].find("German")),
                      "German " + std::to_string(counts["german"].toInt()) + ", Russian " +
                          std::to_string(counts["russian"].toInt()) + ", neutral " +
                          std::to_string(counts["neutral"].toInt()) +
                          (other ? ", other " + std::to_string(other) : ""));
        }
    }
}

TEST_F(List, AllGoodIsStatusZeroAndAnEmptyFolderListsNothing) {
    CliRun run = RunCli({"list", battles});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out).size(), game.battles.size());
    // An empty folder is a valid answer with status 0, whereas the folder that does not exist,
    // further down, is an error with status 1.
    std::filesystem::create_directories(work);
    run = RunCli({"list", work, "--json"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "{\"battles\": []}\n");
    run = RunCli({"list", work + "/none"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("it is not a folder"), std::string::npos) << run.err;
}

TEST_F(List, GameAndMapDirAreTakenAsShowTakesThem) {
    const std::string game_dir = game.gameDir.substr(0, game.gameDir.size() - 1);
    // Replaces the environment set up by the fixture, so that the install can no longer be found
    // and only the arguments can lead to the game.
    env = {{"WINEPREFIX", root.file("no-prefix")}};
    CliRun run = RunCli({"list"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no install record"), std::string::npos) << run.err;
    run = RunCli({"list", "--game", game_dir});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out).size(), game.battles.size());
    // Battles named, maps elsewhere: the map folder alone.
    run = RunCli({"list", battles, "--map-dir", work});
    EXPECT_EQ(run.status, 1);
    for (const std::string& line : Lines(run.out))
        EXPECT_NE(line.find(": error: Cannot find the map"), std::string::npos) << line;
}

TEST_F(List, ASecondListConvertsNothingAndADamagedEntryIsMadeAgain) {
    ASSERT_EQ(RunCli({"list", battles}).status, 0);
    // Kept as the reference: after each repair below the cache must list exactly these names
    // again.
    std::vector<std::string> entries = Listing(CacheFolder());
    std::set<std::string> maps;
    for (const sample::SampleBattle& battle : game.battles) maps.insert(battle.mapName);
    EXPECT_EQ(entries.size(), maps.size());  // one picture per map, not per battle

    // Without the converter every map still has its picture.
    std::filesystem::rename(folder + "/Exe/kv2tga", folder + "/Exe/kv2tga.away");
    // The converter is gone, so status 0 is possible only if each picture came from the cache.
    const CliRun warm = RunCli({"list", battles});
    EXPECT_EQ(warm.status, 0) << warm.out;

    // Each kind of damage is noticed: the entry is not trusted, and goes.
    const auto damages = std::vector<std::pair<const char*, std::function<void(Bytes&)>>>{
        {"a pixel", [](Bytes& b) { b[b.size() / 2] ^= 0x40; }},
        {"cut short", [](Bytes& b) { b.resize(b.size() - 100); }},
        {"a longer tail", [](Bytes& b) { b.push_back(0); }},
        {"the magic", [](Bytes& b) { b[0] = 'X'; }},
        {"the width", [](Bytes& b) { b[16] ^= 1; }},
        {"empty", [](Bytes& b) { b.clear(); }},
    };
    // Each turn starts with a full cache and the converter moved away, and has to end the same way
    // for the next one.
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        const std::string entry = CacheFolder() + "/" + entries.front();
        Bytes bytes = ReadBytes(entry);
        damage(bytes);
        WriteBytes(entry, bytes);
        // Had the damaged picture been used, list would succeed. The complaint about missing files
        // shows that it was rejected and a new conversion tried.
        const CliRun damaged = RunCli({"list", battles});
        EXPECT_EQ(damaged.status, 1);
        EXPECT_NE(damaged.out.find("Cannot Locate The Following Files"), std::string::npos) << damaged.out;
        // The entry goes even though nothing could be made to replace it.
        EXPECT_FALSE(std::filesystem::exists(entry));
        // With the converter back, the picture is made and kept again.
        std::filesystem::rename(folder + "/Exe/kv2tga.away", folder + "/Exe/kv2tga");
        EXPECT_EQ(RunCli({"list", battles}).status, 0);
        // The picture made again has the same name as the one it replaces, and nothing else is
        // left in the folder.
        EXPECT_EQ(Listing(CacheFolder()), entries);
        std::filesystem::rename(folder + "/Exe/kv2tga", folder + "/Exe/kv2tga.away");
    }

    // A changed overview is a new picture, made by the converter.
    const std::string overview = game.mapsDir + game.battles.front().mapName + ".ovm";
    // Only the modification time moves and the content stays the same, so the time alone must make
    // the cached picture out of date.
    std::filesystem::last_write_time(overview,
                                     std::filesystem::last_write_time(overview) + std::chrono::seconds(5));
    // The converter is still away after the last turn of the loop, so this failure shows that list
    // wanted a new picture instead of taking the old one.
    const CliRun changed = RunCli({"list", battles});
    EXPECT_EQ(changed.status, 1);
    EXPECT_NE(changed.out.find("Cannot Locate The Following Files"), std::string::npos) << changed.out;
}

}  // namespace
}  // namespace veldra::testing
