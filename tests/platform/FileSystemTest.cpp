/*
 * Runs the fs helpers against real files and folders, most tests inside a TempDir of their own,
 * and compares both the answers and what is left on disk. Expected paths are built from the
 * platform's separator, so the shared tests hold on Windows and elsewhere; the name matching
 * without regard to case is tested only outside Windows. Two tests change state of the whole
 * process, the program directory and the current directory, and must put it back before they end.
 */
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "platform/DiscardFile.h"
#include "platform/FileSystem.h"

namespace veldra {
namespace {

using testing::TempDir;
using testing::WriteBytes;

const std::string S = fs::kSepStr;

TEST(FileSystem, ExistenceTestsTellFilesFromDirectories) {
    TempDir dir;
    const std::string file = dir.file("Kursk2.bgm");
    WriteBytes(file, {1});
    const std::string folder = dir.path().string();

    EXPECT_TRUE(fs::FileExists(file));
    EXPECT_FALSE(fs::DirectoryExists(file));
    EXPECT_TRUE(fs::DirectoryExists(folder));
    // A trailing separator does not stop a folder from being found.
    EXPECT_TRUE(fs::DirectoryExists(folder + S));
    EXPECT_FALSE(fs::FileExists(folder));
    // The empty path counts as missing for both questions.
    for (const std::string& missing : {dir.file("Missing"), std::string()}) {
        EXPECT_FALSE(fs::FileExists(missing)) << missing;
        EXPECT_FALSE(fs::DirectoryExists(missing)) << missing;
    }
}

TEST(FileSystem, RemoveFileDeletesFilesOnly) {
    TempDir dir;
    const std::string file = dir.file("a.tga");
    WriteBytes(file, {1});
    EXPECT_TRUE(fs::RemoveFile(file));
    EXPECT_FALSE(fs::FileExists(file));
    // Removing a name that is already gone reports false.
    EXPECT_FALSE(fs::RemoveFile(file));
    std::filesystem::create_directory(dir.path() / "sub");
    EXPECT_FALSE(fs::RemoveFile(dir.file("sub")));
    EXPECT_TRUE(fs::DirectoryExists(dir.file("sub")));
}

// A discarded file's name is free at once and the file goes later, beside
// it: a file made under the name meanwhile (the next run's output) stays.
TEST(FileSystem, DiscardedFileFreesItsNameAtOnceAndGoesLater) {
    TempDir dir;
    const std::string path = dir.file("Steppe.tga");
    // 5 << 20 is 5,242,880 bytes, big enough for the deletion to be allowed to outlast the call.
    WriteBytes(path, std::vector<std::uint8_t>(5 << 20, 'o'));  // a large picture's TGA
    EXPECT_TRUE(fs::DiscardFile(path));
    EXPECT_FALSE(fs::FileExists(path));
    // The name is taken again while the old bytes may still be on their way out; a deletion that
    // went by the original name would destroy this new file.
    WriteBytes(path, {'n', 'e', 'w'});
    // Lists the folder afresh on each call, so the wait below sees the discarded file vanish.
    const auto entries = [&dir] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            names.push_back(entry.path().filename().string());
        return names;
    };
    // Waits at most 500 times 10 ms, about five seconds, and stops as soon as one entry is left.
    // On a timeout the next check fails and shows the names.
    for (int i = 0; i < 500 && entries().size() > 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(entries(), std::vector<std::string>{"Steppe.tga"});
    // The name alone would not tell the new file from the old one, so the bytes are compared too.
    EXPECT_EQ(testing::ReadBytes(path), (std::vector<std::uint8_t>{'n', 'e', 'w'}));
    EXPECT_TRUE(fs::DiscardFile(path));  // a small one goes at once
    EXPECT_TRUE(entries().empty());
    EXPECT_FALSE(fs::DiscardFile(dir.file("none")));
    EXPECT_FALSE(fs::DiscardFile(dir.path().string()));  // a folder is no file
    EXPECT_TRUE(fs::DirectoryExists(dir.path().string()));
}

// The directory part keeps its separators and the name has none, so joining the two gives back the
// path in each case: "a//b" splits into "a//" and "b", and a path ending in a separator has an
// empty name.
TEST(FileSystem, DirectoryAndFileNameParts) {
    struct Case {
        std::string path, directory, name;
    };
    const Case cases[] = {
        {S + "games" + S + "Battles" + S + "b.btl", S + "games" + S + "Battles" + S, "b.btl"},
        {"b.btl", "", "b.btl"},
        {"Maps" + S, "Maps" + S, ""},
        {S, S, ""},
        {"", "", ""},
        {"a" + S + S + "b", "a" + S + S, "b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fs::DirectoryOf(c.path), c.directory) << c.path;
        EXPECT_EQ(fs::FileNameOf(c.path), c.name) << c.path;
    }
}

TEST(FileSystem, ProgramDirectoryHasNoTrailingSeparator) {
    const std::string dir = fs::ProgramDirectory();
    ASSERT_FALSE(dir.empty());
    EXPECT_NE(dir.back(), fs::kSep);
    EXPECT_TRUE(fs::DirectoryExists(dir));
#ifndef _WIN32
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // One separator between directory and file name must rebuild the running executable's path
    // exactly.
    EXPECT_EQ(dir + S + fs::FileNameOf(self), self);
#endif

    // The override is given with a trailing separator and read back without it.
    fs::OverrideProgramDirectory(S + "opt" + S + "veldra" + S);
    EXPECT_EQ(fs::ProgramDirectory(), S + "opt" + S + "veldra");
    // An empty override brings the real directory back; without this, later tests in the same
    // process would see the made-up one.
    fs::OverrideProgramDirectory("");
    EXPECT_EQ(fs::ProgramDirectory(), dir);
}

TEST(FileSystem, CurrentDirectoryCanBeSetAndRead) {
    TempDir dir;
    // Kept because the current directory belongs to the whole process and has to be restored at
    // the end.
    const std::string before = fs::CurrentDir();
    ASSERT_TRUE(fs::SetCurrentDir(dir.path().string()));
    // The temporary folder may be reached through a symbolic link while the system reports the
    // resolved path, so the expected side is made canonical first.
    EXPECT_EQ(std::filesystem::path(fs::CurrentDir()), std::filesystem::canonical(dir.path()));
    EXPECT_FALSE(fs::SetCurrentDir(dir.file("Missing")));
    ASSERT_TRUE(fs::SetCurrentDir(before));
}

TEST(FileSystem, ReadWholeFileGivesEveryByteOrTheSystemsReason) {
    TempDir dir;
    // A zero, a line feed and a carriage return are among the bytes: reading as text or stopping
    // at the zero would change the result.
    const std::vector<std::uint8_t> bytes = {0, 205, 10, 13, 255};
    WriteBytes(dir.file("f"), bytes);
    // The old content must be replaced, not appended to.
    std::vector<std::uint8_t> data = {9};
    ASSERT_TRUE(fs::ReadWholeFile(dir.file("f"), data));
    EXPECT_EQ(data, bytes);

    WriteBytes(dir.file("empty"), {});
    // The buffer still holds five bytes from the read above, so an empty result shows that it was
    // cleared.
    ASSERT_TRUE(fs::ReadWholeFile(dir.file("empty"), data));
    EXPECT_TRUE(data.empty());

    FileError error;
    data = {9};
    EXPECT_FALSE(fs::ReadWholeFile(dir.file("Missing"), data, &error));
    EXPECT_EQ(error.reason, FileReason::NotFound);
    // A failed read leaves the caller's buffer as it was.
    EXPECT_EQ(data, std::vector<std::uint8_t>{9});
    EXPECT_FALSE(fs::ReadWholeFile(dir.path().string(), data, &error));
    EXPECT_EQ(error.reason, FileReason::IsFolder);

    // A bound: a larger file is refused before it is read, one at the bound is read.
    EXPECT_FALSE(fs::ReadWholeFile(dir.file("f"), data, &error, bytes.size() - 1));
    // The bound was 4 for a file of 5 bytes; the refusal again leaves the 9 in the buffer.
    EXPECT_EQ(error.reason, FileReason::TooLarge);
    EXPECT_EQ(data, std::vector<std::uint8_t>{9});
    ASSERT_TRUE(fs::ReadWholeFile(dir.file("f"), data, &error, bytes.size()));
    EXPECT_EQ(data, bytes);
}

// A file's identity is the file's, whatever path names it: a hard link, a
// path through "." and (where links are made) a symbolic link lead to it;
// a copy with the same bytes does not.
TEST(FileSystem, SameFileComparesIdentitiesNotNames) {
    TempDir dir;
    WriteBytes(dir.file("battle"), {1, 2, 3});
    WriteBytes(dir.file("copy"), {1, 2, 3});
    std::filesystem::create_hard_link(dir.file("battle"), dir.file("hard"));
    const std::string dotted = dir.path().string() + fs::kSep + "." + fs::kSep + "battle";
    EXPECT_TRUE(fs::SameFile(dir.file("battle"), dir.file("hard")));
    EXPECT_TRUE(fs::SameFile(dir.file("battle"), dotted));
    EXPECT_FALSE(fs::SameFile(dir.file("battle"), dir.file("copy")));
    EXPECT_FALSE(fs::SameFile(dir.file("battle"), dir.file("missing")));
    // A missing file has no identity, so it is not even the same as itself.
    EXPECT_FALSE(fs::SameFile(dir.file("missing"), dir.file("missing")));
#ifndef _WIN32
    std::filesystem::create_symlink(dir.file("battle"), dir.file("link"));
    EXPECT_TRUE(fs::SameFile(dir.file("link"), dir.file("battle")));
#endif
}

#ifndef _WIN32
// A mixed-case game tree as Wine leaves it: the battle names "kursk2", the
// disk holds "KURSK2.BGM" under "Maps".
class CaseInsensitive : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(root.path() / "Game" / "Maps");
        // The two names differ in case as well as extension, so a lookup has to return the
        // spelling on disk rather than apply one fixed case.
        WriteBytes((root.path() / "Game" / "Maps" / "KURSK2.BGM").string(), {1});
        WriteBytes((root.path() / "Game" / "Maps" / "Kursk2.txt").string(), {1});
    }
    std::string Under(const std::string& rest) const { return root.path().string() + "/" + rest; }

