// The Load command end to end with the real converter: the session, the
// window's size, the view pixel by pixel, and every way it can fail.
#include "EditorFixture.h"

#include <QToolButton>

#include "mappicture/MapName.h"

namespace veldra::testing {
namespace {

using LoadTest = EditorTest;

// An overview's colour at (x, y), expanded from 5 to 8 bits per channel.
QRgb OverviewColour(const std::vector<std::uint8_t>& ovm, int width, int x, int y) {
    const std::size_t at = 16 + (static_cast<std::size_t>(y) * width + x) * 2;
    const int word = ovm[at] | (ovm[at + 1] << 8);
    const auto eight = [](int c) { return (c << 3) | (c >> 2); };
    return qRgb(eight((word >> 10) & 31), eight((word >> 5) & 31), eight(word & 31));
}

TEST_F(LoadTest, LoadsABattleAndSizesTheWindowToItsGrid) {
    TfrmMapEdit& w = Start();
    const auto& battle = Battle("Steppe Assault");
    Load(battle.path);

    ASSERT_TRUE(ui.messages.empty()) << ui.messages.front();
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].dialog, FileDialog::Open);
    EXPECT_EQ(ui.dialogs[0].initialDir, GameDirViaDrive() + "Games/Battles/");

    const EditorSession& s = w.Session;
    EXPECT_EQ(s.MapName, "Steppe");
    EXPECT_EQ(s.GridColumns, 25);
    EXPECT_EQ(s.GridRows, 25);
    EXPECT_EQ(s.BattlePath, battle.path);
    EXPECT_TRUE(s.EditEnabled);
    EXPECT_FALSE(s.Loading);
    const auto cells = Cells(ReadBytes(battle.path));
    ASSERT_EQ(cells.size(), 625u);
    ASSERT_EQ(s.DeployCells.size(), 625u);
    for (int i = 0; i < 625; ++i) EXPECT_EQ(s.DeployCells[i], std::to_string(cells[i])) << i;

    EXPECT_TRUE(w.ButtonSave->isEnabled());
    EXPECT_TRUE(w.MenuSaveBM->isEnabled());
    EXPECT_TRUE(w.ButtonFill->isEnabled());
    EXPECT_EQ(w.ClientArea()->size(), QSize(25 * 22 + 2, 31 + 25 * 22 + 2));
    EXPECT_EQ(ViewGeometry(), QRect(0, 31, 552, 552));
    EXPECT_EQ(w.MapImage->Picture.width, 551);
    EXPECT_EQ(w.MapImage->Picture.height, 551);

    EXPECT_FALSE(w.ProgressPanel->isVisible());
    EXPECT_EQ(ui.cursor, Cursor::Arrow);
    EXPECT_FALSE(stdfs::exists(program + "/Temp/Steppe.tga"));
    EXPECT_FALSE(stdfs::exists(ErrorLogPath()));
}

TEST_F(LoadTest, ProgressPanelIsCentredAndNamesTheMapWhileTheConverterRuns) {
    TfrmMapEdit& w = Start();
    bool seen = false;
    ui.onCursor = [&](Cursor c) {
        // The conversion run sets the hourglass first thing.
        if (c != Cursor::Hourglass || !w.ProgressPanel->isVisible() || seen) return;
        seen = true;
        EXPECT_EQ(w.FileCaption->text(), "Executing Kv2Tga with Kursk2");
        EXPECT_LE(w.FileCaption->fontMetrics().horizontalAdvance(w.FileCaption->text()), w.FileCaption->width())
            << "the caption fits its label";
        EXPECT_EQ(w.ProgressPanel->pos(), QPoint((w.width() - 185) / 2, (w.height() - 57) / 2));
    };
    Load(Battle("River Crossing").path);
    EXPECT_TRUE(seen);
    EXPECT_FALSE(w.ProgressPanel->isVisible());
}

