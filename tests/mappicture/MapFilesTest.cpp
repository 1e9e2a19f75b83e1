// The map name's check and the one lookup of a map's files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FakeUi.h"
#include "TempDir.h"
#include "mappicture/MapFiles.h"
#include "mappicture/MapName.h"
#include "platform/FileSystem.h"

namespace veldra {
namespace {

using namespace veldra::testing;
namespace stdfs = std::filesystem;

// These tests cover the two steps from a map name to its files. CheckMapName first turns a raw
// string into a checked name or refuses it, reporting through the FakeUi when one is passed;
// FindMapFiles then takes the checked name and a folder and yields the path of each file. The
// lookup tests build real folders whose spelling differs from the one asked for, and are compiled
// only where the platform is not Windows.
TEST(MapName, UnsafeNamesAreRefusedWithTheirMessage) {
    // Each would reach outside the map or work folder, split the converter's
    // command line, or name a device.
    const std::vector<std::string> names = {"../../victim", "..",       "a..b",   "sub/Kursk2", "sub\\Kursk2",
                                            "C:Kursk2",     "Kur\"sk2", "Kursk*", "Kursk?",     "Kur\x01sk2",
                                            "Kursk2\n",     "a|b",      "",       "CON",        "nul.x",
                                            "Com1",         "lpt9 "};
    for (const std::string& name : names) {
        FakeUi ui;
        EXPECT_FALSE(CheckMapName(name)) << name;
        EXPECT_FALSE(CheckMapName(ui, name)) << name;
        EXPECT_EQ(ui.messages, std::vector<std::string>{"The battle's map name \"" + PrintableMapName(name) +
                                                        "\" is not a plain file name: the map cannot be loaded"})
            << name;
    }
    EXPECT_EQ(PrintableMapName("Kur\x01sk2\n"), "Kur\\x01sk2\\x0A");
}

TEST(MapName, PlainFileNamesAreSafe) {
    // Several of these are near misses of refused names: a single dot, a leading dot, and words
    // that merely begin like a device name or carry a number outside 1 to 9.
    for (const char* name : {"Kursk2", "Map 01", "a.b", "Caf\xC3\xA9", ".hidden", "x-y_z", "Console", "Com10",
                             "Com", "Lpt0", "Nullarbor", "Aux2", "#1"}) {
        FakeUi ui;
        EXPECT_TRUE(IsSafeMapName(name)) << name;
        const auto checked = CheckMapName(ui, name);
        ASSERT_TRUE(checked) << name;
        EXPECT_EQ(checked->Text(), name);
        EXPECT_TRUE(ui.messages.empty());
    }
}

#ifndef _WIN32
TEST(MapFiles, EachFileIsFoundWhateverItsCaseAndTheFolderToo) {
    TempDir root;
    const std::string game = root.file("Game");
    stdfs::create_directories(game + "/MAPS");
    // The exact name wins; of several others, the first in name order.
    for (const char* file : {"KURSK2.BGM", "kursk2.bgm", "Kursk2.txt", "KURSK2.txt", "kursk2.Ovm", "Other.ovm"})
        WriteText(game + "/MAPS/" + file, "x");

    // The dereference relies on the name passing the check; a refused name would yield nothing to
    // look up.
    const MapFiles map = FindMapFiles(*CheckMapName("Kursk2"), game + "/Maps/");
    EXPECT_EQ(map.name.Text(), "Kursk2");
    // The folder stays as the caller spelt it, while folderOnDisk takes the spelling found.
    EXPECT_EQ(map.folder, game + "/Maps/");
    EXPECT_EQ(map.folderOnDisk, game + "/MAPS/");
    // Neither candidate matches exactly, and capitals sort before small letters, so KURSK2.BGM
    // comes first. For the text file the exact Kursk2.txt beats KURSK2.txt, although that sorts
    // earlier.
    EXPECT_EQ(map.bgm, game + "/MAPS/KURSK2.BGM");
    EXPECT_EQ(map.txt, game + "/MAPS/Kursk2.txt");
    EXPECT_EQ(map.ovm, game + "/MAPS/kursk2.Ovm");
    // Built joins the folder and name as given, ignoring the kursk2.Ovm found on disk.
    EXPECT_EQ(map.Built(".ovm"), game + "/Maps/Kursk2.ovm");
}

TEST(MapFiles, WhatIsNotThereKeepsItsNameAfterTheFolderFoundSoFar) {
    TempDir root;
    const std::string game = root.file("Game");
    stdfs::create_directories(game + "/maps");
    WriteText(game + "/maps/kursk2.txt", "x");

    const MapFiles map = FindMapFiles(*CheckMapName("Kursk2"), game + "/Maps/");
    // The folder part was found as "maps", so only the missing file's own name keeps the requested
    // spelling.
    EXPECT_EQ(map.bgm, game + "/maps/Kursk2.bgm");
    EXPECT_FALSE(fs::FileExists(map.bgm));
    EXPECT_EQ(map.txt, game + "/maps/kursk2.txt");
    EXPECT_EQ(map.ovm, game + "/maps/Kursk2.ovm");

    // A folder that is not there at all: nothing found, every path as built
    // after the part that exists.
    const MapFiles nowhere = FindMapFiles(*CheckMapName("Kursk2"), game + "/None/Maps/");
    EXPECT_EQ(nowhere.folderOnDisk, game + "/None/Maps/");
    EXPECT_EQ(nowhere.bgm, game + "/None/Maps/Kursk2.bgm");
    EXPECT_EQ(nowhere.ovm, game + "/None/Maps/Kursk2.ovm");
}
#endif

}  // namespace
}  // namespace veldra
