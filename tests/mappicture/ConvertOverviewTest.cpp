// The conversion run end to end, in a program directory made by the test
// (with a space in its name): with the real kv2tga, and with shell-script
// stand-ins for converters that fail in the ways a real one can.
#ifndef _WIN32

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "FakeUi.h"
#include "PictureFiles.h"
#include "ProgramFolder.h"
#include "ScopedEnv.h"
#include "TempDir.h"
#include "mappicture/MapConv_.h"
#include "mappicture/MapFiles.h"
#include "mappicture/MapName.h"
#include "platform/FileSystem.h"

namespace veldra {
namespace {

using namespace veldra::testing;
namespace stdfs = std::filesystem;

Bgr At(const MapPicture& p, int x, int y) {
    const std::uint8_t* q = p.Pixel(x, y);
    return {q[0], q[1], q[2]};
}

// A 3 x 2 overview: red, green, blue over white, black, grey 132.
const std::uint16_t kWords[2][3] = {{0x7C00, 0x03E0, 0x001F}, {0xFFFF, 0x8000, 0x4210}};
// What the words must become: a five-bit part v widens to v * 8 + v / 4, so the three 16s in
// 0x4210 give 128 + 4 = 132. The top bit carries no colour, as 0x8000 is black.
const Bgr kColours[2][3] = {{kRed, kGreen, kBlue}, {kWhite, kBlack, Bgr{132, 132, 132}}};

class ConvertRun : public ProgramFolderTest {
protected:
    std::string maps, marker;
    FakeUi ui;
    FakeProgress progress;
    MapPicture picture;

    void SetUp() override {
        ProgramFolderTest::SetUp();
        maps = root.file("Game") + "/Maps/";
        marker = root.file("converter-ran");
        stdfs::create_directories(maps);
    }

    std::string Converter() const { return Exe() + kConverterName; }

    // Returns false in a build that names no kv2tga, upon which tests skip or leave out the part
    // that needs it.
    bool InstallRealConverter() {
#ifdef VELDRA_KV2TGA
        stdfs::create_symlink(VELDRA_KV2TGA, Converter());
        return true;
#else
        return false;
#endif
    }
    // A stand-in converter; it leaves a marker to show that it was started.
    void InstallScript(const std::string& body) {
        // The marker is written before the body, so it appears even if the body fails or hangs.
        WriteText(Converter(), "#!/bin/sh\necho > \"" + marker + "\"\n" + body);
        // Without an execute right the script could not be started, which is what
        // ConverterThatCannotStartIsReported relies on.
        stdfs::permissions(Converter(), stdfs::perms::owner_all);
    }
    bool ConverterRan() const { return stdfs::exists(marker); }

    void WriteOverview(const std::string& path) {
        WriteBytes(path, OvmBytes(3, 2, [](int x, int y) { return kWords[y][x]; }));
    }
    bool Run(const std::string& mapName, int w = 67, int h = 45,
             std::chrono::milliseconds timeout = kExecTimeout) {
        ConversionRunOptions options;
        options.converterTimeout = timeout;
        return ConvertOverview(ui, progress, picture, FindMapFiles(*CheckMapName(mapName), maps), w, h, options);
    }