TEST_F(LoadTest, ViewShowsTheOverviewTheGridAndEveryMarkerExactly) {
    TfrmMapEdit& w = Start();
    Load(Battle("Steppe Assault").path);
    ASSERT_TRUE(ui.messages.empty());
    EXPECT_TRUE(ViewIsExact());

    // The picture under the grid is the overview, stretched to 22 pixels a
    // cell: wherever the overview is even around the source pixel, the map
    // picture holds its colour.
    const auto ovm = ReadBytes(Map("Steppe.ovm"));
    const int ow = 500, oh = 500;
    const MapPicture& picture = w.MapImage->Picture;
    int compared = 0;
    for (int ty = 1; ty < picture.height; ty += 5)
        for (int tx = 1; tx < picture.width; tx += 5) {
            const int sx = (tx - 1) * ow / (picture.width - 1);
            const int sy = (ty - 1) * oh / (picture.height - 1);
            if (sx < 1 || sy < 1 || sx >= ow - 1 || sy >= oh - 1) continue;
            const QRgb colour = OverviewColour(ovm, ow, sx, sy);
            bool even = true;
            for (int dy = -1; dy <= 1 && even; ++dy)
                for (int dx = -1; dx <= 1 && even; ++dx)
                    even = OverviewColour(ovm, ow, sx + dx, sy + dy) == colour;
            if (!even) continue;
            const std::uint8_t* p = picture.Pixel(tx, ty);
            ASSERT_EQ(qRgb(p[2], p[1], p[0]), colour) << tx << ", " << ty;
            ++compared;
        }
    EXPECT_GT(compared, 500) << "the overview should have even patches to compare";

    // Both markers appear: the battle holds German, Russian and neutral cells.
    const QImage view = Grab();
    EXPECT_EQ(view.pixel(CellCentre(0, 0) - QPoint(1, 2)), qRgb(0, 0, 0));         // cross arm
    EXPECT_EQ(view.pixel(CellCentre(24, 0) + QPoint(-1, -6)), qRgb(251, 206, 1));  // star tip
}

TEST_F(LoadTest, MapFilesInUpperCaseAreFoundAndASecondLoadResizes) {
    TfrmMapEdit& w = Start();
    Load(Battle("Steppe Assault").path);
    Load(Battle("River Crossing").path);
    ASSERT_TRUE(ui.messages.empty()) << ui.messages.front();
    EXPECT_EQ(w.Session.MapName, "Kursk2");
    EXPECT_EQ(w.Session.GridColumns, 20);
    EXPECT_EQ(w.Session.GridRows, 15);
    EXPECT_EQ(w.ClientArea()->size(), QSize(442, 31 + 332));
    EXPECT_EQ(w.MapImage->Picture.width, 441);
    EXPECT_EQ(w.MapImage->Picture.height, 331);
    // Entries outside the 20 x 15 grid are drawn at their own cells, beyond
    // the view; inside, the view is exact.
    EXPECT_TRUE(ViewIsExact());
}

// After a failed Load the session is the previous battle's, so that Save
// writes the previous battle's cells into a copy of the previous file.
void ExpectPreviousBattleKept(TfrmMapEdit& w, const sample::SampleBattle& previous) {
    const EditorSession& s = w.Session;
    EXPECT_EQ(s.MapName, previous.mapName);
    EXPECT_EQ(s.GridColumns, previous.columns);
    EXPECT_EQ(s.GridRows, previous.rows);
    EXPECT_EQ(s.BattlePath, previous.path);
    EXPECT_TRUE(s.EditEnabled);
    const auto cells = Cells(ReadBytes(previous.path));
    ASSERT_EQ(cells.size(), 625u);
    ASSERT_EQ(s.DeployCells.size(), 625u);
    for (int i = 0; i < 625; ++i) ASSERT_EQ(s.DeployCells[i], std::to_string(cells[i])) << i;
    EXPECT_TRUE(w.ButtonSave->isEnabled());
    EXPECT_FALSE(w.ProgressPanel->isVisible());
}

TEST_F(LoadTest, FailuresAfterTheBattleWasReadKeepThePreviousBattle) {
    struct Case {
        std::string file;
        const char* replacement;  // null: the file is removed
        std::string text;
    };
    const Case cases[] = {
        {"Steppe.txt", nullptr, "Unable to find "},
        {"Steppe.ovm", nullptr, "Cant find "},
        // A map that covers no cell: its window could not reach its menu.
        {"Steppe.txt", "Steppe\r\nx\r\n2\r\n60\r\n", "Unable to obtain deployment size from "},
        {"Steppe.txt", "Steppe\r\nx\r\n75\r\n-6\r\n", "Unable to obtain deployment size from "},
    };
    for (const auto& [file, replacement, text] : cases) {
        SCOPED_TRACE(file + (replacement ? " rewritten" : " removed"));
        ui.messages.clear();
        const auto saved = ReadBytes(Map(file));
        Start();
        const auto& previous = Battle("Village Raid");
        Load(previous.path);
        ASSERT_TRUE(ui.messages.empty());

        if (replacement)
            WriteText(Map(file), replacement);
        else
            stdfs::remove(Map(file));
        Load(Battle("Steppe Assault").path);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0], text + DefaultMapDirectory(window->Session.InstallInfo) + file);
        EXPECT_EQ(LoggedMessage(), "Error loading DM Map : Steppe");
        ExpectPreviousBattleKept(*window, previous);
        EXPECT_EQ(window->ClientArea()->size(), QSize(222, 31 + 178)) << "the window keeps its size";
        EXPECT_TRUE(ViewIsExact());

        // Save copies the previous battle with its own cells: byte for byte.
        const std::string copy = root.file("copy");
        ui.fileAnswers.push_back(copy);
        window->MenuSaveBMClick();
        EXPECT_EQ(ReadBytes(copy), ReadBytes(previous.path));
        WriteBytes(Map(file), saved);
    }
}

