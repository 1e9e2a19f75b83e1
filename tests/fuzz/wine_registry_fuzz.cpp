// The Wine registry file reader and the translation of the paths it holds.
//
// The input is a system.reg. It is parsed from memory, every key it gave must
// be found again by its own name, reading only some of its keys must give
// those keys alike (as must the scan for their sections, the text whole or
// in pieces), and every text value is translated into a host path,
// which must stay inside the prefix's drive links (or be empty).
// Then the install record is read from the same text through the prefix on
// disk; a broken value may only raise the registry's own error.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "mappicture/Kv3Reg.h"
#include "platform/Registry.h"
#include "platform/WineRegFile.h"

namespace {

namespace stdfs = std::filesystem;
using namespace veldra::registry;

constexpr int kLargestTranslations = 16;    // each walks the disk; keep an input fast
constexpr std::size_t kLargestWanted = 16;  // keys read alone, beside the whole reading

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
        // A path names the folder its drive link leads to, or the link
        // itself when it leads nowhere.
        for (const char* drive : {"c:", "d:", "e:"}) {
            const stdfs::path link = root_ / "dosdevices" / drive;
            std::error_code error;
            const stdfs::path folder = stdfs::canonical(link, error);
            drives_.push_back((error ? link : folder).string() + "/");
        }
    }
    std::string File() const { return (root_ / "system.reg").string(); }
    // A translated path: empty, or under a drive's folder with no ".." in it.
    bool Inside(const std::string& host) const {
        if (host.empty()) return true;
        const std::string dir = host + "/";
        for (const std::string& drive : drives_)
            if (dir.compare(0, drive.size(), drive) == 0)
                return ("/" + dir.substr(drive.size())).find("/../") == std::string::npos;
        return false;
    }

private:
    stdfs::path root_;
    std::vector<std::string> drives_;
};

bool SameValues(const wine::KeyValues& a, const wine::KeyValues& b) {
    if (a.size() != b.size()) return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
        if (i->first != j->first || i->second.type != j->second.type || i->second.data != j->second.data)
            return false;
    return true;
}

// The scan for section lines, given the text whole and in pieces (of a
// length the text itself chooses), finds what reading some keys gave.
void CheckScanningForKeys(std::string_view text, const std::vector<std::string>& wanted, const wine::Hive& some) {
    const auto same = [&some](const wine::Hive& found) {
        if (found.keys.size() != some.keys.size()) return false;
        for (auto i = found.keys.begin(), j = some.keys.begin(); i != found.keys.end(); ++i, ++j)
            if (i->first != j->first || !SameValues(i->second, j->second)) return false;
        return true;
    };
    wine::Hive found;
    const bool parsed = wine::ParseRegistryKeys(text, wanted, found);
    FUZZ_CHECK(wine::FindRegistryKeys(text, wanted, found) == parsed, "the scan disagrees on the header");
    FUZZ_CHECK(same(found), "the scan found other keys or values");

    const std::size_t length = text.empty() ? 1 : 1 + static_cast<unsigned char>(text.back()) % 61;
    wine::KeyScan scan(wanted);
    for (std::size_t at = 0; at < text.size() && scan.Feed(text.substr(at, length)); at += length) {
    }
    wine::Hive pieces;
    switch (scan.Finish(pieces)) {
    case wine::KeyScan::Outcome::Read:
        FUZZ_CHECK(parsed && same(pieces), "the scan in pieces found other keys or values");
        break;
    case wine::KeyScan::Outcome::NotRegistryFile:
        FUZZ_CHECK(!parsed && pieces.keys.empty(), "the scan in pieces refused a registry file");
        break;
    case wine::KeyScan::Outcome::NeedsWholeText:
        FUZZ_CHECK(parsed && pieces.keys.empty(), "the scan in pieces gave up on a file that is none");
        break;
    }
}

// Reading every other key of the whole reading (the first kLargestWanted
// of them, and the install record's key) alone gives exactly those keys
// with exactly their values. The bound keeps a file of thousands of keys
// from folding every one of them three times over.
void CheckReadingSomeKeys(std::string_view text, bool parsed, const wine::Hive& whole) {
    std::vector<std::string> wanted = {"Software\\Wow6432Node\\Microsoft\\Microsoft Games\\Varnow\\3.00"};
    bool take = true;
    for (const auto& entry : whole.keys) {
        if (wanted.size() > kLargestWanted) break;
        if (take) wanted.push_back(entry.first);
        take = !take;
    }
    wine::Hive some;
    FUZZ_CHECK(wine::ParseRegistryKeys(text, wanted, some) == parsed, "the readings disagree on the header");
    std::set<const wine::KeyValues*> expected;  // a path may be wanted twice
    for (const std::string& path : wanted) {
        const wine::KeyValues* one = some.Find(path);
        const wine::KeyValues* all = whole.Find(path);
        FUZZ_CHECK((one != nullptr) == (all != nullptr), "a key found by one reading only");
        if (!all) continue;
        FUZZ_CHECK(SameValues(*one, *all), "a key's values differ between the readings");
        expected.insert(all);
    }
    FUZZ_CHECK(some.keys.size() == expected.size(), "reading some keys gave others too");
    CheckScanningForKeys(text, wanted, some);
}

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
    CheckReadingSomeKeys(text, parsed, hive);

    int translations = 0;
    std::size_t looked = 0;
    for (const auto& [path, values] : hive.keys) {
        // Each lookup folds the whole path again: the first keys suffice.
        if (looked++ < kLargestWanted)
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
        FUZZ_CHECK(message == "Invalid data type for 'InstalledTo'" ||
                       message == "Invalid data type for 'InstalledFrom'" ||
                       message == "Invalid data type for 'IType'",
                   "a registry error that names no value of the record");
    }
    return 0;
}