    void ExpectClosed() const {
        EXPECT_EQ(ui.cursor, Cursor::Default);
        ASSERT_FALSE(ui.events.empty());
        EXPECT_EQ(ui.events.front(), "cursor:hourglass");
        EXPECT_EQ(ui.events.back(), "cursor:default");
        EXPECT_EQ(progress.position, 0);
        EXPECT_EQ(progress.min, 1);
        EXPECT_EQ(progress.max, 4);
        EXPECT_TRUE(stdfs::equivalent(fs::CurrentDir(), program));
    }
    void ExpectOverviewPicture() const {
        ASSERT_EQ(picture.width, 67);
        ASSERT_EQ(picture.height, 45);
        for (int y = 0; y < 45; ++y)
            for (int x = 0; x < 67; ++x) {
                const Bgr expected = x == 0 || y == 0 ? kWhite : kColours[(y - 1) / 22][(x - 1) / 22];
                ASSERT_EQ(At(picture, x, y), expected) << x << "," << y;
            }
    }
};

TEST_F(ConvertRun, RealConverterFillsThePictureAndCleansUp) {
    if (!InstallRealConverter()) GTEST_SKIP() << "kv2tga is not built";
    WriteOverview(maps + "Kursk2.ovm");
    WriteText(Temp() + "Kursk2.bmp", "left by something else");
    // Starts the run away from the program folder, so ExpectClosed shows that the run itself goes
    // there.
    fs::SetCurrentDir(root.path().string());

    EXPECT_TRUE(Run("Kursk2"));
    EXPECT_TRUE(ui.messages.empty());
    ExpectOverviewPicture();
    EXPECT_FALSE(stdfs::exists(Temp() + "Kursk2.tga"));
    EXPECT_FALSE(stdfs::exists(Temp() + "Kursk2.bmp"));
    EXPECT_EQ(progress.positions, (std::vector<int>{1, 2, 3, 4, 0}));
    EXPECT_EQ(progress.caption, "Loading Kursk2.tga");
    EXPECT_TRUE(progress.visible);
    ExpectClosed();
}

// The run's texts in another language: the caption, and the time limit
// put together from its own translated pieces (one second apart from many,
// for languages with other plural forms).
TEST_F(ConvertRun, CaptionAndTimeLimitAreTranslated) {
    ui.translate = [](const char* context, const char* source) {
        const std::string text = source;
        if (text == "1 second") return std::string("eine Sekunde");
        if (text == "%1 seconds") return std::string("%1 Sek.");
        if (text == "%1 ms") return std::string("%1 Millisek.");
        return "[" + std::string(context) + "] " + text;
    };
    WriteOverview(maps + "Kursk2.ovm");
    if (InstallRealConverter()) {
        EXPECT_TRUE(Run("Kursk2"));
        EXPECT_EQ(progress.caption, "[MapConv] Loading Kursk2.tga");
    }
    stdfs::remove(Converter());  // a link to the real one: never written through
    InstallScript("sleep 30\n");
    for (const auto& [limit, said] :
         {std::pair{300, "300 Millisek."}, std::pair{1000, "eine Sekunde"}, std::pair{2000, "2 Sek."}}) {
        ui.messages.clear();
        EXPECT_FALSE(Run("Kursk2", 67, 45, std::chrono::milliseconds(limit)));
        EXPECT_EQ(ui.messages,
                  std::vector<std::string>{"[MapConv] The converter did not end within " + std::string(said) +
                                           " and has been stopped:\n\r" + Converter()});
    }
}

TEST_F(ConvertRun, ProgramFolderWithoutTempWorksInTheUsersFolder) {
    if (!InstallRealConverter()) GTEST_SKIP() << "kv2tga is not built";
    const std::string cache = root.file("cache");
    ScopedEnv cacheHome("XDG_CACHE_HOME", cache);
    stdfs::remove(Temp());
    fs::OverrideProgramDirectory(program);  // decided as at start-up, without Temp
    WriteOverview(maps + "Kursk2.ovm");

    EXPECT_TRUE(Run("Kursk2"));
    EXPECT_TRUE(ui.messages.empty());
    ExpectOverviewPicture();
    ExpectClosed();
    EXPECT_TRUE(stdfs::is_empty(cache + "/veldra/Temp"));  // made for the run, cleaned after it
    EXPECT_FALSE(stdfs::exists(Temp()));

    // A per-user folder that cannot be made is named like a missing Temp.
    stdfs::remove_all(cache);
    WriteText(cache, "in the way");
    EXPECT_FALSE(Run("Kursk2"));
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Cannot Locate The Following Directories :\n\r\n\r" + cache +
                                                    "/veldra/Temp/\n\r"});
}

TEST_F(ConvertRun, FindsTheOverviewWhateverItsCase) {
    if (!InstallRealConverter()) GTEST_SKIP() << "kv2tga is not built";
    // maps keeps its old spelling, so on a case-sensitive file system both the folder and the file
    // have to be found by comparing names without regard to case.
    stdfs::rename(maps, root.file("Game") + "/MAPS");
    WriteOverview(root.file("Game") + "/MAPS/KURSK2.OVM");
    EXPECT_TRUE(Run("Kursk2"));
    EXPECT_TRUE(ui.messages.empty());
    ExpectOverviewPicture();
    ExpectClosed();
}

