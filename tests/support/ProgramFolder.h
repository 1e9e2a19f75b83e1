// A test's own program folder, and the error log's one entry read back.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "platform/FileSystem.h"

namespace veldra::testing {

// "Veldra Editor" with Exe and Temp inside a fresh temporary directory, made
// the program directory for the test's duration; the current directory,
// which a conversion run changes, is put back afterwards.
class ProgramFolderTest : public ::testing::Test {
public:
    void SetUp() override {
        program = root.file("Veldra Editor");
        std::filesystem::create_directories(program + fs::kSep + "Exe");
        std::filesystem::create_directories(program + fs::kSep + "Temp");
        savedDir_ = fs::CurrentDir();
        fs::OverrideProgramDirectory(program);
    }
    void TearDown() override {
        fs::OverrideProgramDirectory("");
        fs::SetCurrentDir(savedDir_);
    }

    std::string Exe() const { return program + fs::kSep + "Exe" + fs::kSep; }
    std::string Temp() const { return program + fs::kSep + "Temp" + fs::kSep; }

    TempDir root;
    std::string program;

private:
    std::string savedDir_;
};

// The message of the error log's one entry at path: what follows the
// 19-character time and " : ", before the closing CR LF. Nothing when there
// is no log or its entry is not shaped that way.
inline std::optional<std::string> LogEntryMessage(const std::string& path) {
    const auto bytes = ReadBytes(path);
    const std::string text(bytes.begin(), bytes.end());
    const std::size_t prefix = 19 + 3;
    if (text.size() < prefix + 2 || text.compare(19, 3, " : ") != 0 ||
        text.compare(text.size() - 2, 2, "\r\n") != 0)
        return std::nullopt;
    return text.substr(prefix, text.size() - prefix - 2);
}

}  // namespace veldra::testing
