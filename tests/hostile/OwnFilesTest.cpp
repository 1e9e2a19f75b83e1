// The program's own files under bad luck and attack: a recovery that names
// a huge file, picture-cache entries of absurd sizes or of the wrong shape,
// named pipes where its own files go, an overview replaced by a copy that
// keeps its size and time, and a save's leftover scratch files among the
// battles. Each must be refused or made again at once, never read whole,
// never wait, never be taken for a battle.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "FakeUi.h"
#include "Hostile.h"
#include "catalog/BattleFolder.h"
#include "catalog/FileIdentity.h"
#include "catalog/MapPictureStore.h"
#include "catalog/PictureCache.h"
#include "platform/HeldFile.h"
#include "session/RecoverCommand.h"
#include "session/RecoveryFile.h"

#ifdef VELDRA_CLI
#include "CliFixture.h"
#endif

namespace veldra::hostile {
namespace {

using testing::FakeUi;
using testing::TempDir;

// The process's peak resident memory so far, in MiB.
double PeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A file of size bytes that holds head and then a hole: huge, yet cheap to make.
bool SparseFile(const std::string& path, const Bytes& head, std::uint64_t size) {
    testing::WriteBytes(path, head);
    return truncate(path.c_str(), static_cast<off_t>(size)) == 0;
}

constexpr std::uint64_t kGiB = 1024ull * 1024 * 1024;

// --- A recovery file naming a huge battle ---

TEST(OwnFiles, ARecoveryOfAHugeBattleSaysWhyAndReadsNothingOfIt) {
    TempDir dir;
    const std::string battle = dir.file("Steppe Assault");
    ASSERT_TRUE(SparseFile(battle, Bytes(3600, 'a'), kGiB));
    RecoveryRecord record;
    record.battlePath = battle;
    record.fingerprint = 1;
    record.writtenAt = 1797636000;
    record.cells.assign(kCellCount, "1");

    FileError why;
    const double before = PeakMiB();
    EXPECT_FALSE(FileFingerprint(battle, &why));
    EXPECT_EQ(why.reason, FileReason::TooLarge);

    EditorSession session;
    FakeUi ui;
    ui.recoverAnswers = {RecoverAnswer::Recover};
    std::vector<std::string> loads;
    OfferRecovery(session, ui, record, "18.12.26 23:40",
                  [&](const std::optional<std::string>& path) { loads.push_back(path.value_or("<dialog>")); });
    EXPECT_LT(PeakMiB() - before, 64.0) << "the battle was read";
    // Said why, and the cells offered for another battle: the dialog.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("larger than any battle file can be (16 MiB)"), std::string::npos)
        << ui.messages[0];
    EXPECT_EQ(loads, std::vector<std::string>{"<dialog>"});
}

// --- Picture-cache entries ---

// A cache entry's header as the cache writes it (see PictureCache.cpp).
Bytes EntryHeader(std::uint32_t keySize, std::uint32_t width, std::uint32_t height, std::uint32_t channels) {
    Bytes out = {'V', 'L', 'D', 'R', 'P', 'I', 'C', '1'};
    for (std::uint32_t value : {1u, keySize, width, height, channels})
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    return out;
}

struct EntryCase {
    std::string what;
    // Makes the entry for key at path; false when the file system cannot.
    std::function<bool(const std::string& path, const std::string& key)> make;
};

const EntryCase kEntryCases[] = {
    {"a 1 GiB entry of a small picture",
     [](const std::string& path, const std::string& key) {
         return SparseFile(path, EntryHeader(static_cast<std::uint32_t>(key.size()), 4, 4, 3), kGiB);
     }},
    {"a 40 GiB entry",
     [](const std::string& path, const std::string& key) {
         return SparseFile(path, EntryHeader(static_cast<std::uint32_t>(key.size()), 4, 4, 3), 40 * kGiB);
     }},
    {"a header claiming the largest picture, the file short",
     [](const std::string& path, const std::string& key) {
         return SparseFile(path, EntryHeader(static_cast<std::uint32_t>(key.size()), 65535, 65535, 4), 1 << 20);
     }},
    {"a whole entry of another size than the caller draws",
     [](const std::string& path, const std::string& key) {
         const PictureCache cache(stdfs::path(path).parent_path().string());
         return cache.Store(key, {2, 2, 3, Bytes(12, 7)});
     }},
};

class DamagedEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(DamagedEntry, IsRemovedUnreadAndMadeAgain) {
    TempDir dir;
    const PictureCache cache(dir.dir());
    const std::string key = "map\nHill";
    const std::string entry = cache.EntryPath(key);
    if (!GetParam().make(entry, key)) GTEST_SKIP() << "no sparse files here";
    const PictureShape shape{4, 4, 3};
    const double before = PeakMiB();
    std::optional<CachedPicture> found;
    EXPECT_NO_THROW(found = cache.Find(key, &shape));
    EXPECT_LT(PeakMiB() - before, 64.0) << "the entry was read whole";
    EXPECT_FALSE(found);
    EXPECT_FALSE(stdfs::exists(entry)) << "a damaged entry stays";
    // Made again, it is found.
    ASSERT_TRUE(cache.Store(key, {4, 4, 3, Bytes(48, 9)}));
    found = cache.Find(key, &shape);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->pixels, Bytes(48, 9));
}

INSTANTIATE_TEST_SUITE_P(OwnFiles, DamagedEntry, ::testing::ValuesIn(kEntryCases),
                         [](const auto& info) { return CaseName(info.param.what); });

// --- Named pipes where the program's own files go ---

// Runs read on another thread; false when it has not ended within two
// seconds (the pipe is then opened for writing, so that it ends).
bool EndsAtOnce(const std::string& pipe, const std::function<void()>& read) {
    std::atomic<bool> done{false};
    std::thread reader([&] {
        read();
        done = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const bool ended = done;
    while (!done) {  // rescue a reader that waits for a writer
        const int fd = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    reader.join();
    return ended;
}

TEST(OwnFiles, ANamedPipeInPlaceOfAnOwnFileIsRefusedWithoutWaiting) {
    TempDir dir;
    const std::string pipe = dir.file("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    RecoveryRecord record;
    EXPECT_TRUE(EndsAtOnce(pipe, [&] { EXPECT_EQ(ReadRecoveryFile(pipe, record), RecoveryFileState::Damaged); }));
    EXPECT_TRUE(EndsAtOnce(pipe, [&] { EXPECT_FALSE(FileFingerprint(pipe)); }));
    // A hold: neither taken nor counted as held.
    EXPECT_TRUE(EndsAtOnce(pipe, [&] {
        HeldFile hold;
        EXPECT_FALSE(hold.Hold(pipe));
        EXPECT_FALSE(IsHeld(pipe));
    }));
    const PictureCache cache(dir.dir());
    const std::string key = "map\nHill";
    ASSERT_EQ(mkfifo(cache.EntryPath(key).c_str(), 0600), 0);
    EXPECT_TRUE(EndsAtOnce(cache.EntryPath(key), [&] { EXPECT_FALSE(cache.Find(key)); }));
    struct stat st;
    ASSERT_EQ(lstat(pipe.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the pipe was replaced";
}

TEST(OwnFiles, ARecoveryIsNeverWrittenThroughALinkOrOverAPipe) {
    TempDir dir;
    RecoveryRecord record;
    record.battlePath = dir.file("battle");
    record.writtenAt = 1797636000;
    record.cells.assign(kCellCount, "1");
    const std::string elsewhere = dir.file("elsewhere");
    testing::WriteText(elsewhere, "someone's file");
    const std::string link = dir.file("Recovery-1.txt");
    ASSERT_EQ(symlink(elsewhere.c_str(), link.c_str()), 0);
    EXPECT_FALSE(WriteRecoveryFile(link, record));
    EXPECT_TRUE(stdfs::is_symlink(link));
    EXPECT_EQ(testing::ReadBytes(elsewhere),
              Bytes({'s', 'o', 'm', 'e', 'o', 'n', 'e', '\'', 's', ' ', 'f', 'i', 'l', 'e'}));
    const std::string pipe = dir.file("Recovery-2.txt");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(WriteRecoveryFile(pipe, record));
    EXPECT_TRUE(stdfs::is_fifo(pipe));
    // A regular file of our own is replaced as ever.
    EXPECT_TRUE(WriteRecoveryFile(dir.file("Recovery-3.txt"), record));
}

// --- An overview replaced by a copy of the same size and time ---

struct ReplacedCase {
    std::string what;
    // Replaces the file at path by other bytes of its size, its modification time kept.
    std::function<void(const std::string& path, const std::string& scratch)> replace;
};

void SetModified(const std::string& path, const struct stat& as) {
    const timespec times[2] = {as.st_atim, as.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

const ReplacedCase kReplacedCases[] = {
    {"a copy kept with its time (cp -p) renamed over it",
     [](const std::string& path, const std::string& scratch) {
         struct stat st;
         ASSERT_EQ(stat(path.c_str(), &st), 0);
         testing::WriteBytes(scratch, Ovm(4, 4, 32));
         SetModified(scratch, st);
         ASSERT_EQ(rename(scratch.c_str(), path.c_str()), 0);
     }},
    {"rewritten in place, its time set back",
     [](const std::string& path, const std::string&) {
         struct stat st;
         ASSERT_EQ(stat(path.c_str(), &st), 0);
         Bytes other = Ovm(4, 4, 32);
         std::reverse(other.begin() + 16, other.end());
         testing::WriteBytes(path, other);
         SetModified(path, st);
     }},
};

class ReplacedOverview : public ::testing::TestWithParam<ReplacedCase> {};

TEST_P(ReplacedOverview, HasAnotherCacheKey) {
    TempDir dir;
    const std::string ovm = dir.file("Hill.ovm");
    testing::WriteBytes(ovm, Ovm(4, 4));
    BattleSummary summary;
    summary.map = FindMapFiles(*CheckMapName("Hill"), dir.dir());
    ASSERT_EQ(summary.map->ovm, ovm);
    summary.columns = summary.rows = 25;
    const std::string key = MapPictureStore::KeyOf(summary);
    const FileIdentity identity = IdentityOf(ovm);
    // Past the file system's step of time stamps, so that a change is seen.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    GetParam().replace(ovm, dir.file("copy"));
    ASSERT_EQ(IdentityOf(ovm).size, identity.size);
    ASSERT_EQ(IdentityOf(ovm).modified, identity.modified);
    EXPECT_NE(IdentityOf(ovm), identity);
    EXPECT_NE(MapPictureStore::KeyOf(summary), key);
}

INSTANTIATE_TEST_SUITE_P(OwnFiles, ReplacedOverview, ::testing::ValuesIn(kReplacedCases),
                         [](const auto& info) { return CaseName(info.param.what); });

// --- The safe save's scratch files among the battles ---

TEST(OwnFiles, ScratchFilesOfTheSafeSaveAreNoBattles) {
    TempDir dir;
    const std::vector<std::string> scratch = {"~veldra-save.tmp", "~veldra-save-17.tmp",
                                              "~veldra-save-0123456789abcdef.tmp"};
    // Names alike that are not the save's: battles like any other.
    const std::vector<std::string> battles = {"veldra-save-17.tmp", "~veldra-save-17.txt", "~veldra-saved.tmp",
                                              "~veldra-save-xyz.tmp"};
    for (const std::string& name : scratch) testing::WriteBytes(dir.file(name), Bytes(1200, 2));
    for (const std::string& name : battles) testing::WriteBytes(dir.file(name), Bytes(10, 2));
    std::vector<std::string> expected;
    for (const std::string& name : battles) expected.push_back(dir.file(name));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(BattleFilesIn(dir.path().string()), expected);
}

#ifdef VELDRA_CLI
// Through the real list: each picture-cache entry swapped for a 40 GiB one
// (a hole after its header) is made again, and the listing is as before.
TEST(OwnFiles, ListMakesAgainEntriesOfAbsurdSize) {
    testing::CliFolder cli;
    stdfs::create_directories(cli.work + "/battles");
    cli.WriteMap(cli.work + "/maps", "Hill", 25, 20);
    testing::WriteBytes(cli.work + "/maps/Hill.ovm", Ovm(75, 60));
    testing::WriteBytes(cli.work + "/battles/b", Battle(0, "Hill"));
    const std::vector<std::string> args = {"list", cli.work + "/battles", "--map-dir", cli.work + "/maps"};
    const testing::CliRun first = cli.RunCli(args);
    ASSERT_EQ(first.status, 0) << first.err;
    const std::string cache = cli.folder + "/Temp/Pictures";
    std::vector<std::string> entries;
    for (const auto& entry : stdfs::directory_iterator(cache)) entries.push_back(entry.path().string());
    ASSERT_FALSE(entries.empty());
    for (const std::string& entry : entries) {
        const Bytes head = Cut(testing::ReadBytes(entry), 28);
        if (!SparseFile(entry, head, 40 * kGiB)) GTEST_SKIP() << "no sparse files here";
    }
    const testing::CliRun again = cli.RunCli(args);
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, first.out);
    EXPECT_EQ(again.err.find("bad_alloc"), std::string::npos) << again.err;
    for (const std::string& entry : entries) {
        if (stdfs::exists(entry)) {
            EXPECT_LT(stdfs::file_size(entry), 1u << 20) << entry;
        }
    }
}

TEST(OwnFiles, ListShowsNoScratchFileAndAPartialOneFailsNothing) {
    testing::CliFolder cli;
    stdfs::create_directories(cli.work);
    // What an interrupted save leaves: a battle cut short.
    testing::WriteBytes(cli.work + "/~veldra-save-3fa9c2.tmp", Bytes(1200, 2));
    const testing::CliRun run = cli.RunCli({"list", cli.work, "--json"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find("veldra-save"), std::string::npos) << run.out;
}
#endif

}  // namespace
}  // namespace veldra::hostile
