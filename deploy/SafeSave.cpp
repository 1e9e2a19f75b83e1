#include "deploy/SafeSave.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <random>
#include <set>
#include <system_error>

#include "platform/FileSystem.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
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

const std::string kScratchPrefix = "~veldra-save";
const std::string kScratchSuffix = ".tmp";

// An unheld scratch file older than this was left by a save that ended
// without cleaning up (killed, crashed, the power gone).
constexpr long long kStaleSeconds = 24 * 60 * 60;

// Enough random names for any number of leftovers; more failures than this
// in a row mean the folder refuses new files for another reason.
constexpr int kNameAttempts = 16;

// 64 random bits per name, mixed from the system's entropy (where the
// library has some: older MinGW's random_device has none), the clock, the
// process and a counter, so that two saves at once never pick one name.
std::string RandomPart() {
    static std::atomic<std::uint64_t> counter{0};
    std::uint64_t x = 0;
    try {
        std::random_device entropy;
        x = static_cast<std::uint64_t>(entropy()) << 32 ^ entropy();
    } catch (const std::exception&) {
    }
    x ^= static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
#ifdef _WIN32
    x ^= static_cast<std::uint64_t>(GetCurrentProcessId()) << 40;
#else
    x ^= static_cast<std::uint64_t>(getpid()) << 40;
#endif
    x += 0x9E3779B97F4A7C15ull * ++counter;
    // splitmix64's finaliser spreads every input bit over the whole name.
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    static const char kHex[] = "0123456789abcdef";
    std::string part;
    for (int shift = 60; shift >= 0; shift -= 4) part += kHex[(x >> shift) & 15];
    return part;
}

// Beside the target, so that the final rename stays on one file system, and
// short, so that a long target name cannot push it past the system's limit.
std::string ScratchName(const std::string& target) {
    return fs::DirectoryOf(target) + kScratchPrefix + "-" + RandomPart() + kScratchSuffix;
}

// Each folder is swept once per process: the first save into it removes
// what earlier runs left, later ones find nothing new that is a day old.
bool FirstSaveInto(const std::string& folder) {
    static std::mutex mutex;
    static std::set<std::string> swept;
    std::lock_guard<std::mutex> lock(mutex);
    return swept.insert(folder).second;
}

// Writes the whole of data to the open scratch file.
#ifdef _WIN32
bool WriteAll(HANDLE file, const std::uint8_t* data, std::size_t size, FileError& why) {
    std::size_t done = 0;
    while (done < size) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size - done, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, data + done, chunk, &written, nullptr) || written == 0) {
            why = FileErrorFromWindows(GetLastError());
            return false;
        }
        done += written;
    }
    return true;
}
#else
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size, FileError& why) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t written = write(fd, data + done, size - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            why = FileErrorFromErrno(written < 0 ? errno : ENOSPC);
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}
#endif

#ifdef _WIN32
std::string ResolveTarget(const std::string& path) { return path; }

bool Replaceable(const std::string& target, FileError& why) {
    switch (fs::KindOf(target)) {
    case fs::FileKind::None:
    case fs::FileKind::Regular: return true;
    case fs::FileKind::Directory: why = {FileReason::IsFolder, ""}; return false;
    case fs::FileKind::Other: why = {FileReason::NotRegular, ""}; return false;
    }
    return true;
}

