// What Explorer and the Start menu show of each program: its icon and the
// version information of its Properties, read back from the built files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>

#include "WindowsTestSupport.h"

namespace veldra {
namespace {

// Reads the version resource and icons straight from the built program files, without starting
// them. One test walks kPrograms: ProgramFolder completes each relative path, and VersionString
// looks up texts in the block that GetFileVersionInfoA has filled. The resource holds the version
// twice, as text and as numbers, so both are compared with VELDRA_VERSION. A failed ASSERT ends
// the whole test, leaving later programs unchecked.
struct Program {
    const char* file;  // relative to the program folder, the tests' parent
    const char* description;
};

const Program kPrograms[] = {
    {"Veldra.exe", "Veldra, the deployment zone editor for Kv3 battles"},
    {"veldra-cli.exe", "Veldra's deployments on the command line"},
    {"Exe\\Kv2Tga.exe", "Kv2Tga, the converter of Kv3 map overviews to TGA"},
};

std::string ProgramFolder() {
    const std::string tests = testing::TestProgramDirectory();
    // Drops the last path component: C:\out\tests becomes C:\out.
    return tests.substr(0, tests.find_last_of('\\'));
}

std::string VersionString(const std::vector<char>& info, const std::string& name) {
    void* value = nullptr;
    UINT length = 0;
    const std::string query = "\\StringFileInfo\\040904B0\\" + name;
    // The length counts the closing null, which is cut off below; refusing zero here keeps length
    // - 1 from wrapping round.
    if (!VerQueryValueA(info.data(), query.c_str(), &value, &length) || length == 0) return "(none)";
    return std::string(static_cast<const char*>(value), length - 1);
}

TEST(ProgramResources, EachProgramCarriesTheIconAndItsVersionInformation) {
    for (const Program& program : kPrograms) {
        const std::string path = ProgramFolder() + "\\" + program.file;
        SCOPED_TRACE(path);
        const DWORD size = GetFileVersionInfoSizeA(path.c_str(), nullptr);
        ASSERT_GT(size, 0u);
        std::vector<char> info(size);
        ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size, info.data()));
        EXPECT_EQ(VersionString(info, "ProductName"), "Veldra");
        EXPECT_EQ(VersionString(info, "ProductVersion"), VELDRA_VERSION);
        EXPECT_EQ(VersionString(info, "FileDescription"), program.description);
        EXPECT_EQ(VersionString(info, "CompanyName"), "Veldra contributors");

        // Will point into info's buffer, so it is valid only as long as info is.
        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT length = 0;
        ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
        // Each DWORD packs two 16-bit parts: 0x00020003 and 0x00040000 give "2.3.4". The fourth
        // part is not compared.
        const std::string version = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                                    std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                                    std::to_string(HIWORD(fixed->dwFileVersionLS));
        EXPECT_EQ(version, VELDRA_VERSION);

        // The icon Explorer draws: the first icon group, in its small and large sizes.
        EXPECT_EQ(ExtractIconExA(path.c_str(), -1, nullptr, nullptr, 0), 1u) << "one icon";
        HICON large = nullptr, small = nullptr;
        ExtractIconExA(path.c_str(), 0, &large, &small, 1);
        ASSERT_NE(large, nullptr);
        ASSERT_NE(small, nullptr);
        ICONINFO icon{};
        ASSERT_TRUE(GetIconInfo(large, &icon));
        BITMAP bitmap{};
        GetObjectA(icon.hbmColor, sizeof bitmap, &bitmap);
        EXPECT_EQ(bitmap.bmWidth, GetSystemMetrics(SM_CXICON));
        // GetIconInfo hands out bitmaps that the caller must delete, separately from the icons
        // that ExtractIconExA created.
        DeleteObject(icon.hbmColor);
        DeleteObject(icon.hbmMask);
        DestroyIcon(large);
        DestroyIcon(small);
    }
}

}  // namespace
}  // namespace veldra
