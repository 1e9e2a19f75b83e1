/*
 * Finds a work folder by trying to create a file in the program's Temp and, if that fails, builds
 * a per-user path from the environment. Deciding makes no folder: EnsureWorkDirectory does that
 * later, and only for a layout marked perUserWork. CurrentRunLayout keeps the first decision in
 * one mutex-guarded slot, which ForgetRunLayout empties.
 */
#include "platform/RunLayout.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/FileSystem.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace veldra {

namespace {

using fs::kSep;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string WithSeparator(std::string dir) {
    // An empty dir stays empty; adding a separator would turn it into the root folder.
    if (!dir.empty() && dir.back() != kSep && dir.back() != '/') dir += kSep;
    return dir;
}

// Whether a new file can be made in dir: the one honest test of writing,
// since permission bits say nothing of read-only mounts, ACLs or a Windows
// folder under Program Files. The file goes again at once.
bool CanCreateFileIn(const std::string& dir) {
    if (!fs::DirectoryExists(dir)) return false;
#ifdef _WIN32
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = dir + "veldra-write-test-" + std::to_string(GetCurrentProcessId()) + "-" +
                                 std::to_string(attempt) + ".tmp";
        // CREATE_NEW fails rather than open an existing file, so nothing of the user's is touched,
        // and closing the handle deletes the file.
        HANDLE file = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            return true;
        }
        // Only a name already taken is worth another number; any other error means the folder
        // refuses new files.
        if (GetLastError() != ERROR_FILE_EXISTS) return false;
    }
    return false;
#else
    std::string name = dir + ".veldra-write-test-XXXXXX";
    // mkstemp writes the name it chose over the X's, so it needs the string's own buffer, and
    // unlink below then gets the real name.
    const int file = mkstemp(&name[0]);
    if (file < 0) return false;
    close(file);
    unlink(name.c_str());
    return true;
#endif
}

#ifndef _WIN32
std::string HomeDirectory() {
    std::string home = Environment("HOME");
    if (home.empty()) {
        if (const passwd* entry = getpwuid(geteuid())) home = entry->pw_dir ? entry->pw_dir : "";
    }
    return home;
}
#endif

// Makes dir and any missing parents; the new folders are the user's alone.
bool MakeDirectories(const std::string& dir) {
    for (std::size_t i = 1; i <= dir.size(); ++i) {
        // Stops at each separator and at the end: "/a/b/" gives "/a", "/a/b", then the whole.
        // Starting at 1 keeps a leading separator from yielding an empty part.
        if (i < dir.size() && dir[i] != kSep && dir[i] != '/') continue;
        const std::string part = dir.substr(0, i);
        if (fs::DirectoryExists(part)) continue;
#ifdef _WIN32
        if (!CreateDirectoryA(part.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return false;
#else
        // Another process may make the folder after the check above, so EEXIST is no failure. If a
        // plain file holds the name, the final check reports it.
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
#endif
    }
    return fs::DirectoryExists(dir);
}

struct Decided {
    std::mutex mutex;
    std::optional<RunLayout> layout;
};

Decided& TheDecided() {
    static Decided decided;
    return decided;
}

}  // namespace

std::string PerUserWorkDirectory() {
#ifdef _WIN32
    const std::string base = Environment("LOCALAPPDATA");
    if (base.empty()) return std::string();
    return WithSeparator(base) + "Veldra" + kSep + "Temp" + kSep;
#else
    // A relative XDG_CACHE_HOME is to be ignored, as the base directory rules say.
    std::string base = Environment("XDG_CACHE_HOME");
    if (base.empty() || base[0] != '/') {
        const std::string home = HomeDirectory();
        if (home.empty()) return std::string();
        base = WithSeparator(home) + ".cache";
    }
    return WithSeparator(base) + "veldra" + kSep + "Temp" + kSep;
#endif
}

RunLayout DecideRunLayout(const std::string& programDir) {
    RunLayout layout;
    layout.programDir = programDir;
    layout.exeDir = programDir + kSep + "Exe" + kSep;
    layout.workDir = programDir + kSep + "Temp" + kSep;
    // A missing Temp fails this test too, so it also leads to the per-user folder.
    if (CanCreateFileIn(layout.workDir)) return layout;
    const std::string perUser = PerUserWorkDirectory();
    // perUserWork stays false here, so EnsureWorkDirectory will not try to create Temp.
    if (perUser.empty()) return layout;
    layout.workDir = perUser;
    layout.perUserWork = true;
    return layout;
}

RunLayout CurrentRunLayout() {
    Decided& decided = TheDecided();
    std::lock_guard<std::mutex> lock(decided.mutex);
    // The lock is held during the disk test, so threads calling at the same time wait and get the
    // same layout.
    if (!decided.layout) decided.layout = DecideRunLayout(fs::ProgramDirectory());
    // Returned as a copy, made before the lock is released, so a later ForgetRunLayout cannot
    // invalidate it.
    return *decided.layout;
}

void ForgetRunLayout() {
    Decided& decided = TheDecided();
    std::lock_guard<std::mutex> lock(decided.mutex);
    decided.layout.reset();
}

bool EnsureWorkDirectory(const RunLayout& layout) {
    if (fs::DirectoryExists(layout.workDir)) return true;
    return layout.perUserWork && MakeDirectories(layout.workDir);
}

}  // namespace veldra