// A failed Load puts back the Open dialog's file name too, so a cancelled
// Load after it keeps naming the battle whose cells the session holds.
TEST_F(LoadTest, CancelledLoadAfterAFailedOneKeepsTheLoadedBattle) {
    TfrmMapEdit& w = Start();
    const auto& previous = Battle("Village Raid");
    Load(previous.path);
    stdfs::remove(Map("Steppe.txt"));
    Load(Battle("Steppe Assault").path);
    ASSERT_EQ(ui.messages.size(), 1u);
    w.MenuLoadBMClick();  // the Open dialog cancelled
    ExpectPreviousBattleKept(w, previous);
    const std::string copy = root.file("copy");
    ui.fileAnswers.push_back(copy);
    w.MenuSaveBMClick();
    EXPECT_EQ(ReadBytes(copy), ReadBytes(previous.path));
}

// The map name is outside input: refused before any map file is looked for.
TEST_F(LoadTest, UnsafeMapNameIsRefusedBeforeAnyPathIsBuilt) {
    TfrmMapEdit& w = Start();
    const auto& previous = Battle("Village Raid");
    Load(previous.path);
    const auto& steppe = Battle("Steppe Assault");
    auto bytes = ReadBytes(steppe.path);
    const std::string name = "../Steppe";
    const std::size_t at = sample::kMapNameOffset + sample::kMapNameRecord * steppe.mapIndex;
    std::copy(name.begin(), name.end(), bytes.begin() + at);
    const std::string hostile = root.file("hostile battle");
    WriteBytes(hostile, bytes);
    ui.messages.clear();
    ui.dialogs.clear();
    Load(hostile);
    EXPECT_EQ(ui.messages, std::vector<std::string>{UnsafeMapNameMessage(ui, name)});
    EXPECT_EQ(ui.dialogs.size(), 1u) << "no OpenMap dialog";
    EXPECT_EQ(LoggedMessage(), "Error loading DM Map : " + name);
    ExpectPreviousBattleKept(w, previous);
}

TEST_F(LoadTest, UnreadableBattleFileLogsThePreviousMapName) {
    TfrmMapEdit& w = Start();
    const auto& previous = Battle("Village Raid");
    Load(previous.path);
    Load(root.file("no such battle"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "Unable to load " + root.file("no such battle") +
                                  "\n\rFile may be locked by another application\n\rNot found");
    EXPECT_EQ(LoggedMessage(), "Error loading DM Map : Hamlet");
    ExpectPreviousBattleKept(w, previous);
}

// A file far larger than any battle (a video dropped on the window, given on
// the command line) is refused by its size before any of it is read.
TEST_F(LoadTest, AFileLargerThanAnyBattleIsRefusedUnread) {
    TfrmMapEdit& w = Start();
    const auto& previous = Battle("Village Raid");
    Load(previous.path);
    const std::string video = root.file("film.mkv");
    WriteBytes(video, ReadBytes(previous.path));
    std::filesystem::resize_file(video, std::uintmax_t{1} << 30);  // sparse: it takes no room
    w.LoadBattle(video);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0],
              "Unable to load " + video + "\n\rThe file is larger than any battle file can be (16 MiB)");
    ExpectPreviousBattleKept(w, previous);
}

