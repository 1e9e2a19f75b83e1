// Saves killed at any moment (kill -9, as a crash or a power cut ends them):
// import, render and the editor's Save, each run again and again and killed
// at a random point for a bounded time, into a folder that already holds
// leftovers of every naming. The target is always the old or the new file;
// no number of leftovers blocks a later save; once they are a day old the
// first save of a later process removes every one of them, and nothing else.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <set>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "CliFixture.h"
#include "Hostile.h"
#include "deploy/SafeSave.h"

namespace veldra::hostile {
namespace {

using testing::CliFolder;

constexpr auto kKillingTime = std::chrono::seconds(3);
constexpr int kMostKills = 150;

// Starts program with args, its output thrown away; the child's id.
pid_t Start(const std::string& program, const std::vector<std::string>& args, const testing::Env& env) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    return child;
}

int Wait(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

std::set<std::string> ScratchFiles(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& entry : stdfs::directory_iterator(dir))
        if (IsScratchFileName(entry.path().filename().string())) names.insert(entry.path().filename().string());
    return names;
}

std::set<std::string> Names(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& entry : stdfs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

void AgeByTwoDays(const std::string& path) {
    const auto when = stdfs::last_write_time(path) - std::chrono::hours(48);
    stdfs::last_write_time(path, when);
}

struct InterruptedCase {
    std::string what;
    // The program and its arguments for the case's folders; the saves go to
    // out. Once: a whole run that ends by itself (the editor's case otherwise
    // saves until it is killed).
    std::function<std::pair<std::string, std::vector<std::string>>(const CliFolder& cli, const std::string& out,
                                                                   bool once)>
        command;
    std::vector<std::string> targets;  // what a complete run leaves in out
    // A complete target's bytes are one of these (empty: any non-empty file).
    std::function<bool(const Bytes&)> complete;
};

const std::string kRow = ". . . . . . . . . . . . . . . . . . . . . . . . .";

class InterruptedSave : public ::testing::TestWithParam<InterruptedCase> {
protected:
    void SetUp() override {
        stdfs::create_directories(cli.work);
        cli.WriteMap(cli.work + "/maps", "Hill", 25, 20);
        testing::WriteBytes(cli.work + "/maps/Hill.ovm", Ovm(50, 40));
        testing::WriteBytes(cli.work + "/b", Battle(0, "Hill"));
        std::string text = "veldra-deployment 1\nmap Hill\n";
        for (int i = 0; i < 25; ++i) text += (i == 3 ? "G" + kRow.substr(1) : kRow) + "\n";
        testing::WriteText(cli.work + "/d.txt", text);
    }
    CliFolder cli;
};

TEST_P(InterruptedSave, LeftoversNeverBlockASaveAndDayOldOnesAreSweptAlone) {
    const InterruptedCase& c = GetParam();
    const std::string out = cli.work + "/out";
    stdfs::create_directories(out);
    // What an earlier version left: more than it could ever get past.
    testing::WriteText(out + "/~veldra-save.tmp", "left");
    for (int i = 1; i < 120; ++i) testing::WriteText(out + "/~veldra-save-" + std::to_string(i) + ".tmp", "left");
    // Files that look alike but are not the program's: never removed.
    const std::vector<std::string> others = {"~veldra-saved.tmp", "~veldra-save-xyz.tmp", "notes.tmp",
                                             "~veldra-save-1.tmp.keep"};
    for (const std::string& name : others) testing::WriteText(out + "/" + name, "the user's");

    // The time a whole run takes, so that the kills fall anywhere inside one.
    const auto [onceProgram, onceArgs] = c.command(cli, out, true);
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(WEXITSTATUS(Wait(Start(onceProgram, onceArgs, cli.env))), 0) << "a whole run among 120 leftovers";
    const auto runTime = std::max<std::int64_t>(
        1000, 3 * std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started)
                      .count());

    const auto [program, args] = c.command(cli, out, false);
    std::mt19937 random(12345);
    int kills = 0;
    const auto until = std::chrono::steady_clock::now() + kKillingTime;
    while (std::chrono::steady_clock::now() < until && kills < kMostKills) {
        const pid_t child = Start(program, args, cli.env);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % runTime));
        kill(child, SIGKILL);
        Wait(child);
        ++kills;
        for (const std::string& target : c.targets) {
            if (!stdfs::exists(out + "/" + target)) continue;
            ASSERT_TRUE(c.complete(testing::ReadBytes(out + "/" + target))) << target << " is half-written";
        }
    }
    std::set<std::string> left = ScratchFiles(out);
    std::cout << c.what << ": " << kills << " kills left " << left.size() - 120 << " scratch files\n";

    // A whole run still works among them all, and leaves nothing new.
    ASSERT_EQ(WEXITSTATUS(Wait(Start(onceProgram, onceArgs, cli.env))), 0);
    for (const std::string& target : c.targets) EXPECT_TRUE(c.complete(testing::ReadBytes(out + "/" + target)));
    EXPECT_EQ(ScratchFiles(out), left) << "a fresh leftover may still be written: it stays";

    // A day later, no process holding them: the next run sweeps them all.
    for (const std::string& name : ScratchFiles(out)) AgeByTwoDays(out + "/" + name);
    for (const std::string& name : others) AgeByTwoDays(out + "/" + name);
    ASSERT_EQ(WEXITSTATUS(Wait(Start(onceProgram, onceArgs, cli.env))), 0);
    std::set<std::string> expected(others.begin(), others.end());
    expected.insert(c.targets.begin(), c.targets.end());
    EXPECT_EQ(Names(out), expected);
}

bool IsBattle(const Bytes& bytes) { return bytes.size() == 3400; }
bool IsPng(const Bytes& bytes) {
    return bytes.size() > 8 && bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G';
}

std::vector<InterruptedCase> Cases() {
    return {
        {"import",
         [](const CliFolder& cli, const std::string& out, bool) {
             return std::make_pair(cli.folder + "/veldra-cli",
                                   std::vector<std::string>{"import", cli.work + "/b", cli.work + "/d.txt", "-o",
                                                            out + "/imported"});
         },
         {"imported"},
         IsBattle},
        {"render of eight battles",
         [](const CliFolder& cli, const std::string& out, bool) {
             std::vector<std::string> args{"render"};
             for (int i = 0; i < 8; ++i) {
                 const std::string battle = cli.work + "/battle" + std::to_string(i);
                 if (!stdfs::exists(battle)) stdfs::copy_file(cli.work + "/b", battle);
                 args.push_back(battle);
             }
             args.insert(args.end(), {"-o", out, "-j", "2", "--map-dir", cli.work + "/maps"});
             return std::make_pair(cli.folder + "/veldra-cli", args);
         },
         {"battle0.png", "battle1.png", "battle2.png", "battle3.png", "battle4.png", "battle5.png", "battle6.png",
          "battle7.png"},
         IsPng},
        {"the editor's Save, over and over",
         [](const CliFolder& cli, const std::string& out, bool once) {
             std::vector<std::string> args{cli.folder, cli.work + "/b", out + "/saved"};
             if (once) args.push_back("1");
             return std::make_pair(std::string(VELDRA_SAVE_FOREVER), args);
         },
         {"saved"},
         IsBattle},
    };
}

INSTANTIATE_TEST_SUITE_P(Hostile, InterruptedSave, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return CaseName(info.param.what); });

}  // namespace
}  // namespace veldra::hostile
