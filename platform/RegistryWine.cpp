// The registry as a Wine prefix keeps it: HKEY_LOCAL_MACHINE in system.reg,
// drive letters as links in dosdevices/.
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "platform/WineRegFile.h"

namespace veldra::registry {

namespace {

std::string WinePrefix() {
    std::string prefix;
    if (const char* set = std::getenv("WINEPREFIX"); set && *set) {
        prefix = set;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        prefix = std::string(home) + "/.wine";
    }
    while (prefix.size() > 1 && prefix.back() == '/') prefix.pop_back();
    return prefix;
}

// What tells one version of a file from another without reading it.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    explicit FileIdentity(const struct stat& st)
        : device(st.st_dev), inode(st.st_ino), size(st.st_size), modified(st.st_mtim) {}
    bool operator==(const FileIdentity& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
    }
};

// A piece of the file read as it is scanned: small enough to stay in the
// processor's cache between the copy and the scan, where the whole file
// read into fresh memory costs a page fault every 4 KiB.
constexpr std::size_t kPieceBytes = 64 * 1024;

// Reads up to capacity bytes of fd into into, from where it stands; the
// count read, 0 at the end of the file, -1 when it cannot be read.
ssize_t ReadSome(int fd, char* into, std::size_t capacity) {
    for (;;) {
        const ssize_t got = read(fd, into, capacity);
        if (got >= 0 || errno != EINTR) return got;
    }
}

// The keys at paths in the registry file open at fd, of bytes bytes (what
// it holds beyond them is not read). False when the file cannot be read or
// is no registry file.
bool ReadKeys(int fd, std::size_t bytes, const std::vector<std::string>& paths, wine::Hive& hive) {
    const std::unique_ptr<char[]> piece(new char[kPieceBytes]);
    wine::KeyScan scan(paths);
    for (std::size_t left = bytes; left > 0;) {
        const ssize_t got = ReadSome(fd, piece.get(), std::min(kPieceBytes, left));
        if (got < 0) return false;
        if (got == 0) break;  // the file shrank meanwhile: what is there
        left -= static_cast<std::size_t>(got);
        if (!scan.Feed(std::string_view(piece.get(), static_cast<std::size_t>(got)))) break;
    }
    switch (scan.Finish(hive)) {
    case wine::KeyScan::Outcome::Read: return true;
    case wine::KeyScan::Outcome::NotRegistryFile: return false;
    case wine::KeyScan::Outcome::NeedsWholeText: break;
    }
    // A file Wine did not write: read whole, line by line. Its buffer is not
    // cleared first, which for megabytes cost more than the read itself.
    const std::unique_ptr<char[]> whole(new char[bytes ? bytes : 1]);
    if (lseek(fd, 0, SEEK_SET) != 0) return false;
    std::size_t size = 0;
    while (size < bytes) {
        const ssize_t got = ReadSome(fd, whole.get() + size, bytes - size);
        if (got < 0) return false;
        if (got == 0) break;
        size += static_cast<std::size_t>(got);
    }
    return wine::ParseRegistryKeys(std::string_view(whole.get(), size), paths, hive);
}

class WineKey : public Key {
public:
    explicit WineKey(wine::KeyValues values) : values_(std::move(values)) {}