TEST_F(LoadTest, MapOutsideTheDefaultFolderIsPickedWithOpenMap) {
    const std::string other = root.file("Other Maps") + "/";
    stdfs::create_directories(other);
    for (const char* ext : {".bgm", ".txt", ".ovm"})
        stdfs::rename(Map(std::string("Steppe") + ext), other + "Steppe" + ext);
    TfrmMapEdit& w = Start();
    ui.fileAnswers.push_back(Battle("Steppe Assault").path);
    ui.fileAnswers.push_back(other + "Whatever.bgm");  // only its folder counts
    w.MenuLoadBMClick();
    ASSERT_EQ(ui.messages,
              std::vector<std::string>{"Cant find map in default directory, please select the required map"});
    ASSERT_EQ(ui.dialogs.size(), 2u);
    EXPECT_EQ(ui.dialogs[1].dialog, FileDialog::OpenMap);
    // It starts in the game's map folder, looking for the battle's map.
    EXPECT_EQ(ui.dialogs[1].initialDir, DefaultMapDirectory(w.Session.InstallInfo));
    EXPECT_EQ(ui.dialogs[1].fileName, "Steppe.bgm");
    EXPECT_EQ(w.Session.GridColumns, 25);
    EXPECT_EQ(w.MapImage->Picture.width, 551);
    EXPECT_TRUE(ViewIsExact());

    // The next time it starts where the map was picked.
    ui.fileAnswers.push_back(Battle("Night March").path);
    ui.fileAnswers.push_back(other + "Steppe.bgm");
    w.MenuLoadBMClick();
    ASSERT_EQ(ui.dialogs.size(), 4u);
    EXPECT_EQ(ui.dialogs[3].dialog, FileDialog::OpenMap);
    EXPECT_EQ(ui.dialogs[3].initialDir, other);
}

TEST_F(LoadTest, OpenMapCancelledGoesOnWithTheDefaultFolder) {
    // With only the map file gone the descriptor and overview still load;
    // with all three gone the descriptor is missing and the load fails.
    for (const bool onlyMapFile : {true, false}) {
        SCOPED_TRACE(onlyMapFile ? "map file gone" : "all map files gone");
        sample::WriteSampleInstall(root.file("game"));
        stdfs::remove(Map("Steppe.bgm"));
        if (!onlyMapFile) stdfs::remove(Map("Steppe.txt"));
        ui.messages.clear();
        TfrmMapEdit& w = Start();
        ui.fileAnswers.push_back(Battle("Steppe Assault").path);
        ui.fileAnswers.push_back(std::nullopt);
        w.MenuLoadBMClick();
        ASSERT_GE(ui.messages.size(), 2u);
        EXPECT_EQ(ui.messages[0], "Cant find map in default directory, please select the required map");
        EXPECT_EQ(ui.messages[1], "Unable to locate map");
        if (onlyMapFile) {
            EXPECT_EQ(ui.messages.size(), 2u);
            EXPECT_EQ(w.Session.BattlePath, Battle("Steppe Assault").path);
            EXPECT_EQ(w.MapImage->Picture.width, 551);
        } else {
            ASSERT_EQ(ui.messages.size(), 3u);
            EXPECT_EQ(ui.messages[2],
                      "Unable to find " + DefaultMapDirectory(w.Session.InstallInfo) + "Steppe.txt");
            EXPECT_EQ(w.Session.BattlePath, "");
            EXPECT_EQ(w.Session.MapName, "");
            EXPECT_TRUE(w.Session.DeployCells.empty());
        }
    }
}

// The maps are found through the install record as it is at the Load, not
// as it was at start-up: here the game became a partial install whose maps
// stay on the install medium, and the old map folder is gone.
TEST_F(LoadTest, MapFolderComesFromTheInstallRecordReadAtTheLoad) {
    TfrmMapEdit& w = Start();
    const std::string drive = game.prefix + "drive_c/";
    const std::string medium = drive + "Disc/Data/Maps/";
    stdfs::create_directories(medium);
    for (const char* file : {"Steppe.bgm", "Steppe.txt", "Steppe.ovm"}) stdfs::copy_file(Map(file), medium + file);
    stdfs::remove_all(game.mapsDir);
    const auto bytes = ReadBytes(game.prefix + "system.reg");
    std::string record(bytes.begin(), bytes.end());
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"\"InstalledFrom\"=\"D:\\\\\"",
                                                                       "\"InstalledFrom\"=\"C:\\\\Disc\\\\\""},
                                   {"\"IType\"=hex:01,00,00,00", "\"IType\"=hex:00,00,00,00"}}) {
        const std::size_t at = record.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        record.replace(at, from.size(), to);
    }
    WriteText(game.prefix + "system.reg", record);

    Load(Battle("Steppe Assault").path);
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
    EXPECT_EQ(w.Session.BattlePath, Battle("Steppe Assault").path);
    EXPECT_EQ(w.Session.GridColumns, 25);

    // A failure names the folder of the record as read at that Load, with
    // one separator where the record's directory ends with a backslash.
    stdfs::remove(medium + "Steppe.txt");
    Load(Battle("Steppe Assault").path);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "Unable to find " + medium + "Steppe.txt") << "the real folder, not the drive link";
}

