// Two file systems, each with a file of the same index number: they are two
// files, and a command writing over the one while reading the other must
// not refuse it as its own input. Only root may mount the file systems.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <functional>

#include "CliFixture.h"
#include "Hostile.h"

namespace veldra::hostile {
namespace {

using testing::CliFolder;
using testing::CliRun;

struct Mounted {
    std::string path;
    bool mounted = false;
    ~Mounted() {
        if (mounted) umount2(path.c_str(), MNT_DETACH);
    }
};

ino_t IndexOf(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

dev_t DeviceOf(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_dev : 0;
}

struct Case {
    std::string what;
    // The command line, given the battle, the target and the map folder.
    std::function<std::vector<std::string>(const std::string&, const std::string&, const std::string&)> args;
};

class SameIndexHostile : public ::testing::TestWithParam<Case> {};

TEST_P(SameIndexHostile, AFileOnAnotherFileSystemWithTheSameIndexIsNoInput) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may mount the file systems";
    CliFolder cli;
    Mounted first{cli.work + "/first"}, second{cli.work + "/second"};
    for (Mounted* disk : {&first, &second}) {
        stdfs::create_directories(disk->path);
        if (mount("tmpfs", disk->path.c_str(), "tmpfs", 0, "size=1m") != 0)
            GTEST_SKIP() << "this system will not mount a tmpfs here: " << std::strerror(errno);
        disk->mounted = true;
    }
    // A fresh tmpfs numbers its files from the same start: the first file
    // of each has the same index.
    const std::string battle = first.path + "/battle";
    const std::string target = second.path + "/target";
    testing::WriteBytes(battle, hostile::Battle(0, "Hill"));
    const testing::Bytes before = {'o', 'l', 'd'};
    testing::WriteBytes(target, before);
    if (IndexOf(battle) != IndexOf(target))
        GTEST_SKIP() << "the file systems gave their first files different index numbers";
    ASSERT_NE(DeviceOf(battle), DeviceOf(target));
    cli.WriteMap(cli.work + "/maps", "Hill", 25, 20);
    testing::WriteBytes(cli.work + "/maps/Hill.ovm", hostile::Ovm(50, 40));

    const CliRun run = cli.RunCli(GetParam().args(battle, target, cli.work + "/maps"));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("is the same file"), std::string::npos) << run.err;
    const testing::Bytes written = testing::ReadBytes(target);
    EXPECT_NE(written, before) << "the target was not written";
    EXPECT_NE(written, testing::ReadBytes(battle));
}

const Case kCases[] = {
    {"export",
     [](const std::string& battle, const std::string& target, const std::string&) {
         return std::vector<std::string>{"export", battle, "-o", target};
     }},
    {"render",
     [](const std::string& battle, const std::string& target, const std::string& maps) {
         return std::vector<std::string>{"render", battle, "-o", target, "--map-dir", maps};
     }},
};

INSTANTIATE_TEST_SUITE_P(Commands, SameIndexHostile, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return CaseName(info.param.what); });

}  // namespace
}  // namespace veldra::hostile
