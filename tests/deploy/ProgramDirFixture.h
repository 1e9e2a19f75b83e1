// A program folder of its own for each test, with the Temp folder that
// holds the error log, and a reader for the one entry in the log.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "ProgramFolder.h"
#include "deploy/Const_.h"

namespace veldra::testing {

class ProgramDirFixture : public ProgramFolderTest {
protected:
    bool LogExists() const { return std::filesystem::exists(ErrorLogPath()); }

    // The message of the log's single entry. Fails the test when the entry
    // is not shaped as the log writes it.
    std::string LoggedMessage() const {
        const auto message = LogEntryMessage(ErrorLogPath());
        if (!message) ADD_FAILURE() << "malformed or missing log entry";
        return message.value_or("");
    }
};

}  // namespace veldra::testing