    TempDir root;
};

TEST_F(CaseInsensitive, FindsEachComponentWhateverItsCase) {
    EXPECT_EQ(fs::ResolveCaseInsensitive(Under("game/maps/kursk2.bgm")), Under("Game/Maps/KURSK2.BGM"));
    EXPECT_EQ(fs::ResolveCaseInsensitive(Under("GAME/Maps/KURSK2.TXT")), Under("Game/Maps/Kursk2.txt"));
    // The trailing slash survives the lookup.
    EXPECT_EQ(fs::ResolveCaseInsensitive(Under("game/maps/")), Under("Game/Maps/"));
    // An exact path is returned as it is.
    EXPECT_EQ(fs::ResolveCaseInsensitive(Under("Game/Maps/KURSK2.BGM")), Under("Game/Maps/KURSK2.BGM"));
}

// Both files match "Kursk2.Bgm" without either being exact. Capital K (75) sorts before small k
// (107), so "KURSK2.BGM" is taken, whatever order the folder lists them in.
TEST_F(CaseInsensitive, FirstMatchInNameOrderWins) {
    WriteBytes(Under("Game/Maps/kursk2.bgm"), {2});
    EXPECT_EQ(fs::ResolveCaseInsensitive(Under("Game/Maps/Kursk2.Bgm")), Under("Game/Maps/KURSK2.BGM"));
}

TEST_F(CaseInsensitive, UnmatchedComponentsStayAsGivenAfterTheMatchedOnes) {
    const std::string resolved = fs::ResolveCaseInsensitive(Under("game/maps/Orel.bgm"));
    EXPECT_EQ(resolved, Under("Game/Maps/Orel.bgm"));
    EXPECT_FALSE(fs::FileExists(resolved));
    // Matching ends at the first component that is not found: "game" is corrected, while "Nowhere"
    // and what follows keep the caller's spelling.
    EXPECT_EQ(fs::ResolveCaseInsensitive(Under("game/Nowhere/kursk2.bgm")), Under("Game/Nowhere/kursk2.bgm"));
}
#endif

}  // namespace
}  // namespace veldra
