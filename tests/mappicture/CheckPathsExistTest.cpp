#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FakeUi.h"
#include "TempDir.h"
#include "mappicture/MapConv_.h"

namespace veldra {
namespace {

using namespace veldra::testing;

class PathCheck : public ::testing::Test {
protected:
    TempDir root;
    FakeUi ui;
    std::string file, dir, missing;

    void SetUp() override {
        file = root.file("Kv2Tga.exe");
        WriteText(file, "x");
        dir = root.file("Temp");
        std::filesystem::create_directory(dir);
        missing = root.file("Nowhere");
    }
};

TEST_F(PathCheck, PresentEntriesShowNothing) {
    EXPECT_TRUE(CheckPathsExist(ui, {}, PathKind::Files));
    EXPECT_TRUE(CheckPathsExist(ui, {}, PathKind::Directories));
    EXPECT_TRUE(CheckPathsExist(ui, {file, file}, PathKind::Files));
    EXPECT_TRUE(CheckPathsExist(ui, {dir, dir + "/", root.path().string()}, PathKind::Directories));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PathCheck, ListsWhatIsMissingInOrderWithLfCrBreaks) {
    EXPECT_FALSE(CheckPathsExist(ui, {file, dir, missing, missing}, PathKind::Files));
    EXPECT_FALSE(CheckPathsExist(ui, {dir + "/", file, missing, dir}, PathKind::Directories));
    EXPECT_EQ(
        ui.messages,
        (std::vector<std::string>{
            "Cannot Locate The Following Files :\n\r\n\r" + dir + "\n\r" + missing + "\n\r" + missing + "\n\r",
            "Cannot Locate The Following Directories :\n\r\n\r" + file + "\n\r" + missing + "\n\r"}));
}

}  // namespace
}  // namespace veldra
