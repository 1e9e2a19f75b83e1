// The version-control recipe of the manual, with real git in a repository
// of the test's own: battles shown as text by export, merged by merge.
#include "CliFixture.h"

namespace veldra::testing {
namespace {

class GitRecipe : public CliTest {
protected:
    void SetUp() override {
        if (std::string(VELDRA_GIT).empty()) GTEST_SKIP() << "git is not installed";
        std::filesystem::create_directories(repo + "/Battles");
        // Only the test's own settings: no user's or system's configuration.
        gitEnv = {{"HOME", root.file("home")},
                  {"GIT_CONFIG_NOSYSTEM", "1"},
                  {"GIT_AUTHOR_NAME", "Veldra contributors"},
                  {"GIT_AUTHOR_EMAIL", "tests@example.org"},
                  {"GIT_COMMITTER_NAME", "Veldra contributors"},
                  {"GIT_COMMITTER_EMAIL", "tests@example.org"},
                  {"LC_ALL", "C"}};
        Git({"init", "-q", "-b", "main"});
        // The recipe as the manual gives it, with this build's program.
        const std::string cli = "'" + folder + "/veldra-cli'";
        Git({"config", "diff.kv3battle.textconv", cli + " export"});
        Git({"config", "merge.kv3battle.name", "Kv3 battle deployments"});
        Git({"config", "merge.kv3battle.driver", cli + " merge %O %A %B -o %A"});
        WriteText(repo + "/.gitattributes", "Battles/* diff=kv3battle merge=kv3battle\n");
        WriteBytes(battlePath, base);
        Git({"add", "."});
        Git({"commit", "-q", "-m", "base"});
    }

    CliRun Git(std::vector<std::string> args, bool mustSucceed = true) {
        args.insert(args.begin(), {"git", "-C", repo});
        ProgramOptions options;
        options.env = gitEnv;
        CliRun run = RunProgram(VELDRA_GIT, args, options);
        if (mustSucceed) {
            EXPECT_EQ(run.status, 0) << args[3] << ": " << run.err;
        }
        return run;
    }

    // On a new branch from main: the battle with one cell painted, committed.
    void PaintOnBranch(const std::string& branch, int column, int row, std::uint8_t value) {
        Git({"switch", "-q", "-c", branch, "main"});
        Bytes painted = base;
        Cell(painted, column, row) = value;
        WriteBytes(battlePath, painted);
        Git({"commit", "-q", "-am", "paint on " + branch});
    }

    Env gitEnv;
    std::string repo = root.file("repo");
    std::string battlePath = repo + "/Battles/Village Raid";
    Bytes base = MakeBattle("Hill", 3);
};

TEST_F(GitRecipe, BranchesPaintingDifferentCellsMergeCleanly) {
    PaintOnBranch("west", 0, 0, 1);
    PaintOnBranch("east", 24, 24, 0);
    // git diff shows the deployment text, the changed row and no binary note.
    const CliRun diff = Git({"diff", "main", "east"});
    EXPECT_NE(diff.out.find("\n+. . . . . . . . . . . . . . . . . . . . . . . . R\n"), std::string::npos)
        << diff.out;
    EXPECT_EQ(diff.out.find("Binary files"), std::string::npos);

    Git({"switch", "-q", "west"});
    const CliRun merge = Git({"merge", "-q", "--no-edit", "east"});
    Bytes expected = base;
    Cell(expected, 0, 0) = 1;
    Cell(expected, 24, 24) = 0;
    EXPECT_EQ(ReadBytes(battlePath), expected);
    EXPECT_EQ(Git({"status", "--porcelain"}).out, "");
}

TEST_F(GitRecipe, TheSameCellPaintedDifferentlyIsAConflictKeptAsOurs) {
    PaintOnBranch("german", 7, 3, 1);
    PaintOnBranch("russian", 7, 3, 0);
    Git({"switch", "-q", "german"});
    const CliRun merge = Git({"merge", "--no-edit", "russian"}, false);
    EXPECT_NE(merge.status, 0);
    EXPECT_NE((merge.out + merge.err).find("8,4: base ., ours G, theirs R"), std::string::npos)
        << merge.out << merge.err;
    EXPECT_NE(merge.out.find("CONFLICT"), std::string::npos) << merge.out;
    // The file is left as ours, marked unmerged for the user to settle.
    Bytes ours = base;
    Cell(ours, 7, 3) = 1;
    EXPECT_EQ(ReadBytes(battlePath), ours);
    EXPECT_NE(Git({"ls-files", "-u"}).out, "");
}

}  // namespace
}  // namespace veldra::testing
