// The Wine registry file reader and the translation of the paths it holds.
//
// The input is a system.reg. It is parsed from memory, every key it gave must
// be found again by its own name, and every text value is translated into a
// host path, which must stay inside the prefix's drive links (or be empty).
// Then the install record is read from the same text through the prefix on
// disk; a broken value may only raise the registry's own error.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "mappicture/Kv3Reg.h"
#include "platform/Registry.h"
#include "platform/WineRegFile.h"

namespace {

namespace stdfs = std::filesystem;
using namespace veldra::registry;

constexpr int kLargestTranslations = 16;  // each walks the disk; keep an input fast

// A prefix with a drive C:, a drive link that loops, one that leads nowhere,
// and some game folders in mixed case.
class Prefix {
public:
    Prefix() {
        root_ = veldra::fuzz::ScratchDir() / "prefix";
        stdfs::create_directories(root_ / "drive_c" / "Games" / "Kv3" / "Maps");
        stdfs::create_directories(root_ / "drive_c" / "GAMES" / "kv3");
        stdfs::create_directories(root_ / "dosdevices");
        stdfs::create_directory_symlink("../drive_c", root_ / "dosdevices" / "c:");
        stdfs::create_symlink("d:", root_ / "dosdevices" / "d:");
        stdfs::create_symlink("../nowhere", root_ / "dosdevices" / "e:");
        setenv("WINEPREFIX", root_.c_str(), 1);
        drives_ = (root_ / "dosdevices").string() + "/";
    }
    std::string File() const { return (root_ / "system.reg").string(); }
    // A translated path: empty, or under a drive link with no ".." in it.
    bool Inside(const std::string& host) const {
        if (host.empty()) return true;
        if (host.compare(0, drives_.size(), drives_) != 0) return false;
        const std::string rest = "/" + host.substr(drives_.size()) + "/";
        return rest.find("/../") == std::string::npos;
    }

private:
    stdfs::path root_;
    std::string drives_;
};

bool IsText(std::uint32_t type) { return type == kString || type == kExpandString || type == kMultiString; }

bool IsSeparatorTerminated(const Prefix& prefix, const std::string& dir) {
    if (dir.empty() || dir.back() != '/') return false;
    return dir == "/" || prefix.Inside(dir.substr(0, dir.size() - 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Prefix prefix;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    wine::Hive hive;
    const bool parsed = wine::ParseRegistryText(text, hive);
    std::string_view first = text.substr(0, text.find('\n'));
    if (!first.empty() && first.back() == '\r') first.remove_suffix(1);
    FUZZ_CHECK(parsed == (first == "WINE REGISTRY Version 2"), "only the header line makes a registry file");
    FUZZ_CHECK(parsed || hive.keys.empty(), "a refused file left keys");

    int translations = 0;
    for (const auto& [path, values] : hive.keys) {
        FUZZ_CHECK(hive.Find(path) == &values, "a key is not found by its own name");
        for (const auto& [name, value] : values) {
            FUZZ_CHECK(wine::FoldName(name) == name, "a value name is not in its folded form");
            if (!IsText(value.type) || translations >= kLargestTranslations) continue;
            ++translations;
            const std::string stored(value.data.begin(), value.data.end());
            const std::string host = ToHostPath(stored.substr(0, stored.find('\0')));
            FUZZ_CHECK(prefix.Inside(host), "a path from the registry left the prefix's drives");
        }
    }

    veldra::fuzz::WriteFile(prefix.File(), data, size);
    veldra::InstallInfo info;
    try {
        veldra::ReadInstallInfo(info);
        FUZZ_CHECK(IsSeparatorTerminated(prefix, info.InstalledTo), "the install directory");
        FUZZ_CHECK(IsSeparatorTerminated(prefix, info.InstalledFrom), "the source directory");
    } catch (const veldra::RegistryError& error) {
        const std::string message = error.what();
        FUZZ_CHECK(message == "Invalid data type for 'InstalledTo'" || message == "Invalid data type for 'InstalledFrom'" ||
                       message == "Invalid data type for 'IType'",
                   "a registry error that names no value of the record");
    }
    return 0;
}