TEST_F(ConvertRun, StartsTheConverterInTempWithTheQuotedPaths) {
    InstallScript("for a in \"$0\" \"$1\" \"$2\" \"$#\" \"$(pwd)\"; do echo \"$a\"; done > \"" +
                  root.file("args") + "\"\n");
    WriteOverview(maps + "Kursk2.ovm");
    EXPECT_FALSE(Run("Kursk2"));  // the stand-in writes no TGA
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Cannot convert " + maps +
                                                    "Kursk2.ovm: the converter ended without writing " + Temp() +
                                                    "Kursk2.tga"});
    std::vector<std::string> args;
    std::ifstream in(root.file("args"));
    for (std::string line; std::getline(in, line);) args.push_back(line);
    ASSERT_EQ(args.size(), 5u);
    EXPECT_EQ(args[0], Converter());
    EXPECT_EQ(args[1], maps + "Kursk2.ovm");
    EXPECT_EQ(args[2], "Kursk2.tga");
    EXPECT_EQ(args[3], "2");
    EXPECT_TRUE(stdfs::equivalent(args[4], Temp()));
}

TEST_F(ConvertRun, MissingOverviewHidesThePanelAndStartsNothing) {
    InstallScript("exit 0\n");
    WriteOverview(maps + "Other.ovm");
    EXPECT_FALSE(Run("Kursk2"));
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Cant find " + maps + "Kursk2.ovm"});
    EXPECT_FALSE(progress.visible);
    EXPECT_FALSE(ConverterRan());
    ExpectClosed();
}

TEST_F(ConvertRun, MissingDirectoryOrConverterIsListedAndNothingStarts) {
    WriteOverview(maps + "Kursk2.ovm");
    stdfs::remove(program + "/Temp");
    InstallScript("exit 0\n");
    EXPECT_FALSE(Run("Kursk2"));
    EXPECT_EQ(ui.messages,
              std::vector<std::string>{"Cannot Locate The Following Directories :\n\r\n\r" + Temp() + "\n\r"});
    EXPECT_FALSE(ConverterRan());
    EXPECT_TRUE(progress.visible);
    ExpectClosed();

    stdfs::create_directory(program + "/Temp");
    stdfs::remove(Converter());
    ui.messages.clear();
    EXPECT_FALSE(Run("Kursk2"));
    EXPECT_EQ(ui.messages,
              std::vector<std::string>{"Cannot Locate The Following Files :\n\r\n\r" + Converter() + "\n\r"});
    ExpectClosed();
}

TEST_F(ConvertRun, ConverterWithoutOutputEndsTheRunAtOnce) {
    WriteOverview(maps + "Kursk2.ovm");
    // A TGA left by an earlier run must not pass for this one's output.
    WriteBytes(Temp() + "Kursk2.tga", TgaBytes(3, 2, [](int, int) { return kRed; }));
    InstallScript("exit 1\n");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Run("Kursk2"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_TRUE(ConverterRan());
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Cannot convert " + maps +
                                                    "Kursk2.ovm: the converter ended without writing " + Temp() +
                                                    "Kursk2.tga"});
    EXPECT_TRUE(picture.Empty());
    EXPECT_EQ(progress.positions, (std::vector<int>{1, 2, 0}));
    ExpectClosed();
}

TEST_F(ConvertRun, ConverterThatCannotStartIsReported) {
    WriteOverview(maps + "Kursk2.ovm");
    WriteText(Converter(), "not a program");  // present, but not executable
    EXPECT_FALSE(Run("Kursk2"));
    EXPECT_EQ(ui.messages,
              std::vector<std::string>{"Cannot start the converter " + Converter() + ": Permission denied"});
    ExpectClosed();
}

TEST_F(ConvertRun, HungConverterIsStoppedAfterTheTimeLimit) {
    WriteOverview(maps + "Kursk2.ovm");
    InstallScript("printf partial > \"$2\"\nsleep 30\n");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Run("Kursk2", 67, 45, std::chrono::milliseconds(300)));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(ui.messages, std::vector<std::string>{
                               "The converter did not end within 300 ms and has been stopped:\n\r" + Converter()});
    EXPECT_FALSE(stdfs::exists(Temp() + "Kursk2.tga"));
    EXPECT_TRUE(picture.Empty());
    ExpectClosed();
}

// The converter did write a file, so Run returns true although loading it fails: a true result
// does not mean that the picture is filled.
TEST_F(ConvertRun, UnloadableTgaIsReportedAndTheRunStillSucceeds) {
    WriteOverview(maps + "Kursk2.ovm");
    InstallScript("printf short > \"$2\"\n");
    EXPECT_TRUE(Run("Kursk2"));
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Error in Tga loading process"});
    EXPECT_FALSE(stdfs::exists(Temp() + "Kursk2.tga"));
    EXPECT_TRUE(picture.Empty());
    EXPECT_EQ(progress.positions, (std::vector<int>{1, 2, 3, 4, 0}));
    ExpectClosed();
}

