// The registry as a Wine prefix keeps it: HKEY_LOCAL_MACHINE in system.reg,
// drive letters as links in dosdevices/.
#include <cstdlib>
#include <memory>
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

// The bytes of the registry file at path. Read into a buffer that is not
// cleared first: for a prefix's megabytes, clearing it cost more than the
// read itself. Only a regular file is read; opening without blocking keeps a
// named pipe from waiting for a writer.
struct FileText {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
    std::string_view View() const { return {bytes.get(), size}; }
};

bool ReadRegistryFile(const std::string& path, FileText& text) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) {
        const auto size = static_cast<std::size_t>(st.st_size);
        text.bytes.reset(new char[size ? size : 1]);
        while (ok && text.size < size) {
            const ssize_t got = read(fd, text.bytes.get() + text.size, size - text.size);
            if (got > 0) text.size += static_cast<std::size_t>(got);
            else if (got == 0) break;  // the file shrank meanwhile: what is there
            else ok = errno == EINTR;
        }
    }
    close(fd);
    return ok;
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

}  // namespace

std::unique_ptr<Key> OpenLocalMachineKey(const std::string& path) {
    const std::string prefix = WinePrefix();
    if (prefix.empty()) return nullptr;
    FileText text;
    if (!ReadRegistryFile(prefix + "/system.reg", text)) return nullptr;
    // A 32-bit program's HKLM\Software lands under Wow6432Node in a 64-bit
    // prefix; a 32-bit prefix has no such node and keeps it in place.
    std::vector<std::string> paths;
    if (StartsWithSoftware(path)) paths.push_back("Software\\Wow6432Node\\" + path.substr(9));
    paths.push_back(path);

    wine::Hive hive;
    if (!wine::ParseRegistryKeys(text.View(), paths, hive)) return nullptr;
    const wine::KeyValues* found = nullptr;
    for (auto it = paths.begin(); !found && it != paths.end(); ++it) found = hive.Find(*it);
    if (!found) return nullptr;
    return std::make_unique<WineKey>(*found);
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
