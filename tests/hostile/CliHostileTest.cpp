// Hostile input for veldra-cli, through the real program: battle files,
// deployment files, map names, descriptors and output targets that are not
// what they should be. Each case must end with its message and status, never
// hang or crash, and change nothing on disk but the error log.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "CliFixture.h"
#include "Hostile.h"

namespace veldra::hostile {
namespace {

using testing::CliFolder;
using testing::CliRun;

struct Case {
    std::string what;
    // Makes the case's files in work; answers the command line and the
    // standard input.
    std::function<std::vector<std::string>(const std::string& work, std::string& stdinPath)> setUp;
    int status;
    std::string message;
};

const std::string kRow = ". . . . . . . . . . . . . . . . . . . . . . . . .";

std::string Deployment() {
    std::string text = "veldra-deployment 1\nmap Hill\n";
    for (int i = 0; i < 25; ++i) text += kRow + "\n";
    return text;
}

void Pipe(const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }

void Battle(const std::string& path, const std::string& mapName = "Hill") {
    testing::WriteBytes(path, hostile::Battle(0, mapName));
}

class CliHostile : public ::testing::TestWithParam<Case> {
protected:
    CliFolder cli;
};

TEST_P(CliHostile, FailsWithItsMessageAndChangesNothing) {
    const Case& c = GetParam();
    const std::string work = cli.work;
    stdfs::create_directories(work);
    cli.WriteMap(work + "/maps", "Hill", 25, 20);
    std::string stdinPath;
    std::vector<std::string> args = c.setUp(work, stdinPath);
    args.insert(args.end(), {"--map-dir", work + "/maps"});
    const Tree before = Picture(work);

    const CliRun run = cli.RunCli(args, stdinPath);
    EXPECT_EQ(run.status, c.status) << run.err;
    std::string message = c.message;  // "<w>" stands for the case's folder
    for (std::size_t at; (at = message.find("<w>")) != std::string::npos;) message.replace(at, 3, work);
    EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    EXPECT_EQ(Picture(work), before);
}

const Case kCases[] = {
    {"a named pipe as the battle",
     [](const std::string& w, std::string&) {
         Pipe(w + "/pipe");
         return std::vector<std::string>{"show", w + "/pipe"};
     },
     1, "Unable to load "},
    {"a folder as the battle",
     [](const std::string& w, std::string&) { return std::vector<std::string>{"export", w + "/maps"}; }, 1,
     "Unable to load "},
    {"an empty battle file",
     [](const std::string& w, std::string&) {
         testing::WriteBytes(w + "/empty", {});
         return std::vector<std::string>{"show", w + "/empty"};
     },
     1, "not a battle file of the expected size"},
    {"a map name that climbs out of the map folder",
     [](const std::string& w, std::string&) {
         Battle(w + "/b", "../Hill");
         return std::vector<std::string>{"render", w + "/b", "-o", w + "/b.png"};
     },
     1, "is not a plain file name"},
    {"a map name with a separator, shown without its extent",
     [](const std::string& w, std::string&) {
         Battle(w + "/b", "maps/Hill");
         return std::vector<std::string>{"show", w + "/b"};
     },
     0, "is not a plain file name"},
    {"a map name with a control character",
     [](const std::string& w, std::string&) {
         Battle(w + "/b", "Hi\x01ll");
         return std::vector<std::string>{"render", w + "/b", "-o", w + "/b.png"};
     },
     1, "Hi\\x01ll"},
    {"a named pipe as the deployment file",
     [](const std::string& w, std::string&) {
         Battle(w + "/b");
         Pipe(w + "/pipe");
         return std::vector<std::string>{"import", w + "/b", w + "/pipe"};
     },
     1, "veldra-cli: import: cannot read <w>/pipe: Not a regular file\n"},
    {"endless standard input as the deployment file",
     [](const std::string& w, std::string& in) {
         Battle(w + "/b");
         in = "/dev/zero";
         return std::vector<std::string>{"import", w + "/b", "-"};
     },
     1, "standard input is larger than 1024 KiB"},
    {"a deployment file of 2 MiB",
     [](const std::string& w, std::string&) {
         Battle(w + "/b");
         testing::WriteText(w + "/big", Deployment() + std::string(2 << 20, '#'));
         return std::vector<std::string>{"import", w + "/b", w + "/big"};
     },
     1, "larger than 1024 KiB"},
    {"binary bytes as the deployment file",
     [](const std::string& w, std::string&) {
         Battle(w + "/b");
         testing::WriteBytes(w + "/bin", hostile::Ovm(4, 4));
         return std::vector<std::string>{"import", w + "/b", w + "/bin"};
     },
     1, "/bin:1:1: "},
    {"a deployment file that ends in the middle of a row",
     [](const std::string& w, std::string&) {
         Battle(w + "/b");
         const std::string text = Deployment();
         testing::WriteText(w + "/cut", text.substr(0, text.size() - 10));
         return std::vector<std::string>{"import", w + "/b", w + "/cut"};
     },
     1, "/cut:27:41: this row has 20 of its 25 cells"},
    {"a named pipe as export's target",
     [](const std::string& w, std::string&) {
         Battle(w + "/b");
         Pipe(w + "/pipe");
         return std::vector<std::string>{"export", w + "/b", "-o", w + "/pipe"};
     },
     1, "veldra-cli: export: cannot write <w>/pipe: Not a regular file\n"},
    {"a named pipe as import's output",
     [](const std::string& w, std::string&) {
         Battle(w + "/b");
         testing::WriteText(w + "/d.txt", Deployment());
         Pipe(w + "/pipe");
         return std::vector<std::string>{"import", w + "/b", w + "/d.txt", "-o", w + "/pipe"};
     },
     1, "veldra-cli: import: cannot write <w>/pipe: Not a regular file\n"},
    {"a named pipe as render's picture",
     [](const std::string& w, std::string&) {
         Battle(w + "/b");
         testing::WriteBytes(w + "/maps/Hill.ovm", hostile::Ovm(50, 40));  // the map draws
         Pipe(w + "/pipe.png");
         return std::vector<std::string>{"render", w + "/b", "-o", w + "/pipe.png"};
     },
     1, "veldra-cli: render: cannot write <w>/pipe.png: Not a regular file\n"},
    {"a file where several battles need a folder",
     [](const std::string& w, std::string&) {
         Battle(w + "/a");
         Battle(w + "/b");
         testing::WriteText(w + "/out", "kept");
         return std::vector<std::string>{"render", w + "/a", w + "/b", "-o", w + "/out"};
     },
     2, "must be a folder when several battles are rendered"},
};

// The conversion run answers success even when its picture did not load;
// without a picture render has nothing to draw, and says so.
TEST(CliHostileConverter, APictureThatDoesNotLoadFailsTheBattle) {
    CliFolder cli;
    const std::string converter = cli.folder + "/Exe/kv2tga";
    stdfs::remove(converter);
    testing::WriteText(converter, "#!/bin/sh\nprintf 'cut short' > \"$2\"\n");
    stdfs::permissions(converter, stdfs::perms::owner_all);
    stdfs::create_directories(cli.work);
    cli.WriteMap(cli.work + "/maps", "Hill", 25, 20);
    testing::WriteBytes(cli.work + "/maps/Hill.ovm", hostile::Ovm(50, 40));
    Battle(cli.work + "/b");
    const Tree before = Picture(cli.work);

    const CliRun run = cli.RunCli({"render", cli.work + "/b", "-o", cli.work + "/b.png", "--map-dir", cli.work + "/maps"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Error in Tga loading process"), std::string::npos) << run.err;
    EXPECT_EQ(Picture(cli.work), before);
}

INSTANTIATE_TEST_SUITE_P(Hostile, CliHostile, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return CaseName(info.param.what); });

}  // namespace
}  // namespace veldra::hostile