// The folder's scratch files that are a day old. A file that a save still
// writes is open without sharing, so that its deletion fails.
void RemoveStaleScratchFiles(const std::string& folder) {
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((folder + kScratchPrefix + "*" + kScratchSuffix).c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const auto ticks = [](const FILETIME& t) {
        return static_cast<std::uint64_t>(t.dwHighDateTime) << 32 | t.dwLowDateTime;
    };
    const std::uint64_t staleTicks = static_cast<std::uint64_t>(kStaleSeconds) * 10000000ull;
    do {
        const bool plain =
            (entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
        const std::uint64_t written = ticks(entry.ftLastWriteTime);
        if (plain && IsScratchFileName(entry.cFileName) && written + staleTicks < ticks(now))
            DeleteFileA((folder + entry.cFileName).c_str());
    } while (FindNextFileA(search, &entry));
    FindClose(search);
}

// Creates a new scratch file (never an existing one) holding what produce
// gives, flushed to disk. Its name goes to scratch; "" when none was made.
bool WriteScratch(const std::string& target, const std::function<bool(const WriteChunk&)>& produce,
                  std::string& scratch, FileError& why) {
    scratch.clear();
    HANDLE file = INVALID_HANDLE_VALUE;
    std::string name;
    for (int attempt = 0; attempt < kNameAttempts && file == INVALID_HANDLE_VALUE; ++attempt) {
        name = ScratchName(target);
        // No sharing: while it is written, no other process opens or deletes it.
        file = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        const DWORD code = file == INVALID_HANDLE_VALUE ? GetLastError() : 0;
        if (code != 0 && code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS) {
            why = FileErrorFromWindows(code);
            return false;
        }
    }
    if (file == INVALID_HANDLE_VALUE) {
        why = FileErrorFromWindows(ERROR_FILE_EXISTS);
        return false;
    }
    scratch = name;

    bool ok = produce([&](const std::uint8_t* data, std::size_t size) { return WriteAll(file, data, size, why); });
    if (ok && !FlushFileBuffers(file)) {
        why = FileErrorFromWindows(GetLastError());
        ok = false;
    }
    if (!CloseHandle(file) && ok) {
        why = FileErrorFromWindows(GetLastError());
        ok = false;
    }
    return ok;
}

bool Replace(const std::string& scratch, const std::string& target, FileError& why) {
    if (fs::RenameOver(scratch, target)) return true;
    why = FileErrorFromWindows(GetLastError());
    return false;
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
bool Replaceable(const std::string& target, FileError& why) {
    struct stat st;
    if (stat(target.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;
        why = FileErrorFromErrno(errno);
        return false;
    }
    if (S_ISDIR(st.st_mode))
        why = {FileReason::IsFolder, ""};
    else if (!S_ISREG(st.st_mode))
        why = {FileReason::NotRegular, ""};
    else if (access(target.c_str(), W_OK) != 0)
        why = FileErrorFromErrno(errno);
    return !why.Failed();
}

// A scratch file of the folder that is a day old and that no process holds:
// the lock its save held ended with that save's process. It is checked and
// locked through one open file, so that what is removed is what was checked.
void RemoveIfStale(const std::string& path, std::time_t now) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_mtime + kStaleSeconds > now) return;
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat opened;
    const bool same = fstat(fd, &opened) == 0 && opened.st_dev == st.st_dev && opened.st_ino == st.st_ino;
    if (same && flock(fd, LOCK_EX | LOCK_NB) == 0) unlink(path.c_str());
    close(fd);
}

void RemoveStaleScratchFiles(const std::string& folder) {
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    std::vector<std::string> found;
    while (const dirent* entry = readdir(dir))
        if (IsScratchFileName(entry->d_name)) found.push_back(folder + entry->d_name);
    closedir(dir);
    const std::time_t now = std::time(nullptr);
    for (const std::string& path : found) RemoveIfStale(path, now);
}

// Creates a new scratch file (never an existing one) holding what produce
// gives, flushed to disk, its descriptor open and locked in fd until the
// caller has renamed it. Its name goes to scratch; "" when none was made.
bool WriteScratch(const std::string& target, const std::function<bool(const WriteChunk&)>& produce,
                  std::string& scratch, int& fd, FileError& why) {
    scratch.clear();
    fd = -1;
    std::string name;
    for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
        name = ScratchName(target);
        fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            why = FileErrorFromErrno(errno);
            return false;
        }
    }
    if (fd < 0) {
        why = FileErrorFromErrno(EEXIST);
        return false;
    }
    scratch = name;
    // Held for the file's lifetime: a sweep by another process sees it is in use.
    // A file system without locks still saves; it relies on the age alone.
    flock(fd, LOCK_EX | LOCK_NB);

    // A replaced file keeps its permission bits.
    struct stat st;
    if (stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) fchmod(fd, st.st_mode & 07777);

    bool ok = produce([&](const std::uint8_t* data, std::size_t size) { return WriteAll(fd, data, size, why); });
    if (ok && fsync(fd) != 0) {
        why = FileErrorFromErrno(errno);
        ok = false;
    }
    return ok;
}

bool Replace(const std::string& scratch, const std::string& target, FileError& why) {
    if (fs::RenameOver(scratch, target)) return true;
    why = FileErrorFromErrno(errno);
    return false;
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

bool IsScratchFileName(const std::string& name) {
    if (name.size() < kScratchPrefix.size() + kScratchSuffix.size() ||
        name.compare(0, kScratchPrefix.size(), kScratchPrefix) != 0 ||
        name.compare(name.size() - kScratchSuffix.size(), kScratchSuffix.size(), kScratchSuffix) != 0)
        return false;
    const std::string middle =
        name.substr(kScratchPrefix.size(), name.size() - kScratchPrefix.size() - kScratchSuffix.size());
    if (middle.empty()) return true;
    if (middle[0] != '-' || middle.size() < 2 || middle.size() > 17) return false;
    return std::all_of(middle.begin() + 1, middle.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool WriteFileSafely(const std::string& path, const std::function<bool(const WriteChunk&)>& produce,
                     FileError* error) {
    const std::string target = ResolveTarget(path);
    FileError why;
    if (!Replaceable(target, why)) return Fail(error, why);
    const std::string folder = fs::DirectoryOf(target);
    if (FirstSaveInto(folder.empty() ? fs::CurrentDir() : folder)) RemoveStaleScratchFiles(folder);

    std::string scratch;
#ifdef _WIN32
    bool ok = WriteScratch(target, produce, scratch, why);
#else
    int fd = -1;
    bool ok = WriteScratch(target, produce, scratch, fd, why);
#endif
    if (ok && Hook()) ok = Hook()(scratch);
    if (ok) ok = Replace(scratch, target, why);
    if (!ok && !scratch.empty()) fs::RemoveFile(scratch);
#ifndef _WIN32
    if (fd >= 0) close(fd);  // the lock ends once the file is the target or gone
#endif
    if (!ok) return Fail(error, why);
    SyncDirectoryOf(target);
    return true;
}

bool WriteFileSafely(const std::string& path, const std::vector<std::uint8_t>& bytes, FileError* error) {
    return WriteFileSafely(
        path, [&](const WriteChunk& write) { return write(bytes.data(), bytes.size()); }, error);
}

void SetBeforeReplaceHook(BeforeReplaceHook hook) { Hook() = std::move(hook); }

}  // namespace veldra
