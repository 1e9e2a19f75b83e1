// zones through the real program: bands along the edges of each battle's
// own map, written into a folder, and the bands or folders refused.
#include "CliFixture.h"

namespace veldra::testing {
namespace {

// Sets up two maps of different extents, 4 columns by 3 rows and 8 by 2, so that the same band
// options give different cells for each battle.
class Zones : public CliTest {
protected:
    void SetUp() override {
        WriteMap(maps, "Hill", 4, 3);
        WriteMap(maps, "Long", 8, 2);
    }

    // Writes a battle on the given map into the work folder and returns its path; the name
    // matters, as zones uses it again for the file in the output folder.
    std::string Battle(const std::string& name, const std::string& map) {
        Bytes b = MakeBattle(map, 5);
        Cell(b, 9, 9) = 7;  // outside every extent here: kept
        std::string path = work + "/" + name;
        WriteBytes(path, b);
        return path;
    }

    // The extent's rows as letters, as the deployment text writes them.
    static std::string Rows(const Bytes& battle, int columns, int rows) {
        std::string out;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const int v = battle[battle::kBlock + static_cast<std::size_t>(column * 25 + row)];
                out += v == 1 ? 'G' : v == 0 ? 'R' : v == 2 ? '.' : 'o';
            }
            out += '\n';
        }
        return out;
    }

    std::string maps = work + "/maps";
    std::string out = work + "/out";
};

TEST_F(Zones, EachBattleGetsTheBandsWithinItsOwnMapsExtent) {
    const std::string hill = Battle("Hill battle", "Hill");
    const std::string long_ = Battle("Long battle", "Long");
    const Bytes before = ReadBytes(hill);
    const CliRun run =
        RunCli({"zones", "--german", "west:1", "--russian", "east:2", hill, long_, "-o", out, "--map-dir", maps});
    ASSERT_EQ(run.status, 0) << run.err;
    const Bytes hillOut = ReadBytes(out + "/Hill battle");
    const Bytes longOut = ReadBytes(out + "/Long battle");
    // The bands are measured from the map's own edges: east:2 covers columns 2 and 3 on the
    // 4-column map, but 6 and 7 on the 8-column one.
    EXPECT_EQ(Rows(hillOut, 4, 3), "G.RR\nG.RR\nG.RR\n");
    EXPECT_EQ(Rows(longOut, 8, 2), "G.....RR\nG.....RR\n");
    EXPECT_EQ(hillOut[battle::kBlock + 9 * 25 + 9], 7);
    // Only the deployment bytes differ; the battles themselves are left as they were.
    Bytes expected = before;
    std::copy(hillOut.begin() + battle::kBlock, hillOut.begin() + battle::kBlock + 625,
              expected.begin() + battle::kBlock);
    EXPECT_EQ(hillOut, expected);
    EXPECT_EQ(ReadBytes(hill), before);
}

TEST_F(Zones, BandsThatOverlapOnABattlesMapFailThatBattleAlone) {
    const std::string hill = Battle("Hill battle", "Hill");
    const std::string long_ = Battle("Long battle", "Long");
    // On Hill, west:3 covers columns 0 to 2 and east:3 columns 1 to 3, so they meet first at
    // column 1, row 0, reported from 1 as 2,1. On Long they cover 0 to 2 and 5 to 7 and stay
    // apart.
    const CliRun run =
        RunCli({"zones", "--german", "west:3", "--russian", "east:3", hill, long_, "-o", out, "--map-dir", maps});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(hill + ": the German band west:3 and the Russian band east:3 overlap at 2,1"),
              std::string::npos)
        << run.err;
    // The status is 1 for the run as a whole, yet the battle that could be done is still written.
    EXPECT_EQ(Listing(out), std::vector<std::string>{"Long battle"});
}

TEST_F(Zones, BandsAndFoldersThatCannotServeAreUsageErrors) {
    const std::string hill = Battle("Hill battle", "Hill");
    std::filesystem::create_directories(work + "/other");
    // The same file name in another folder: both results would go to one path in the output
    // folder.
    const std::string twin = work + "/other/Hill battle";
    WriteBytes(twin, MakeBattle("Hill"));
    // Depths 0 and 26 lie just outside the 25 cells of the grid's side. Giving work as the output
    // folder is refused because the result would land on the battle being read.
    const struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"zones", hill, "-o", out}, "zones needs --german EDGE:DEPTH or --russian EDGE:DEPTH"},
        {{"zones", "--german", "west", hill, "-o", out}, "--german takes EDGE:DEPTH"},
        {{"zones", "--russian", "up:3", hill, "-o", out}, "--russian takes EDGE:DEPTH"},
        {{"zones", "--german", "west:0", hill, "-o", out}, "not \"west:0\""},
        {{"zones", "--german", "west:26", hill, "-o", out}, "not \"west:26\""},
        {{"zones", "--german", "west:2", hill}, "zones needs -o PATH"},
        {{"zones", "--german", "west:2", hill, "-o", hill}, "is a file"},
        {{"zones", "--german", "west:2", hill, twin, "-o", out}, "would both be written to Hill battle"},
        {{"zones", "--german", "west:2", hill, "-o", work}, "the same file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // Checked once after the loop, as no case may leave a result there; the folder itself is not
    // required to exist.
    EXPECT_FALSE(std::filesystem::exists(out + "/Hill battle"));
}

}  // namespace
}  // namespace veldra::testing
