// diff and merge through the real program: what they print, what merge
// writes and the exit statuses scripts and version control go by.
#include "CliFixture.h"

namespace veldra::testing {
namespace {

// A cell to overwrite in a freshly made battle. Column and row count from 0 here, while the
// program reports them from 1: {3, 0, 0} comes out as 4,1. In printed text the value 0 shows as R,
// 1 as G and 2, the value of an unpainted cell, as a dot; the other values used here show as their
// number.
struct Paint {
    int column, row;
    std::uint8_t value;
};

class Compare : public CliTest {
protected:
    void SetUp() override { std::filesystem::create_directories(work); }

    // Writes a battle into the work folder and returns its path. A name used again replaces the
    // earlier file, which lets the table tests below reuse A, B and Base for each case. With the
    // default map and seed two battles differ only in their painted cells.
    std::string Battle(const std::string& name, const std::vector<Paint>& paints, const std::string& map = "Hill",
                       std::uint8_t seed = 1) {
        Bytes b = MakeBattle(map, seed);
        for (const Paint& p : paints) Cell(b, p.column, p.row) = p.value;
        std::string path = work + "/" + name;
        WriteBytes(path, b);
        return path;
    }
};

TEST_F(Compare, DiffListsTheDifferingCellsAndAnswersByItsStatus) {
    // The row by row case pins the order: 4,1 comes before 1,3 because rows are walked first, then
    // the columns within each. Its cell {3, 0} is painted only in A, so B's side shows the
    // unpainted dot.
    const struct Case {
        const char* name;
        std::vector<Paint> a, b;
        std::string out;
        int status;
    } cases[] = {
        {"equal", {{2, 2, 1}}, {{2, 2, 1}}, "0 cells differ\n", 0},
        {"one cell, counted from 1", {}, {{0, 0, 1}}, "1,1: . -> G\n1 cell differs\n", 1},
        {"row by row, other values by number",
         {{3, 0, 0}, {0, 2, 200}},
         {{0, 2, 7}},
         "4,1: R -> .\n1,3: 200 -> 7\n2 cells differ\n",
         1},
        {"outside any extent", {}, {{24, 24, 0}}, "25,25: . -> R\n1 cell differs\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = RunCli({"diff", Battle("A", c.a), Battle("B", c.b)});
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(Compare, DiffComparesBattlesOnOtherMapsWithANote) {
    // Only Hill gets a map here, so the note can give a size for Hill and none for Dale.
    WriteMap(work + "/maps", "Hill", 10, 8);
    const std::string a = Battle("A", {{1, 1, 1}}, "Hill", 1);
    // Seed 5 against seed 1 makes the files differ outside the cells as well, yet the count must
    // stay at the one painted cell.
    const std::string b = Battle("B", {}, "Dale", 5);
    const CliRun run = RunCli({"diff", a, b, "--map-dir", work + "/maps"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "2,2: G -> .\n1 cell differs\n");
    EXPECT_EQ(run.err, "veldra-cli: note: " + a + " is on the map Hill (10 x 8 cells), " + b +
                           " on the map Dale; the cells are compared all the same\n");
}

TEST_F(Compare, DiffJsonCountsFromOneWithValuesAsNumbers) {
    const CliRun run = RunCli({"diff", "--json", Battle("A", {}), Battle("B", {{4, 6, 0}})});
    EXPECT_EQ(run.status, 1);
    // Cell {4, 6} is reported as column 5, row 7. A's side is 2, the plain number of an unpainted
    // cell, where the text form would print a dot.
    EXPECT_NE(run.out.find("\"differences\": [\n  {\"column\": 5, \"row\": 7, \"a\": 2, \"b\": 0}\n ]"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\"count\": 1}"), std::string::npos);
}

TEST_F(Compare, DiffAndMergeTellTroubleByTwo) {
    const std::string good = Battle("A", {});
    const std::string missing = work + "/missing";
    // Status 1 already means differences or conflicts, so failures need one of their own. In the
    // last row the same file is BASE, OURS and THEIRS: writing over OURS alone is allowed, as
    // MergeMayWriteOverOurs shows, but here the output would also replace BASE.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"diff", good, missing},
             {"merge", good, missing, good, "-o", work + "/out"},
             {"merge", good, good, good, "-o", good},  // over BASE
         }) {
        SCOPED_TRACE(args[0] + " " + args[2]);
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err, "");
    }
    // The merge that lacked its OURS file must not leave an output behind.
    EXPECT_FALSE(std::filesystem::exists(work + "/out"));
}

TEST_F(Compare, MergeTakesEachSidesChangesAndListsConflictsKeptAsOurs) {
    // A cell changed on one side takes that side's value, and one changed alike on both is no
    // conflict. In the last case {2, 0} is 1, 0 and 7 in the three files, so it is a conflict and
    // stays 0 as in OURS; {5, 5} is changed by THEIRS alone and is taken without a word.
    const struct Case {
        const char* name;
        std::vector<Paint> base, ours, theirs;
        std::vector<Paint> merged;
        std::string out;
        int status;
    } cases[] = {
        {"one side each", {}, {{0, 0, 1}}, {{9, 9, 0}}, {{0, 0, 1}, {9, 9, 0}}, "", 0},
        {"alike on both", {{1, 1, 1}}, {{1, 1, 0}}, {{1, 1, 0}}, {{1, 1, 0}}, "", 0},
        {"other values", {}, {}, {{3, 3, 99}}, {{3, 3, 99}}, "", 0},
        {"conflicts",
         {{2, 0, 1}},
         {{2, 0, 0}, {0, 4, 1}},
         {{2, 0, 7}, {0, 4, 0}, {5, 5, 1}},
         {{2, 0, 0}, {0, 4, 1}, {5, 5, 1}},
         "3,1: base G, ours R, theirs 7\n1,5: base ., ours G, theirs R\n2 conflicts, kept as in ours\n",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // OURS' own bytes apart from the cells: a seed of its own.
        const std::string ours = Battle("Ours", c.ours, "Hill", 4);
        const std::string out = work + "/Merged";
        const CliRun run = RunCli({"merge", Battle("Base", c.base), ours, Battle("Theirs", c.theirs), "-o", out});
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.out, c.out);
        // The whole file is compared, so bytes outside the cells must come from OURS: it has seed
        // 4, while BASE and THEIRS were made with seed 1.
        Bytes expected = MakeBattle("Hill", 4);
        for (const Paint& p : c.merged) Cell(expected, p.column, p.row) = p.value;
        EXPECT_EQ(ReadBytes(out), expected);
    }
}

TEST_F(Compare, MergeMayWriteOverOurs) {
    const std::string ours = Battle("Ours", {{0, 0, 1}});
    // The version-control recipe depends on this: its merge driver passes %A both as OURS and as
    // the output. All of OURS therefore has to be read before the file is replaced.
    const CliRun run = RunCli({"merge", Battle("Base", {}), ours, Battle("Theirs", {{1, 0, 0}}), "-o", ours});
    EXPECT_EQ(run.status, 0) << run.err;
    Bytes expected = MakeBattle("Hill", 1);
    Cell(expected, 0, 0) = 1;
    Cell(expected, 1, 0) = 0;
    EXPECT_EQ(ReadBytes(ours), expected);
}

}  // namespace
}  // namespace veldra::testing