TEST_F(ConvertRun, CommandLineThatCannotBeBuiltIsRefused) {
    InstallScript("exit 0\n");
    maps = root.file(std::string(250, 'a')) + "/" + std::string(250, 'b') + "/";
    stdfs::create_directories(maps);
    WriteOverview(maps + "Kursk2.ovm");
    EXPECT_FALSE(Run("Kursk2"));
    const std::string line = "\"" + Converter() + "\" \"" + maps + "Kursk2.ovm\" \"Kursk2.tga\"";
    ASSERT_GT(line.size(), 512u);
    EXPECT_EQ(ui.messages,
              std::vector<std::string>{"Cannot start the converter: its command line is longer than 512 "
                                       "characters:\n\r" +
                                       line});

    maps = root.file("say \"cheese\"") + "/";
    stdfs::create_directories(maps);
    WriteOverview(maps + "Kursk2.ovm");
    ui.messages.clear();
    EXPECT_FALSE(Run("Kursk2"));
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Cannot start the converter: the path " + maps +
                                                    "Kursk2.ovm holds a double quote"});
    EXPECT_FALSE(ConverterRan());
    ExpectClosed();
}

// veldra-cli's runs: the process's current folder is never changed, the
// converter starts in the work folder, and each run's files carry its tag,
// so that runs in threads of their own convert side by side.
TEST_F(ConvertRun, RunsKeptApartLeaveTheCurrentFolderAndOverlap) {
    if (!InstallRealConverter()) GTEST_SKIP() << "kv2tga is not built";
    WriteOverview(maps + "Kursk2.ovm");
    WriteText(Temp() + "Kursk2.bmp", "the editor's");
    fs::SetCurrentDir(root.path().string());
    const MapFiles map = FindMapFiles(*CheckMapName("Kursk2"), maps);

    constexpr int kRuns = 4;
    struct Run {
        FakeUi ui;
        FakeProgress progress;
        MapPicture picture;
        bool converted = false;
    } runs[kRuns];
    std::vector<std::thread> threads;
    for (int i = 0; i < kRuns; ++i)
        threads.emplace_back([&, i] {
            ConversionRunOptions options;
            options.apartTag = "worker" + std::to_string(i);
            runs[i].converted =
                ConvertOverview(runs[i].ui, runs[i].progress, runs[i].picture, map, 67, 45, options);
        });
    for (std::thread& t : threads) t.join();
    for (Run& run : runs) {
        EXPECT_TRUE(run.converted);
        EXPECT_TRUE(run.ui.messages.empty());
        picture = std::move(run.picture);
        ExpectOverviewPicture();
        EXPECT_EQ(run.progress.positions, (std::vector<int>{1, 2, 3, 4, 0}));
    }
    EXPECT_TRUE(stdfs::equivalent(fs::CurrentDir(), root.path()));
    // Only the editor's leftover is there: each run took its own files away.
    std::vector<std::string> left;
    for (const auto& entry : stdfs::directory_iterator(Temp())) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"Kursk2.bmp"});
}

TEST_F(ConvertRun, ARunKeptApartNamesItsOutputWithItsTag) {
    InstallScript("for a in \"$2\" \"$(pwd)\"; do echo \"$a\"; done > \"" + root.file("args") + "\"\n");
    WriteOverview(maps + "Kursk2.ovm");
    fs::SetCurrentDir(root.path().string());
    ConversionRunOptions options;
    options.apartTag = "w7";
    EXPECT_FALSE(
        ConvertOverview(ui, progress, picture, FindMapFiles(*CheckMapName("Kursk2"), maps), 67, 45, options));
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Cannot convert " + maps +
                                                    "Kursk2.ovm: the converter ended without writing " + Temp() +
                                                    "Kursk2.w7.tga"});
    std::vector<std::string> args;
    std::ifstream in(root.file("args"));
    for (std::string line; std::getline(in, line);) args.push_back(line);
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[0], "Kursk2.w7.tga");
    EXPECT_TRUE(stdfs::equivalent(args[1], Temp()));
    EXPECT_TRUE(stdfs::equivalent(fs::CurrentDir(), root.path()));
}

}  // namespace
}  // namespace veldra

#endif  // _WIN32
