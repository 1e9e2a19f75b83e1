// A program folder with the real converter, a sample install of the game
// behind a Wine-style prefix, and the main window answered by a scripted UI.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QtGlobal>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FakeUi.h"
#include "ProgramFolder.h"
#include "SampleGame.h"
#include "TempDir.h"
#include "deploy/Const_.h"
#include "editor/Application.h"
#include "editor/window/MapEdit_.h"
#include "platform/FileSystem.h"
#ifdef _WIN32
#include "WindowsInstallRecord.h"
#endif

namespace veldra::testing {

namespace stdfs = std::filesystem;

// The scripted UI, also telling a test when the cursor changes.
struct EditorUi : FakeUi {
    std::function<void(Cursor)> onCursor;
    void SetCursor(Cursor c) override {
        FakeUi::SetCursor(c);
        if (onCursor) onCursor(c);
    }
};

// The markers as the view must show them, rows from the top: '.' shows what
// lies below, K black, G light grey, R red, Y golden yellow.
const char* const kCrossRows[11] = {
    "..KGKKGK...", "..KGKKGK...", "KKKGKKGKKK.", "GGGGKKGGGG.", "KKKKKKKKKK.", "KKKKKKKKKK.",
    "GGGGKKGGGG.", "KKKGKKGKKK.", "..KGKKGK...", "..KGKKGK...", "...........",
};
const char* const kStarRows[11] = {
    ".....Y.....", "....YRY....", "...YRRRY...", "YYYRRRRRYYY", "YRRRRRRRRRY", ".YRRRRRRRY.",
    "..YRRRRRY..", "..YRRYRRY..", ".YRRY.YRRY.", ".YRY...YRY.", ".YY.....YY.",
};

inline bool MarkerColour(char code, QRgb& colour) {
    switch (code) {
    case 'K': colour = qRgb(0, 0, 0); return true;
    case 'G': colour = qRgb(219, 222, 219); return true;
    case 'R': colour = qRgb(251, 0, 0); return true;
    case 'Y': colour = qRgb(251, 206, 1); return true;
    default: return false;
    }
}

// The 625 deployment bytes of a battle file's contents; none when the file
// is too short to hold them.
inline std::vector<std::uint8_t> Cells(const std::vector<std::uint8_t>& battle) {
    if (battle.size() < sample::kDeploymentOffset + 625) return {};
    return std::vector<std::uint8_t>(battle.begin() + sample::kDeploymentOffset,
                                     battle.begin() + sample::kDeploymentOffset + 625);
}

// A window with a fixed border and a close box only: the hints a window
// manager reads offer no minimise or maximise box, and the size is fixed.
inline void ExpectFixedBorderAndCloseBoxOnly(const QWidget& window) {
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << "the hints below are all there is";
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowFullscreenButtonHint);
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "no border to drag";
}

class EditorTest : public ::testing::Test {
protected:
    TempDir root;
    std::string program;
    sample::SampleInstall game;
    EditorUi ui;
    std::unique_ptr<TfrmMapEdit> window;
    std::string savedDir;

    void SetUp() override {
        program = root.file("Veldra Editor");
        stdfs::create_directories(program + "/Exe");
        stdfs::create_directories(program + "/Temp");
#ifdef _WIN32
        stdfs::copy_file(VELDRA_KV2TGA, program + "/Exe/Kv2Tga.exe");
#else
        stdfs::create_symlink(VELDRA_KV2TGA, program + "/Exe/kv2tga");
#endif
        savedDir = fs::CurrentDir();
        fs::OverrideProgramDirectory(program);
        game = sample::WriteSampleInstall(root.file("game"));
        qputenv("WINEPREFIX", QByteArray::fromStdString(game.prefix));
#ifdef _WIN32
        WriteWindowsInstallRecord(game.gameDir);
#endif
        SetErrorReportUi(&ui);
    }

    void TearDown() override {
        window.reset();
        SetErrorReportUi(nullptr);
        fs::OverrideProgramDirectory("");
        fs::SetCurrentDir(savedDir);
        qunsetenv("WINEPREFIX");
    }