    bool Query(const std::string& name, Value& value) const override {
        auto it = values_.find(wine::FoldName(name));
        if (it == values_.end()) return false;
        value = it->second;
        return true;
    }

private:
    wine::KeyValues values_;
};

bool StartsWithSoftware(const std::string& path) {
    return path.size() > 9 && path[8] == '\\' && wine::FoldName(path.substr(0, 8)) == "software";
}

// The folder a drive link leads to, so that messages name a folder the user
// can find, not a link inside the prefix; the link itself when it leads
// nowhere (or loops). The root folder is "", for components follow with
// their own separator.
std::string FolderOfDriveLink(const std::string& link) {
    char* real = realpath(link.c_str(), nullptr);
    if (!real) return link;
    std::string folder = real;
    std::free(real);
    if (folder == "/") folder.clear();
    return folder;
}

// The values of the key at path in the registry file, read from the file,
// with the identity of the file read. None when the file cannot be read, is
// no registry file or has no such key. Only a regular file is read; opening
// without blocking keeps a named pipe from waiting for a writer.
std::optional<wine::KeyValues> ReadKey(const std::string& file, const std::string& path,
                                       std::optional<FileIdentity>& identity) {
    const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // A 32-bit program's HKLM\Software lands under Wow6432Node in a 64-bit
    // prefix; a 32-bit prefix has no such node and keeps it in place.
    std::vector<std::string> paths;
    if (StartsWithSoftware(path)) paths.push_back("Software\\Wow6432Node\\" + path.substr(9));
    paths.push_back(path);

    wine::Hive hive;
    struct stat st;
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) {
        identity.emplace(st);
        ok = ReadKeys(fd, static_cast<std::size_t>(st.st_size), paths, hive);
    }
    close(fd);
    if (ok)
        for (const std::string& one : paths)
            if (const wine::KeyValues* found = hive.Find(one)) return *found;
    return std::nullopt;
}

// A file's time stamps come from a clock that ticks in steps (some file
// systems keep whole seconds or two), so a file rewritten in place within
// the step after it was read may keep its identity: a reading is only
// remembered once its file is older than that.
constexpr time_t kStampStepSeconds = 2;

// The last answer read from a file, with that file's identity: the record
// is asked for at every Load, and the prefix's megabytes are read again
// only when the file changed.
struct RememberedKey {
    std::string file, path;
    std::optional<FileIdentity> identity;   // none: not to be trusted again
    std::optional<wine::KeyValues> values;  // none: the file has no such key
};

std::mutex rememberedLock;
RememberedKey remembered;

}  // namespace

std::unique_ptr<Key> OpenLocalMachineKey(const std::string& path) {
    const std::string prefix = WinePrefix();
    if (prefix.empty()) return nullptr;
    const std::string file = prefix + "/system.reg";
    struct stat st;
    if (stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;

    const std::lock_guard<std::mutex> lock(rememberedLock);
    if (!remembered.identity || !(*remembered.identity == FileIdentity(st)) || remembered.file != file ||
        remembered.path != path) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::optional<FileIdentity> identity;
        std::optional<wine::KeyValues> values = ReadKey(file, path, identity);
        const bool settled = identity && identity->modified.tv_sec + kStampStepSeconds < now.tv_sec;
        remembered = {file, path, settled ? identity : std::nullopt, std::move(values)};
    }
    if (!remembered.values) return nullptr;
    return std::make_unique<WineKey>(*remembered.values);
}

std::string ToHostPath(const std::string& windowsPath) {
    // Only a path with a drive letter names a place; anything else (a
    // relative path, a UNC path) has no host path, never one relative to the
    // current directory.
    if (windowsPath.size() < 2 || windowsPath[1] != ':') return std::string();
    char drive = windowsPath[0];
    if (drive >= 'A' && drive <= 'Z') drive = static_cast<char>(drive - 'A' + 'a');
    if (drive < 'a' || drive > 'z') return std::string();

    const std::string prefix = WinePrefix();
    if (prefix.empty()) return std::string();
    const std::string link = prefix + "/dosdevices/" + drive + ":";
    struct stat st;
    if (lstat(link.c_str(), &st) != 0) return std::string();
    std::string host = FolderOfDriveLink(link);

    // Windows folds "." and ".." away before the file system sees the path.
    std::vector<std::string> components;
    std::size_t start = 2;
    while (start <= windowsPath.size()) {
        std::size_t stop = windowsPath.find_first_of("\\/", start);
        if (stop == std::string::npos) stop = windowsPath.size();
        std::string component = windowsPath.substr(start, stop - start);
        if (component == "..") {
            if (!components.empty()) components.pop_back();
        } else if (!component.empty() && component != ".") {
            components.push_back(std::move(component));
        }
        start = stop + 1;
    }
    for (const std::string& component : components) host += "/" + component;
    if (host.empty()) return "/";  // the root folder itself
    host = fs::ResolveCaseInsensitive(host);

    // A stored directory with a trailing backslash keeps its separator.
    const char last = windowsPath.back();
    if (last == '\\' || last == '/') host += '/';
    return host;
}

}  // namespace veldra::registry