TEST_F(LoadTest, CancelledFirstDialogEnablesSaveAndFillAndSaveDoesNothing) {
    TfrmMapEdit& w = Start();
    w.MenuLoadBMClick();
    EXPECT_TRUE(w.Session.EditEnabled);
    EXPECT_TRUE(w.ButtonSave->isEnabled());
    EXPECT_TRUE(w.ButtonFill->isEnabled());
    EXPECT_TRUE(w.MenuSaveBM->isEnabled());
    EXPECT_EQ(w.Session.BattlePath, "");
    EXPECT_EQ(ui.cursor, Cursor::Arrow);
    w.MenuSaveBMClick();
    EXPECT_EQ(ui.dialogs.size(), 1u) << "no Save dialog without a loaded battle";
}

TEST_F(LoadTest, RegistryErrorDuringLoadFailsWithTheLogLineOnly) {
    TfrmMapEdit& w = Start();
    WriteText(game.prefix + "system.reg",
              "WINE REGISTRY Version 2\n\n#arch=win64\n\n"
              "[Software\\\\Wow6432Node\\\\Microsoft\\\\Microsoft Games\\\\Varnow\\\\3.00]\n"
              "\"InstalledTo\"=dword:00000001\n");
    Load(Battle("Steppe Assault").path);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(LoggedMessage(), "Error loading DM Map : ");
    EXPECT_EQ(w.Session.BattlePath, "");
    EXPECT_TRUE(w.Session.EditEnabled);
}

TEST_F(LoadTest, UnwritableLogEscapesToTheGeneralErrorReport) {
    TfrmMapEdit& w = Start();
    stdfs::remove(Map("Steppe.txt"));
    stdfs::remove_all(program + "/Temp");
    ui.fileAnswers.push_back(Battle("Steppe Assault").path);
    w.MenuLoadBM->trigger();  // through its binding, as a user's click runs it
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].rfind("Unable to find ", 0), 0u);
    EXPECT_EQ(ui.messages[1],
              std::system_error(std::make_error_code(std::errc::no_such_file_or_directory)).what());
    EXPECT_FALSE(w.Session.EditEnabled) << "the command did not end normally";
    EXPECT_FALSE(w.Session.Loading);
    EXPECT_TRUE(w.MenuLoadBM->isEnabled());
    EXPECT_FALSE(w.ProgressPanel->isVisible());
    EXPECT_EQ(ui.cursor, Cursor::Arrow);
    EXPECT_TRUE(w.Session.DeployCells.empty()) << "the failed battle's cells are not kept";
}

TEST_F(LoadTest, NoCommandRunsInsideARunningLoad) {
    TfrmMapEdit& w = Start();
    Load(Battle("Village Raid").path);
    QTest::mouseClick(w.PaintBox, Qt::LeftButton, {}, CellCentre(5, 0));  // a step to undo
    ui.saveAnswers.push_back(SaveAnswer::Discard);
    const auto cellsBefore = w.Session.DeployCells;
    bool checked = false;
    ui.onProcessMessages = [&] {
        if (!w.Session.Loading || checked) return;
        checked = true;
        EXPECT_FALSE(w.MenuLoadBM->isEnabled());
        EXPECT_FALSE(w.ToolButton6->isEnabled());
        EXPECT_FALSE(w.MenuSaveBM->isEnabled());
        EXPECT_FALSE(w.ButtonSave->isEnabled());
        EXPECT_FALSE(w.ButtonFill->isEnabled());
        EXPECT_FALSE(w.MenuExit->isEnabled());
        EXPECT_FALSE(w.MenuUndo->isEnabled());
        const std::size_t dialogs = ui.dialogs.size();
        w.MenuLoadBMClick();
        w.MenuSaveBMClick();
        w.ButtonFillClick();
        w.MenuUndoClick();
        EXPECT_EQ(w.Session.DeployCells, cellsBefore) << "no undo inside a Load";
        EXPECT_EQ(ui.dialogs.size(), dialogs);
        EXPECT_FALSE(w.close()) << "the window stays open";
        EXPECT_TRUE(w.isVisible());
    };
    Load(Battle("Steppe Assault").path);
    EXPECT_TRUE(checked);
    EXPECT_EQ(std::count(ui.events.begin(), ui.events.end(), "confirm:Clear current deployment?"), 0);
    EXPECT_EQ(w.Session.MapName, "Steppe");
    EXPECT_TRUE(w.MenuLoadBM->isEnabled());
    EXPECT_TRUE(w.ButtonFill->isEnabled());
    EXPECT_TRUE(w.MenuExit->isEnabled());
    EXPECT_NE(w.Session.DeployCells, cellsBefore);
}

}  // namespace
}  // namespace veldra::testing