    TfrmMapEdit& Start() {
        window = std::make_unique<TfrmMapEdit>(ui);
        window->show();
        return *window;
    }

    const sample::SampleBattle& Battle(const std::string& fileName) const {
        for (const auto& battle : game.battles)
            if (fs::FileNameOf(battle.path) == fileName) return battle;
        throw std::runtime_error("no sample battle " + fileName);
    }

    // The game folder as the editor names it: the folder the prefix's drive
    // link leads to.
    std::string GameDirViaDrive() const { return game.prefix + "drive_c/Games/Kv3/"; }

    // Runs the Load command with the Open dialog answered by path.
    void Load(const std::string& path) {
        ui.fileAnswers.push_back(path);
        window->MenuLoadBMClick();
    }

    std::string Map(const std::string& fileName) const { return game.mapsDir + fileName; }

    // A window with a battle loaded and nothing said: "Steppe Assault", 25 x 25, German west of
    // column 7, Russian east of 17, neutral between; "Village Raid", 10 x 8, a corner each.
    TfrmMapEdit& StartLoaded(const std::string& battle = "Steppe Assault") {
        Start();
        Load(Battle(battle).path);
        EXPECT_TRUE(ui.messages.empty());
        return *window;
    }

    // The loaded battle's entry of (column, row); checked, so a short cell list fails, not crashes.
    std::string& Entry(int column, int row) {
        return window->Session.DeployCells.at(static_cast<std::size_t>(column * 25 + row));
    }

    // The view's place and size in the client area, below the toolbar.
    QRect ViewGeometry() const {
        return QRect(window->PaintBox->mapTo(window->ClientArea(), QPoint(0, 0)), window->PaintBox->size());
    }

    QImage Grab() const { return window->PaintBox->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The error log's message, without its time stamp and line end.
    std::string LoggedMessage() const { return LogEntryMessage(ErrorLogPath()).value_or(""); }

    // The cell square of (column, row), its centre in view pixels.
    static QPoint CellCentre(int column, int row) { return QPoint(column * 22 + 11, row * 22 + 11); }

    // What the view must show at (x, y), from the rules alone: grid lines
    // across the whole view, each entry's marker at its cell, the map
    // picture elsewhere, the background beyond it.
    QRgb ExpectedPixel(int x, int y) const {
        const TfrmMapEdit& w = *window;
        const MapPicture& picture = w.MapImage->Picture;
        const QRgb background = w.palette().color(QPalette::Window).rgb();
        if (picture.Empty()) return background;
        const EditorSession& s = w.Session;
        if ((x % 22 == 0 && x / 22 <= s.GridColumns) || (y % 22 == 0 && y / 22 <= s.GridRows))
            return qRgb(0, 0, 0);
        const int column = x / 22, row = y / 22, mx = x % 22 - 5, my = y % 22 - 5;
        if (column < 25 && row < 25 && mx >= 0 && mx < 11 && my >= 0 && my < 11 && !s.DeployCells.empty()) {
            const std::string& entry = s.DeployCells[static_cast<std::size_t>(column * 25 + row)];
            const char* const* rows = entry == "0" ? kStarRows : entry == "1" ? kCrossRows : nullptr;
            QRgb colour;
            if (rows && MarkerColour(rows[my][mx], colour)) return colour;
        }
        if (x >= picture.width || y >= picture.height) return background;
        const std::uint8_t* p = picture.Pixel(x, y);
        return qRgb(p[2], p[1], p[0]);
    }

    // Every pixel of the grabbed view against the rules.
    ::testing::AssertionResult ViewIsExact() const {
        const QImage view = Grab();
        if (view.size() != window->PaintBox->size()) return ::testing::AssertionFailure() << "size";
        for (int y = 0; y < view.height(); ++y)
            for (int x = 0; x < view.width(); ++x)
                if ((view.pixel(x, y) & 0xffffff) != (ExpectedPixel(x, y) & 0xffffff))
                    return ::testing::AssertionFailure()
                           << "pixel (" << x << ", " << y << ") is " << std::hex << view.pixel(x, y)
                           << ", expected " << ExpectedPixel(x, y);
        return ::testing::AssertionSuccess();
    }
};

}  // namespace veldra::testing
