// check through the real program: each battle's counts and unfair cells,
// within its own map's extent, and the status a campaign script goes by.
#include "CliFixture.h"

namespace veldra::testing {
namespace {

// Gives each test two maps of different extents; a battle names one of them, and that decides
// which of its cells are checked.
class Check : public CliTest {
protected:
    void SetUp() override {
        WriteMap(maps, "Hill", 4, 3);
        WriteMap(maps, "Wide", 5, 2);
    }

    // Starts from an all-neutral battle and sets the given cells, each a column and row counted
    // from 0 with its value; returns the path of the written file.
    std::string Battle(const std::string& name, const std::string& map,
                       const std::vector<std::pair<std::pair<int, int>, std::uint8_t>>& paints) {
        Bytes b = MakeBattle(map);
        for (const auto& [cell, value] : paints) Cell(b, cell.first, cell.second) = value;
        std::string path = work + "/" + name;
        WriteBytes(path, b);
        return path;
    }

    std::string maps = work + "/maps";
};

TEST_F(Check, ListsUnfairCellsAndCountsWithinEachBattlesExtent) {
    // In a width of 4, columns 0 and 3 are counterparts and hold opposite sides. The cell at 9,9
    // lies outside 4 x 3, so it is not counted: 12 - 2 leaves 10 neutral.
    const std::string fair = Battle("fair", "Hill", {{{0, 1}, 1}, {{3, 1}, 0}, {{9, 9}, 1}});
    // Here 0,0 and 4,0 are counterparts with the same side, and 2,1 on the middle column is its
    // own counterpart, so no side can be fair there. The output counts columns and rows from 1 and
    // goes row by row.
    const std::string unfair = Battle("unfair", "Wide", {{{0, 0}, 1}, {{4, 0}, 1}, {{2, 1}, 0}});
    const CliRun run = RunCli({"check", "--symmetry", "mirror-lr", fair, unfair, "--map-dir", maps});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.out, fair + ": map Hill, 4 x 3 cells, German 1, Russian 1, neutral 10: fair\n" + unfair +
                           ": map Wide, 5 x 2 cells, German 2, Russian 1, neutral 7: 3 unfair cells\n"
                           "  1,1: G, counterpart 5,1: G\n"
                           "  5,1: G, counterpart 1,1: G\n"
                           "  3,2: R, counterpart 3,2: R\n");
}

TEST_F(Check, TheSymmetryDecidesTheCounterparts) {
    // German top left and Russian bottom right: fair turned, unfair mirrored.
    const std::string battle = Battle("b", "Hill", {{{0, 0}, 1}, {{3, 2}, 0}});
    // On 4 x 3 a half turn takes 0,0 to 3,2, the Russian cell; the mirrors take it to 3,0 or 0,2,
    // both neutral.
    const struct Case {
        const char* symmetry;
        int status;
    } cases[] = {{"rotate-180", 0}, {"mirror-lr", 1}, {"mirror-tb", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symmetry);
        const CliRun run = RunCli({"check", "--symmetry", c.symmetry, battle, "--map-dir", maps});
        EXPECT_EQ(run.status, c.status) << run.err;
    }
}

TEST_F(Check, ABattleThatCannotBeCheckedFailsWithTwoAndTheOthersAreStillChecked) {
    // The failing battle goes first, so the second one's result shows that the run went on.
    const std::string lost = Battle("lost", "Nowhere", {});
    const std::string fair = Battle("fair", "Hill", {});
    const CliRun run = RunCli({"check", "--symmetry", "mirror-tb", "--json", lost, fair, "--map-dir", maps});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("Cannot find the map Nowhere"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("\"error\": \"Cannot find the map Nowhere"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"counts\": {\"german\": 0, \"russian\": 0, \"neutral\": 12, \"other\": 0},\n"
                           "   \"fair\": true, \"unfair\": []"),
              std::string::npos)
        << run.out;
}

TEST_F(Check, TheSymmetryMustBeNamed) {
    // One list leaves the option out, the other gives an unknown name; the battle b is not
    // written, as the symmetry is refused regardless.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"check", "b"}, {"check", "--symmetry", "diagonal", "b"}}) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("mirror-lr, mirror-tb or rotate-180"), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace veldra::testing
