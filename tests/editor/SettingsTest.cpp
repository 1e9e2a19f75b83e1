// The settings kept between runs: each value comes back in a new run, and
// whatever a settings file holds, reading it gives sound values.
#include <gtest/gtest.h>

#include <QSettings>
#include <filesystem>
#include <string>
#include <vector>

#include "deploy/DeployCells.h"
#include "editor/kept/Settings.h"
#include "tests/support/TempDir.h"

namespace veldra {
namespace {

using testing::TempDir;
using testing::WriteText;

std::string ReadText(const std::string& path) {
    const auto bytes = testing::ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

const std::vector<std::string> kTools = {"brush", "rectangle", "flood-fill"};

class SettingsTest : public ::testing::Test {
protected:
    TempDir dir;
    QString file = QString::fromStdString(dir.file("Veldra.conf"));
    std::string folder = dir.dir();  // an existing folder, with its separator

    void ExpectDefaults(const Settings& s) const {
        EXPECT_FALSE(s.TextLabels());
        EXPECT_EQ(s.Side(), kGerman);
        EXPECT_EQ(s.Tool(kTools), "brush");
        EXPECT_EQ(s.PaintSymmetry(), Symmetry::None);
        EXPECT_EQ(s.Zoom(4), 1);
        for (RememberedFolder f : {RememberedFolder::Load, RememberedFolder::Save, RememberedFolder::OpenMap,
                                   RememberedFolder::TakeDeployment, RememberedFolder::Browser})
            EXPECT_EQ(s.Folder(f), "");
        EXPECT_EQ(s.Language(), "");
        EXPECT_TRUE(s.RecentBattles().empty());
    }
};

TEST_F(SettingsTest, EveryValueComesBackInTheNextRun) {
    ExpectDefaults(Settings(file));
    const std::string other = dir.file("other");
    std::filesystem::create_directory(other);
    {
        Settings s(file);
        s.SetTextLabels(true);
        s.SetSide(kRussian);
        s.SetTool("flood-fill");
        s.SetPaintSymmetry(Symmetry::Rotate180);
        s.SetZoom(3);
        s.SetFolderOf(RememberedFolder::Load, folder + "Steppe Assault");
        s.SetFolderOf(RememberedFolder::Save, other + "/Копия, 2");
        s.SetFolderOf(RememberedFolder::TakeDeployment, other + "/x");
        s.SetLanguage("ru");
        s.SetRecentBattles({folder + "b, with a comma", folder + "a"});
    }
    Settings s(file);
    EXPECT_TRUE(s.TextLabels());
    EXPECT_EQ(s.Side(), kRussian);
    EXPECT_EQ(s.Tool(kTools), "flood-fill");
    EXPECT_EQ(s.PaintSymmetry(), Symmetry::Rotate180);
    EXPECT_EQ(s.Zoom(4), 3);
    EXPECT_EQ(s.Folder(RememberedFolder::Load), dir.path().string());
    EXPECT_EQ(s.Folder(RememberedFolder::Save), other);
    EXPECT_EQ(s.Folder(RememberedFolder::OpenMap), "");
    EXPECT_EQ(s.Folder(RememberedFolder::TakeDeployment), other);
    EXPECT_EQ(s.Language(), "ru");
    EXPECT_EQ(s.RecentBattles(), (std::vector<std::string>{folder + "b, with a comma", folder + "a"}));

    // Changed back, and forgotten.
    s.SetTextLabels(false);
    s.SetLanguage("");
    s.SetRecentBattles({folder + "a"});
    s.Sync();
    Settings again(file);
    EXPECT_FALSE(again.TextLabels());
    EXPECT_EQ(again.Language(), "");
    EXPECT_EQ(again.RecentBattles(), std::vector<std::string>{folder + "a"});
}

TEST_F(SettingsTest, TheDefaultPlaceCanBeAFileOfItsOwn) {
    Settings::SetDefaultFile(file);
    {
        Settings s;
        s.SetZoom(2);
    }
    EXPECT_EQ(Settings(file).Zoom(4), 2);
}

// A file that is not what we wrote: every value reads as its default, and
// the next change writes a sound file in its place.
TEST_F(SettingsTest, ADamagedFileOrNonsenseValuesGiveTheDefaults) {
    const std::string huge(200000, 'x');
    const std::vector<std::pair<const char*, std::string>> files = {
        {"binary garbage", std::string("\xff\xfe\0\x01[\x80\n\0=\0\n", 11) + huge},
        {"an unterminated section", "[painting\nside=russian\nzoom=3\n"},
        {"an unterminated quote", "[view]\nzoom=\"3\n[painting]\nside=russian\n"},
        {"values of the wrong kind",
         "[toolbar]\ntextLabels=1\n[painting]\nside=0\ntool=Brush\nsymmetry=2\n[view]\nzoom=two\n"},
        {"values out of range", "[painting]\nside=blue\ntool=pencil\nsymmetry=diagonal\n[view]\nzoom=5\n"},
        {"numbers past their type", "[view]\nzoom=99999999999999999999\n"},
        {"negative and zero zoom", "[view]\nzoom=0\n"},
        {"serialised values of other types",
         "[toolbar]\ntextLabels=@Variant(\\0\\0\\0\\x1\\x1)\n[view]\nzoom=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x3)\n"
         "[recent]\nbattles=@Variant(\\0\\0\\0\\f\\xff\\xff\\xff\\xff)\n"},
        {"a serialised value that claims gigabytes",
         "[painting]\nside=@Variant(\\0\\0\\0\\n\\x7f\\xff\\xff\\xf0)\n[recent]\nbattles=@Variant("
         "\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n"},
        {"folders that are not folders",
         "[folders]\nload=relative/path\nsave=/no/such/folder\nopenMap=\ntakeDeployment=" + huge + "\n"},
        {"a language without a translation", "language=fr\n"},
        {"a language that names a file", "language=../../etc/passwd\n"},
        {"recent battles that are no paths", "[recent]\nbattles=, relative, \"\"\n"},
    };
    // A file of its own for each case: Qt keeps a file it has read and reads it
    // again only when its size or time changed, and a case written within the
    // same clock tick as the last one's settings, at their size, would not be read.
    int number = 0;
    for (const auto& [what, text] : files) {
        const QString caseFile = file + QString::number(++number);
        WriteText(caseFile.toStdString(), text);
        {
            Settings s(caseFile);
            SCOPED_TRACE(what);
            ExpectDefaults(s);
            s.SetZoom(2);
        }
        Settings s(caseFile);
        EXPECT_EQ(s.Zoom(4), 2) << what;
        EXPECT_EQ(s.Side(), kGerman) << what;
    }
}

// A serialised value would make Qt allocate what it claims before reading
// it: such a file is never read, and is set aside beside its place.
TEST_F(SettingsTest, AFileWithSerialisedValuesIsSetAsideUnread) {
    const std::string hostile = "[recent]\nbattles=@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n";
    WriteText(file.toStdString(), hostile);
    {
        Settings s(file);
        ExpectDefaults(s);
        s.SetZoom(3);
    }
    EXPECT_EQ(ReadText(file.toStdString() + ".damaged"), hostile);
    EXPECT_EQ(Settings(file).Zoom(4), 3);
    // A text of ours that starts with "@" is written "@@" and reads back.
    {
        Settings s(file);
        s.SetTool("@Variant(x)");
    }
    EXPECT_EQ(Settings(file).Tool({"brush", "@Variant(x)"}), "@Variant(x)");
}

TEST_F(SettingsTest, RecentBattlesKeepTheFirstEightDistinctPaths) {
    QStringList many;
    for (int i = 0; i < 20; ++i) many << QString::fromStdString(folder + std::to_string(i % 10));
    {
        QSettings raw(file, QSettings::IniFormat);
        raw.setValue("recent/battles", many);
    }
    std::vector<std::string> expected;
    for (int i = 0; i < 8; ++i) expected.push_back(folder + std::to_string(i));
    EXPECT_EQ(Settings(file).RecentBattles(), expected);
}

TEST_F(SettingsTest, AFileThatCannotBeReadGivesTheDefaults) {
    std::filesystem::create_directory(file.toStdString());  // a folder in its place
    Settings s(file);
    ExpectDefaults(s);
    s.SetZoom(2);  // and a change goes nowhere, quietly
    s.Sync();
}

}  // namespace
}  // namespace veldra
