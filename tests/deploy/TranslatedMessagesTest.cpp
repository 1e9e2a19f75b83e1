// The core's messages reach the user in the user's language, with their
// paths in the places the translation gives them, while the error log
// stays English.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeUi.h"
#include "ProgramDirFixture.h"
#include "TempDir.h"
#include "deploy/BattleFile.h"
#include "deploy/MapDescriptor.h"

namespace veldra {
namespace {

using testing::FakeUi;
using testing::ProgramDirFixture;
using testing::TempDir;
using testing::WriteBytes;
using testing::WriteText;

// A translation that names its context and moves every %1 to the front,
// as a language with another word order would.
std::string MarkedTranslation(const char* context, const char* source) {
    std::string text = source;
    std::string front;
    // A source such as "Unable to load %1" in the context BattleFile becomes "%1 <- [BattleFile]
    // Unable to load ". Only the two characters of %1 are cut, so the blank before them stays and
    // shows up in the expected texts below. A text without %1 just gets its context in front.
    if (const auto at = text.find("%1"); at != std::string::npos) {
        text.erase(at, 2);
        front = "%1 <- ";
    }
    return front + "[" + context + "] " + text;
}

class TranslatedMessages : public ProgramDirFixture {
protected:
    TempDir games;
    FakeUi ui;
};

TEST_F(TranslatedMessages, EveryPartIsTranslatedBeforeItsValuesGoIn) {
    const std::string battle = games.file("Short.btl");
    const std::string missing = games.file("Missing.btl");
    // Like Missing.btl, this file is never written, so its case meets a descriptor that is not
    // there, while Garbled.txt exists but yields no size.
    const std::string descriptor = games.file("Kursk2.txt");
    const std::string garbled = games.file("Garbled.txt");
    // The loader refuses a file of 3304 bytes for its size, which gives a different second line
    // from the one for a missing file.
    WriteBytes(battle, std::vector<std::uint8_t>(3304, 1));
    WriteText(garbled, "a\nb\nxx\nyy\n");

    std::string mapName;
    DeployCells cells;
    int columns = 0, rows = 0;
    struct Case {
        const char* name;
        std::function<void()> run;
        std::string shown;
        std::string logged;  // empty: not checked
    };
    // The path stands in front of the arrow only if the value goes in after translation. Were it
    // put in first, the translator would find no %1 to move and the path would stay at the end,
    // inside the translated text.
    const Case cases[] = {
        {"load of a missing file", [&] { LoadDeployment(ui, missing, mapName, cells); },
         missing + " <- [BattleFile] Unable to load \n\r"
                   "[BattleFile] File may be locked by another application\n\r[FileError] Not found",
         "Error loading deployment : " + missing},
        {"load of a short file", [&] { LoadDeployment(ui, battle, mapName, cells); },
         battle + " <- [BattleFile] Unable to load \n\r"
                  "[BattleFile] The file is not a battle file of the expected size",
         "Error loading deployment : " + battle},
        {"save from a short file", [&] { SaveDeployment(ui, games.file("Copy.btl"), battle, {}); },
         battle + " <- [BattleFile] Unable to save a copy of \n\r"
                  "[BattleFile] The file is not a battle file of the expected size",
         "Error saving file : " + battle},
        {"save from a missing file", [&] { SaveDeployment(ui, games.file("Copy.btl"), missing, {}); },
         "[BattleFile] File maybe locked by another application\n\r[FileError] Not found",
         "Error saving file : " + missing},
        {"missing descriptor", [&] { GetDepSize(ui, descriptor, columns, rows); },
         descriptor + " <- [MapDescriptor] Unable to find ", ""},
        {"unreadable descriptor", [&] { GetDepSize(ui, garbled, columns, rows); },
         garbled + " <- [MapDescriptor] Unable to obtain deployment size from ", ""},
    };
    ui.translate = MarkedTranslation;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case expects exactly one message, so those of the case before must go first.
        ui.messages.clear();
        c.run();
        EXPECT_EQ(ui.messages, std::vector<std::string>{c.shown});
        if (!c.logged.empty()) {
            // The loop never clears the log, so the entry read back has to be the one this case
            // wrote. It is compared with plain English, without the context marks the translator
            // adds.
            EXPECT_EQ(LoggedMessage(), c.logged);
        }
    }
}

}  // namespace
}  // namespace veldra
