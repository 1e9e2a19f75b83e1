// A program directory of its own for each test, with the Temp folder that
// holds the error log, and a reader for the one entry in the log.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "deploy/Const_.h"
#include "platform/FileSystem.h"

namespace veldra::testing {

class ProgramDirFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(program.path() / "Temp");
        fs::OverrideProgramDirectory(program.path().string());
    }
    void TearDown() override { fs::OverrideProgramDirectory(""); }

    bool LogExists() const { return std::filesystem::exists(ErrorLogPath()); }

    // The message of the log's single entry: what follows the 19-character
    // time and " : ", before the closing CR LF. Fails the test when the
    // entry is not shaped that way.
    std::string LoggedMessage() const {
        const auto bytes = ReadBytes(ErrorLogPath());
        const std::string text(bytes.begin(), bytes.end());
        const std::size_t prefix = 19 + 3;
        if (text.size() < prefix + 2 || text.compare(19, 3, " : ") != 0 ||
            text.compare(text.size() - 2, 2, "\r\n") != 0) {
            ADD_FAILURE() << "malformed log entry: " << text;
            return {};
        }
        return text.substr(prefix, text.size() - prefix - 2);
    }

    TempDir program;
};

}  // namespace veldra::testing
