// Hostile input for veldra-cli, through the real program: battle files,
// deployment files, map names, descriptors and output targets that are not
// what they should be. Each case must end with its message and status, never
// hang or crash, and change nothing on disk but the error log.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstring>

#include "CliFixture.h"
#include "Hostile.h"

namespace veldra::hostile {
namespace {

using testing::CliFolder;
using testing::CliRun;

// One run of the program. The files are made by a function, not when the table is built, so that
// they land in the folder of the test that is running.
struct Case {
    std::string what;
    // Makes the case's files in work; answers the command line and the
    // standard input.
    std::function<std::vector<std::string>(const std::string& work, std::string& stdinPath)> setUp;
    // In the table 1 stands for work that failed, 2 for a command line refused before the work
    // begins, and 0 for a run that only warns.
    int status;
    // Looked for anywhere in standard error, so a case may give just the telling part. "<w>"
    // becomes the work folder.
    std::string message;
};

const std::string kRow = ". . . . . . . . . . . . . . . . . . . . . . . . .";

// A sound file: two heading lines, then 25 rows of 25 cells. A row is 25 dots and 24 spaces, 49
// characters, or 50 bytes with its line feed; the case that ends inside a row counts on this.
std::string Deployment() {
    std::string text = "veldra-deployment 1\nmap Hill\n";
    for (int i = 0; i < 25; ++i) text += kRow + "\n";
    return text;
}

// ASSERT_EQ leaves only this helper, and needs it to return void. The case then runs on with the
// failure recorded.
void Pipe(const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }

// Hides the Battle of the enclosing namespace, hence the qualified call inside. "Hill" is the map
// that the tests write, so the default battle finds its map.
void Battle(const std::string& path, const std::string& mapName = "Hill") {
    testing::WriteBytes(path, hostile::Battle(0, mapName));
}

class CliHostile : public ::testing::TestWithParam<Case> {
protected:
    CliFolder cli;
};

// Builds the folder and its map, lets the case add its files, runs the program once and compares
// status, message and folder.
TEST_P(CliHostile, FailsWithItsMessageAndChangesNothing) {
    const Case& c = GetParam();
    const std::string work = cli.work;
    stdfs::create_directories(work);
    cli.WriteMap(work + "/maps", "Hill", 25, 20);
    std::string stdinPath;
    std::vector<std::string> args = c.setUp(work, stdinPath);
    // Added after the case's own arguments, so cases need not name the map folder, and the
    // commands that draw no map are run with it too.
    args.insert(args.end(), {"--map-dir", work + "/maps"});
    // Comes after setUp, so the pipes, links and older files of the case are part of what must
    // stay.
    const Tree before = Picture(work);

    const CliRun run = cli.RunCli(args, stdinPath);
    EXPECT_EQ(run.status, c.status) << run.err;
    std::string message = c.message;  // "<w>" stands for the case's folder
    // Each pass replaces one mark, and the loop ends when none is left. This relies on the work
    // path not containing "<w>" itself.
    for (std::size_t at; (at = message.find("<w>")) != std::string::npos;) message.replace(at, 3, work);
    EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    // Nothing is left out of this comparison: neither an output begun nor a temporary file may
    // stay behind in the work folder.
    EXPECT_EQ(Picture(work), before);
}

const Case kCases[] = {
    {"a named pipe as the battle",
     [](const std::string& w, std::string&) {
         // Opening a pipe for reading waits until someone opens it for writing, and nobody does
         // here. The program has to see what kind of file it is before it opens it the ordinary
         // way, or the test would hang.
         Pipe(w + "/pipe");
         return std::vector<std::string>{"show", w + "/pipe"};
     },
     1, "Unable to load "},
    {"a folder as the battle",
     [](const std::string& w, std::string&) {
         // The maps folder is already there, since the test makes it before calling setUp.
         return std::vector<std::string>{"export", w + "/maps"};
     },
     1, "Unable to load "},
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
         // The same kind of name that stops render only costs show the map's extent, so the status
         // is 0 and the message is a warning.
         Battle(w + "/b", "maps/Hill");
         return std::vector<std::string>{"show", w + "/b"};
     },
     0, "is not a plain file name"},
    {"a map name with a control character",
     [](const std::string& w, std::string&) {
         // The hex escape ends at the l, so the name is H, i, the byte 1, l, l. The message must
         // spell the byte out in visible characters instead of sending it to the terminal.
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
         // /dev/zero has no end and no size to ask for, so only counting the bytes while reading
         // can stop the run.
         Battle(w + "/b");
         in = "/dev/zero";
         return std::vector<std::string>{"import", w + "/b", "-"};
     },
     1, "standard input is larger than 1024 KiB"},
    {"a deployment file of 2 MiB",
     [](const std::string& w, std::string&) {
         Battle(w + "/b");
         // Opens with a complete deployment, so that the size and not the content is the reason to
         // refuse it. 2 << 20 is 2097152 bytes, twice the 1024 KiB allowed.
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
         // Opening a pipe for writing waits for a reader just as reading waits for a writer, so an
         // output path needs its kind checked as well.
         Pipe(w + "/pipe");
         return std::vector<std::string>{"export", w + "/b", "-o", w + "/pipe"};
     },
     1, "veldra-cli: export: cannot write <w>/pipe: Not a regular file\n"},
    {"a named pipe as import's output",
     [](const std::string& w, std::string&) {
         Battle(w + "/b");
         // The deployment is sound, so nothing but the output can make this import fail.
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
    {"a missing battle",
     [](const std::string& w, std::string&) {
         // Gives the message whole, which fixes its layout too: the program's name on the first
         // line only, the further lines indented by two spaces.
         return std::vector<std::string>{"show", w + "/missing"};
     },
     1, "veldra-cli: Unable to load <w>/missing\n  File may be locked by another application\n  Not found\n"},
    {"a battle file larger than any can be",
     [](const std::string& w, std::string&) {
         Battle(w + "/big");
         // 16 MiB is 16777216 bytes and this file has one more. It grows from a sound battle, so
         // its beginning alone would give no reason to refuse it.
         stdfs::resize_file(w + "/big", (16 << 20) + 1);
         return std::vector<std::string>{"export", w + "/big", "-o", w + "/big.txt"};
     },
     1, "veldra-cli: Unable to load <w>/big\n  The file is larger than any battle file can be (16 MiB)\n"},
    {"a battle to copy from larger than any can be",
     [](const std::string& w, std::string&) {
         Battle(w + "/b");
         Battle(w + "/big");
         stdfs::resize_file(w + "/big", (16 << 20) + 1);
         return std::vector<std::string>{"copy", w + "/big", w + "/b"};
     },
     1, "The file is larger than any battle file can be (16 MiB)"},
    // The output is one of the command's inputs, under another name: refused
    // before anything is read or written.
    {"export's output that is its battle by another spelling",
     [](const std::string& w, std::string&) {
         // The two paths differ as text but lead to one file, so comparing strings would let the
         // export overwrite its own battle.
         Battle(w + "/b");
         return std::vector<std::string>{"export", w + "/b", "-o", w + "/./b"};
     },
     2, "veldra-cli: export: the output <w>/./b is the same file as the battle <w>/b; nothing was written\n"},
    {"export's output that is a hard link to its battle",
     [](const std::string& w, std::string&) {
         Battle(w + "/b");
         // A hard link has a path of its own that no tidying of names turns into the other; only
         // asking the system whether both are one file finds it.
         stdfs::create_hard_link(w + "/b", w + "/hard");
         return std::vector<std::string>{"export", w + "/b", "-o", w + "/hard"};
     },
     2, "veldra-cli: export: the output <w>/hard is the same file as the battle <w>/b; nothing was written\n"},
    {"render's picture that is a symbolic link to a battle",
     [](const std::string& w, std::string&) {
         Battle(w + "/b");
         // The link ends in .png and looks like a fitting picture name, yet writing through it
         // would replace the battle.
         stdfs::create_symlink(w + "/b", w + "/b.png");
         return std::vector<std::string>{"render", w + "/b", "-o", w + "/b.png"};
     },
     2, "veldra-cli: render: the output <w>/b.png is the same file as the battle <w>/b; nothing was written\n"},
    {"import's output that is its deployment file",
     [](const std::string& w, std::string&) {
         Battle(w + "/b");
         testing::WriteText(w + "/d.txt", Deployment());
         stdfs::create_hard_link(w + "/d.txt", w + "/d-link");
         return std::vector<std::string>{"import", w + "/b", w + "/d.txt", "-o", w + "/d-link"};
     },
     2,
     "veldra-cli: import: the output <w>/d-link is the same file as the deployment file <w>/d.txt; nothing "
     "was written\n"},
    {"copy's output that is the battle copied from",
     [](const std::string& w, std::string&) {
         Battle(w + "/a");
         Battle(w + "/b");
         // The output is tied to the first battle, the one copied from, and not to the second;
         // both inputs have to be compared with it.
         stdfs::create_symlink(w + "/a", w + "/a-link");
         return std::vector<std::string>{"copy", w + "/a", w + "/b", "-o", w + "/a-link"};
     },
     2, "veldra-cli: copy: the output <w>/a-link is the same file as the battle <w>/a; nothing was written\n"},
    {"a file where several battles need a folder",
     [](const std::string& w, std::string&) {
         Battle(w + "/a");
         Battle(w + "/b");
         // One picture per battle needs a folder to go into. The file's content is part of the
         // picture, so overwriting it would show.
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
    // Removed first so that the script becomes a new file; were the converter a link, writing to
    // it would change the file it points to.
    stdfs::remove(converter);
    // Writes nine bytes, far from a whole picture, to its second argument. The script's status is
    // that of printf, so it reports success.
    testing::WriteText(converter, "#!/bin/sh\nprintf 'cut short' > \"$2\"\n");
    // A file written as text has no execute permission, and without it the script could not be
    // started at all.
    stdfs::permissions(converter, stdfs::perms::owner_all);
    stdfs::create_directories(cli.work);
    cli.WriteMap(cli.work + "/maps", "Hill", 25, 20);
    testing::WriteBytes(cli.work + "/maps/Hill.ovm", hostile::Ovm(50, 40));
    Battle(cli.work + "/b");
    const Tree before = Picture(cli.work);

    const CliRun run =
        cli.RunCli({"render", cli.work + "/b", "-o", cli.work + "/b.png", "--map-dir", cli.work + "/maps"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Error in Tga loading process"), std::string::npos) << run.err;
    EXPECT_EQ(Picture(cli.work), before);
}

// Runs veldra-cli show on battle; its standard error, exit status and peak
// memory (KiB).
struct Shown {
    // The status stays -1 when the program did not end by itself, for example when a signal killed
    // it, so a crash cannot pass for an exit status.
    std::string err;
    int status = -1;
    long peakKiB = 0;
};
// Starts the program by hand because wait4 reports the memory of this one child, whereas the
// figures for all children would mix in earlier runs.
Shown ShowWithPeak(const CliFolder& cli, const std::string& battle) {
    // An array and not a pointer to a literal, since mkstemp writes the name it chose over the
    // X's.
    char errName[] = "/tmp/veldra-cli-err-XXXXXX";
    const int err = mkstemp(errName);
    // The name goes at once while the open descriptor keeps the file alive, so nothing stays in
    // /tmp however the test ends. A file, unlike a pipe, also cannot fill up and block the child
    // while the parent waits.
    unlink(errName);
    const std::string program = cli.folder + "/veldra-cli";
    const pid_t child = fork();
    if (child == 0) {
        dup2(err, 2);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        // Set after the fork, so the variables reach the program but not the test process and its
        // later cases.
        for (const auto& [name, value] : cli.env) setenv(name.c_str(), value.c_str(), 1);
        execl(program.c_str(), program.c_str(), "show", battle.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl failed. _exit leaves out the exit handlers and the buffered
        // output copied from the parent, which would otherwise be written twice.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    Shown shown;
    if (wait4(child, &status, 0, &usage) == child && WIFEXITED(status)) shown.status = WEXITSTATUS(status);
    shown.peakKiB = usage.ru_maxrss;
    // Parent and child share one file position, which stands at the end of what the child wrote;
    // without going back, the read would find nothing.
    lseek(err, 0, SEEK_SET);
    char buffer[4096];
    for (ssize_t got; (got = read(err, buffer, sizeof buffer)) > 0;)
        shown.err.append(buffer, static_cast<std::size_t>(got));
    close(err);
    return shown;
}

// A battle file of 1 GiB (sparse, so that it takes no room) is refused from
// its size alone: the program never holds it, and needs no more memory than
// for a battle of the usual size.
TEST(CliHostileSize, AHugeBattleFileIsRefusedWithoutBeingRead) {
    CliFolder cli;
    stdfs::create_directories(cli.work);
    const std::string usual = cli.work + "/usual";
    const std::string huge = cli.work + "/huge";
    Battle(usual);
    Battle(huge);
    // Growing the file adds a hole of zeros behind a sound battle. 1 << 30 bytes is 1 GiB, far
    // more than the memory allowed below.
    stdfs::resize_file(huge, std::uintmax_t{1} << 30);
    // The usual battle gives the measure, so the limit moves with what the program itself needs
    // instead of being a fixed figure.
    const Shown normal = ShowWithPeak(cli, usual);
    const Shown refused = ShowWithPeak(cli, huge);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "veldra-cli: Unable to load " + huge +
                               "\n  The file is larger than any battle file can be (16 MiB)\n");
    // Both peaks are in KiB, so 16 * 1024 allows 16 MiB of difference between runs; holding the
    // file would add 1048576 KiB.
    EXPECT_LT(refused.peakKiB, normal.peakKiB + 16 * 1024) << "KiB at the peak, against " << normal.peakKiB;
}

// A disk that is full: a small file system of its own (only root may make
// one), filled up, as the target of every command that writes. Each fails
// with its file and the reason, and the disk holds what it held.
TEST(CliHostileDisk, AFullDiskFailsEachWriteWithItsFileAndReason) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may mount the small file system a full disk needs";
    CliFolder cli;
    const std::string disk = cli.work + "/disk";
    stdfs::create_directories(disk);
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "this system will not mount a tmpfs here: " << std::strerror(errno);
    // Unmounts on every way out, failed assertions included. Declared after cli, it is destroyed
    // first, so the disk is detached before cli's own destructor runs. MNT_DETACH works even while
    // something still has the disk open.
    struct Unmount {
        std::string path;
        ~Unmount() { umount2(path.c_str(), MNT_DETACH); }
    } unmount{disk};
    cli.WriteMap(cli.work + "/maps", "Hill", 25, 20);
    testing::WriteBytes(cli.work + "/maps/Hill.ovm", hostile::Ovm(50, 40));
    Battle(cli.work + "/b");
    testing::WriteText(cli.work + "/d.txt", Deployment());
    // Filled to the last block, with the targets that are to be replaced already there.
    testing::WriteText(disk + "/old.btl", "the battle saved before");
    {
        std::FILE* fill = std::fopen((disk + "/filler").c_str(), "wb");
        ASSERT_NE(fill, nullptr);
        const std::vector<char> block(4096, 'x');
        // fwrite may only put the block into its buffer; the flush sends it to the disk, so the
        // loop ends when the disk really takes no more, after 16 blocks of 4096 bytes at most on
        // 64 KiB.
        while (std::fwrite(block.data(), 1, block.size(), fill) == block.size() && std::fflush(fill) == 0) {
        }
        std::fclose(fill);
    }
    // Includes the filler and the old battle, so a write that makes room by giving up either of
    // them is caught.
    const Tree before = Picture(disk);
    // import goes to a file that exists, the other three to new names, so both replacing and
    // creating are tried on the full disk.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"import", cli.work + "/b", cli.work + "/d.txt", "-o", disk + "/old.btl"},
         "veldra-cli: import: cannot write " + disk + "/old.btl: No space left on the device\n"},
        {{"copy", cli.work + "/b", cli.work + "/b", "-o", disk + "/new.btl"},
         "veldra-cli: copy: cannot write " + disk + "/new.btl: No space left on the device\n"},
        {{"export", cli.work + "/b", "-o", disk + "/b.txt"},
         "veldra-cli: export: cannot write " + disk + "/b.txt: No space left on the device\n"},
        {{"render", cli.work + "/b", "-o", disk + "/b.png", "--map-dir", cli.work + "/maps"},
         "veldra-cli: render: cannot write " + disk + "/b.png: No space left on the device\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0]);
        const CliRun run = cli.RunCli(c.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // Compared after every command, so a leftover is blamed on the one that made it, and the
        // next is known to start from the same full disk.
        EXPECT_EQ(Picture(disk), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Hostile, CliHostile, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return CaseName(info.param.what); });

}  // namespace
}  // namespace veldra::hostile
