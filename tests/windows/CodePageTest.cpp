// Load and Save with folders and names in the ANSI code page: a Russian
// player's game in "Игры", a save as "Курск", a battle named "Battle €".
// The program runs once per code page (the run sets the Wine locale and
// names the code page it expects in VELDRA_EXPECTED_ACP). Test fixtures are
// made and inspected through the wide calls, so that only the core sees the
// ANSI texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "FakeUi.h"
#include "PictureFiles.h"
#include "WindowsTestSupport.h"
#include "deploy/BattleFile.h"
#include "deploy/MapDescriptor.h"
#include "mappicture/MapConv_.h"
#include "mappicture/MapFiles.h"
#include "platform/FileSystem.h"

namespace veldra {
namespace {

// The names a player of each code page uses.
struct CodePageNames {
    UINT codePage;
    std::wstring installFolder, battleName, saveFolder, saveName;
};

// Each name has a character outside ASCII, so taking its bytes for another encoding would not lead
// to the same file.
const CodePageNames kNames[] = {
    {1251, L"\u0418\u0433\u0440\u044b",                      // Игры
     L"\u0411\u043e\u0439 \u0443 \u0440\u0435\u043a\u0438",  // Бой у реки
     L"\u0411\u043e\u0439",                                  // Бой
     L"\u041a\u0443\u0440\u0441\u043a"},                     // Курск
    {1252, L"Spiele \u00e4", L"Battle \u20ac", L"Schlacht \u00e9", L"Battle \u20ac 2"},
};

// Gives the text that the core gets for a name. Best-fit replacement is turned off so that a
// character the code page lacks sets lost instead of quietly turning into a similar one.
std::string Ansi(const std::wstring& wide) {
    BOOL lost = FALSE;
    const int size =
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.c_str(), -1, nullptr, 0, nullptr, &lost);
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.c_str(), -1, &text[0], size, nullptr, &lost);
    // A length of -1 makes the calls count and write the terminating null as well; it is dropped
    // here.
    text.resize(text.empty() ? 0 : text.size() - 1);
    EXPECT_FALSE(lost) << "the code page cannot spell a test name";
    return text;
}

// An assertion here ends only this helper, not the function that called it, though the test is
// marked as failed.
void WriteWide(const std::wstring& path, const std::vector<std::uint8_t>& bytes) {
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    ASSERT_EQ(written, bytes.size());
}

// A file that cannot be opened reads as empty, so a comparison with expected bytes also fails when
// the name on disk is not the one asked for.
std::vector<std::uint8_t> ReadWide(const std::wstring& path) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::vector<std::uint8_t> bytes(GetFileSize(file, nullptr));
    DWORD read = 0;
    ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    CloseHandle(file);
    bytes.resize(read);
    return bytes;
}

// The names in a folder, as the file system holds them.
std::set<std::wstring> Listing(const std::wstring& folder) {
    std::set<std::wstring> names;
    WIN32_FIND_DATAW entry;
    const HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &entry);
    // A missing folder lists as empty.
    if (find == INVALID_HANDLE_VALUE) return names;
    do {
        const std::wstring name = entry.cFileName;
        // RemoveTree recurses into what is listed: with these two it would go round in the same
        // folder and climb into the parent.
        if (name != L"." && name != L"..") names.insert(name);
    } while (FindNextFileW(find, &entry));
    FindClose(find);
    return names;
}

void RemoveTree(const std::wstring& path) {
    // The listing is complete and its find handle closed before anything is deleted; children go
    // first because RemoveDirectoryW takes only an empty folder.
    for (const std::wstring& name : Listing(path)) {
        const std::wstring child = path + L"\\" + name;
        if (GetFileAttributesW(child.c_str()) & FILE_ATTRIBUTE_DIRECTORY)
            RemoveTree(child);
        else
            DeleteFileW(child.c_str());
    }
    RemoveDirectoryW(path.c_str());
}

// A battle file on map Kursk with every cell of side 1.
std::vector<std::uint8_t> Battle() {
    // The map name sits at byte 678 and the 625 cells, 25 by 25, at bytes 2680 to 3304; the rest
    // stays zero, which also ends the name.
    std::vector<std::uint8_t> bytes(3600, 0);
    const std::string map = "Kursk";
    std::copy(map.begin(), map.end(), bytes.begin() + 678);
    std::fill(bytes.begin() + 2680, bytes.begin() + 2680 + 625, 1);
    return bytes;
}

class CodePageTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* expected = std::getenv("VELDRA_EXPECTED_ACP");
        ASSERT_NE(expected, nullptr) << "the run names the code page it set";
        ASSERT_EQ(GetACP(), static_cast<UINT>(std::atoi(expected))) << "the run's locale took no effect";
        // A code page without an entry leaves names null, and the assertion below stops the set-up
        // before names is used.
        for (const CodePageNames& n : kNames)
            if (n.codePage == GetACP()) names = &n;
        ASSERT_NE(names, nullptr);

        wchar_t temp[MAX_PATH + 1] = {};
        GetTempPathW(MAX_PATH, temp);
        root = std::wstring(temp) + L"veldra-codepage-" + std::to_wstring(GetCurrentProcessId());
        // CreateDirectoryW fails on a folder that exists, so whatever an earlier process with the
        // same id left behind must go first.
        RemoveTree(root);
        install = root + L"\\" + names->installFolder + L"\\Kv3";
        program = install + L"\\Veldra";
        // Parents stand before their children: CreateDirectoryW makes one level at a time.
        for (const std::wstring& dir :
             {root, root + L"\\" + names->installFolder, install, install + L"\\Maps", install + L"\\Battles",
              program, program + L"\\Exe", program + L"\\Temp", root + L"\\" + names->saveFolder})
            ASSERT_TRUE(CreateDirectoryW(dir.c_str(), nullptr));
        ASSERT_TRUE(CopyFileW((Wide(testing::TestProgramDirectory()) + L"\\Kv2Tga.exe").c_str(),
                              (program + L"\\Exe\\Kv2Tga.exe").c_str(), FALSE));
        // The load test expects 25 columns and 20 rows from the 75 and 60 here.
        WriteWide(install + L"\\Maps\\Kursk.txt",
                  {'K', '\r', '\n', 'x', '\r', '\n', '7', '5', '\r', '\n', '6', '0', '\r', '\n'});
        WriteWide(install + L"\\Maps\\Kursk.ovm", testing::OvmFile(4, 3, std::vector<std::uint16_t>(12, 0x7C00)));
        battle = install + L"\\Battles\\" + names->battleName;
        WriteWide(battle, Battle());
        fs::OverrideProgramDirectory(Ansi(program));
    }
    void TearDown() override {
        fs::OverrideProgramDirectory("");
        // The process leaves the tree before it is removed: Windows does not remove a folder that
        // is a process's current directory, and a conversion ends in the program folder.
        fs::SetCurrentDir(startDir);
        RemoveTree(root);
    }

    static std::wstring Wide(const std::string& ansi) {
        const int size = MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, nullptr, 0);
        std::wstring text(static_cast<std::size_t>(size), L'\0');
        MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, &text[0], size);
        text.resize(text.empty() ? 0 : text.size() - 1);
        return text;
    }

    const CodePageNames* names = nullptr;
    std::wstring root, install, program, battle;
    // Taken when the fixture is built, before SetUp and before a conversion can change it.
    std::string startDir = fs::CurrentDir();
    testing::FakeUi ui;
};

TEST_F(CodePageTest, LoadReadsBattleDescriptorAndOverviewFromTheInstallFolder) {
    // Starts with another name, so that a load that left it alone would show.
    std::string mapName = "previous";
    DeployCells cells;
    ASSERT_TRUE(LoadDeployment(ui, Ansi(battle), mapName, cells));
    EXPECT_EQ(mapName, "Kursk");
    ASSERT_EQ(cells.size(), 625u);
    // The last cell, byte 2680 + 624 = 3304 of the file.
    EXPECT_EQ(cells[624], "1");

    const std::string maps = Ansi(install + L"\\Maps\\");
    EXPECT_TRUE(fs::DirectoryExists(maps));
    EXPECT_EQ(fs::KindOf(maps + "Kursk.txt"), fs::FileKind::Regular);
    int columns = 0, rows = 0;
    ASSERT_TRUE(GetDepSize(ui, maps + "Kursk.txt", columns, rows));
    EXPECT_EQ(columns, 25);
    EXPECT_EQ(rows, 20);

    testing::FakeProgress progress;
    MapPicture picture;
    // 45 by 23 is 2 cells by 1 at 22 pixels each, plus 1 pixel.
    ASSERT_TRUE(ConvertOverview(ui, progress, picture, FindMapFiles(*CheckMapName("Kursk"), maps), 45, 23));
    EXPECT_EQ(picture.width, 45);
    EXPECT_EQ(ui.messages, std::vector<std::string>{});
    EXPECT_EQ(Listing(program + L"\\Temp"), std::set<std::wstring>{}) << "the run's files are gone";
}

TEST_F(CodePageTest, SaveWritesExactlyTheChosenNameAndLeavesNoTemporaryFile) {
    const std::wstring folder = root + L"\\" + names->saveFolder;
    const DeployCells cells(625, "0");
    std::vector<std::uint8_t> expected = Battle();
    // Only the cells may differ from the battle file. Its own cells are still 1 during the first
    // two saves, so zeros there must come from the cells passed in.
    std::fill(expected.begin() + 2680, expected.begin() + 2680 + 625, 0);

    // A new file, then the same name replaced, then the battle saved over itself.
    for (const std::wstring& target :
         {folder + L"\\" + names->saveName, folder + L"\\" + names->saveName, battle}) {
        SCOPED_TRACE(Ansi(target));
        ASSERT_TRUE(SaveDeployment(ui, Ansi(target), Ansi(battle), cells));
        EXPECT_EQ(ReadWide(target), expected);
    }
    // Two saves under one name leave one file.
    EXPECT_EQ(Listing(folder), std::set<std::wstring>{names->saveName});
    EXPECT_EQ(Listing(install + L"\\Battles"), std::set<std::wstring>{names->battleName});
    EXPECT_EQ(ui.messages, std::vector<std::string>{});

    EXPECT_TRUE(fs::RemoveFile(Ansi(folder + L"\\" + names->saveName)));
    EXPECT_EQ(Listing(folder), std::set<std::wstring>{});
}

}  // namespace
}  // namespace veldra
