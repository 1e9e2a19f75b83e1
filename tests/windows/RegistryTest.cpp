// The install record read through the Win32 registry: written with the
// system's own reg.exe, into the 32-bit view where a 32-bit installer's
// record lands, and read back with ReadInstallInfo.
#include <gtest/gtest.h>

#include <cstring>

#include "WindowsTestSupport.h"
#include "mappicture/Kv3Reg.h"

namespace veldra {
namespace {

const std::string kKey = "\"HKLM\\Software\\Microsoft\\Microsoft Games\\Varnow\\3.00\"";

// Runs reg.exe once with the arguments; its exit code, or -1 when it could not
// be started or died (Wine reports such a death as exit code 0xFFFFFFFF).
int RegOnce(const std::string& arguments) {
    std::string line = "reg.exe " + arguments;
    STARTUPINFOA startup;
    std::memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                        &process))
        return -1;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

// reg.exe is the tool that sets up the record, not the code under test. Under
// a heavily loaded Wine it now and then fails to start; such a start is tried
// again, a few times, while any real answer of reg.exe counts at once.
int Reg(const std::string& arguments) {
    int code = -1;
    for (int attempt = 0; attempt < 4 && code == -1; ++attempt) {
        if (attempt > 0) Sleep(200);
        code = RegOnce(arguments);
    }
    return code;
}

// A text as one quoted argument: backslashes before the closing quote doubled.
std::string Argument(const std::string& text) {
    std::string quoted = "\"" + text;
    for (std::size_t i = text.size(); i > 0 && text[i - 1] == '\\'; --i) quoted += '\\';
    return quoted + "\"";
}

struct Stored {
    const char* name;
    const char* type;  // REG_SZ, REG_BINARY, ...
    const char* data;  // as reg.exe takes it: text, hex digits, a number
};

class InstallRecordTest : public ::testing::Test {
protected:
    void SetUp() override { DeleteRecord(); }
    void TearDown() override { DeleteRecord(); }

    static void DeleteRecord() {
        Reg("delete " + kKey + " /f /reg:32");
        Reg("delete " + kKey + " /f /reg:64");
    }
    static void Write(const std::vector<Stored>& values, const char* view = "/reg:32") {
        for (const Stored& v : values) {
            ASSERT_EQ(Reg("add " + kKey + " /v " + v.name + " /t " + v.type + " /d " + Argument(v.data) + " " +
                          view + " /f"),
                      0)
                << v.name;
        }
    }
    // Starts from a record that shows which fields the read has touched.
    static InstallInfo Read() {
        InstallInfo info{"untouched", "untouched", true};
        ReadInstallInfo(info);
        return info;
    }
};

TEST_F(InstallRecordTest, ReadsTheRecordOfThe32BitView) {
    const struct {
        std::vector<Stored> values;
        const char* installedTo;
        const char* installedFrom;
        bool fullInstall;
    } cases[] = {
        {{{"InstalledTo", "REG_SZ", "D:\\Game"},
          {"InstalledFrom", "REG_SZ", "E:\\"},
          {"IType", "REG_BINARY", "01000000"}},
         "D:\\Game\\",
         "E:\\\\",
         true},
        {{{"InstalledTo", "REG_EXPAND_SZ", "%ProgramFiles%\\Varnow"},  // not expanded
          {"InstalledFrom", "REG_SZ", "C:\\Program Files (x86)\\Varnow Setup"},
          {"IType", "REG_BINARY", "01"}},
         "%ProgramFiles%\\Varnow\\",
         "C:\\Program Files (x86)\\Varnow Setup\\",
         true},
        {{{"InstalledTo", "REG_SZ", ""},
          {"InstalledFrom", "REG_EXPAND_SZ", "F:"},
          {"IType", "REG_BINARY", "02000000"}},
         "\\",
         "F:\\",
         false},
        {{{"InstalledTo", "REG_SZ", "D:\\Game"}, {"IType", "REG_BINARY", "00000000"}},
         "D:\\Game\\",
         "\\",
         false},                                                         // InstalledFrom absent
        {{{"InstalledFrom", "REG_SZ", "E:\\"}}, "\\", "E:\\\\", false},  // two values absent
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.installedTo);
        DeleteRecord();
        Write(c.values);
        const InstallInfo info = Read();
        EXPECT_EQ(info.InstalledTo, c.installedTo);
        EXPECT_EQ(info.InstalledFrom, c.installedFrom);
        EXPECT_EQ(info.FullInstall, c.fullInstall);
    }
}

TEST_F(InstallRecordTest, RefusesValuesOfOtherTypes) {
    const struct {
        std::vector<Stored> values;
        const char* message;
        const char* installedTo;  // what the read left in the fields
        const char* installedFrom;
    } cases[] = {
        {{{"InstalledTo", "REG_SZ", "D:\\Game"}, {"InstalledFrom", "REG_SZ", "E:\\"}, {"IType", "REG_DWORD", "1"}},
         "Invalid data type for 'IType'",
         "D:\\Game\\",
         "E:\\\\"},
        {{{"InstalledTo", "REG_SZ", "D:\\Game"},
          {"InstalledFrom", "REG_SZ", "E:\\"},
          {"IType", "REG_BINARY", "0100000000"}},  // 5 bytes
         "Invalid data type for 'IType'",
         "D:\\Game\\",
         "E:\\\\"},
        {{{"InstalledTo", "REG_DWORD", "1"}, {"InstalledFrom", "REG_SZ", "E:\\"}},
         "Invalid data type for 'InstalledTo'",
         "untouched",
         "untouched"},
        {{{"InstalledTo", "REG_SZ", "D:\\Game"}, {"InstalledFrom", "REG_MULTI_SZ", "E:\\"}},
         "Invalid data type for 'InstalledFrom'",
         "D:\\Game\\",
         "untouched"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        DeleteRecord();
        Write(c.values);
        InstallInfo info{"untouched", "untouched", true};
        try {
            ReadInstallInfo(info);
            ADD_FAILURE() << "no error";
        } catch (const RegistryError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        EXPECT_EQ(info.InstalledTo, c.installedTo);
        EXPECT_EQ(info.InstalledFrom, c.installedFrom);
        EXPECT_TRUE(info.FullInstall);  // not reached
    }
}

TEST_F(InstallRecordTest, AbsentRecordGivesLoneBackslashes) {
    const std::vector<Stored> record = {{"InstalledTo", "REG_SZ", "C:\\Games\\Varnow64"},
                                        {"InstalledFrom", "REG_SZ", "D:\\"},
                                        {"IType", "REG_BINARY", "01000000"}};
    for (const char* view : {"", "/reg:64"}) {  // no record; a record that is not the game's
        SCOPED_TRACE(view);
        if (*view) Write(record, view);
        InstallInfo info;
        ASSERT_NO_THROW(info = Read());
        EXPECT_EQ(info.InstalledTo, "\\");
        EXPECT_EQ(info.InstalledFrom, "\\");
        EXPECT_FALSE(info.FullInstall);
    }
}

}  // namespace
}  // namespace veldra
