#include "deploy/SafeSave.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/FileSystem.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace veldra {

namespace {

namespace stdfs = std::filesystem;

BeforeReplaceHook& Hook() {
    static BeforeReplaceHook hook;
    return hook;
}

// Candidate names for the temporary file: beside the target, so that the
// final rename stays on one file system, and short, so that a long target
// name cannot push it past the system's limit.
std::string TemporaryName(const std::string& target, int attempt) {
    std::string name = fs::DirectoryOf(target) + "~veldra-save";
    if (attempt > 0) name += "-" + std::to_string(attempt);
    return name + ".tmp";
}

constexpr int kNameAttempts = 100;

#ifdef _WIN32
std::string ResolveTarget(const std::string& path) { return path; }

bool Replaceable(const std::string&) { return true; }

// Creates a new temporary file (never an existing one) holding bytes,
// flushed to disk. Its name goes to temporary; "" when none was created.
bool WriteTemporary(const std::string& target, const std::vector<std::uint8_t>& bytes,
                    std::string& temporary) {
    temporary.clear();
    HANDLE file = INVALID_HANDLE_VALUE;
    std::string name;
    for (int attempt = 0; attempt < kNameAttempts && file == INVALID_HANDLE_VALUE; ++attempt) {
        name = TemporaryName(target, attempt);
        file = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) return false;
    }
    if (file == INVALID_HANDLE_VALUE) return false;
    temporary = name;

    bool ok = true;
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        ok = WriteFile(file, bytes.data() + done, chunk, &written, nullptr) && written > 0;
        done += written;
    }
    ok = ok && FlushFileBuffers(file);
    return CloseHandle(file) && ok;
}

void SyncDirectoryOf(const std::string&) {}
#else
// Saving through a symbolic link replaces the file it points to, not the link.
std::string ResolveTarget(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        std::error_code ec;
        stdfs::path resolved = stdfs::canonical(path, ec);
        if (!ec) return resolved.string();
    }
    return path;
}

// Only a regular file (or none at all) is replaced. Renaming over a device,
// a pipe or a socket would swap the special file for a plain one, and would
// report a save to a full-disk device as done. A file the user may not write
// is refused too: the rename needs only the folder's permission, and would
// otherwise replace a file that was made read-only to protect it.
bool Replaceable(const std::string& target) {
    struct stat st;
    if (stat(target.c_str(), &st) != 0) return errno == ENOENT;
    return S_ISREG(st.st_mode) && access(target.c_str(), W_OK) == 0;
}

bool WriteTemporary(const std::string& target, const std::vector<std::uint8_t>& bytes,
                    std::string& temporary) {
    temporary.clear();
    int fd = -1;
    std::string name;
    for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
        name = TemporaryName(target, attempt);
        fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    temporary = name;

    // A replaced file keeps its permission bits.
    struct stat st;
    if (stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) fchmod(fd, st.st_mode & 07777);

    bool ok = true;
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        ok = written > 0;
        if (ok) done += static_cast<std::size_t>(written);
    }
    ok = ok && fsync(fd) == 0;
    return close(fd) == 0 && ok;
}

// Makes the rename itself durable; a failure here loses nothing.
void SyncDirectoryOf(const std::string& path) {
    std::string dir = fs::DirectoryOf(path);
    if (dir.empty()) dir = ".";
    const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}
#endif

}  // namespace

bool WriteFileSafely(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    const std::string target = ResolveTarget(path);
    if (!Replaceable(target)) return false;
    std::string temporary;
    bool ok = WriteTemporary(target, bytes, temporary);
    if (ok && Hook()) ok = Hook()(temporary);
    if (ok) ok = fs::RenameOver(temporary, target);
    if (!ok) {
        if (!temporary.empty()) fs::RemoveFile(temporary);
        return false;
    }
    SyncDirectoryOf(target);
    return true;
}

void SetBeforeReplaceHook(BeforeReplaceHook hook) { Hook() = std::move(hook); }

}  // namespace veldra
