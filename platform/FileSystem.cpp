#include "platform/FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "platform/RunLayout.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace veldra::fs {

namespace {

// Built on first use, so it is ready even when called during static initialisation. An empty value
// means that no override is set.
std::string& ProgramDirectoryOverride() {
    static std::string value;
    return value;
}

std::string StripTrailingSeparator(std::string dir) {
    if (!dir.empty() && (dir.back() == kSep || dir.back() == '/')) dir.pop_back();
    return dir;
}

bool IsSeparator(char c) {
#ifdef _WIN32
    return c == '\\' || c == '/';
#else
    return c == '/';
#endif
}

#ifndef _WIN32
bool EqualsIgnoringAsciiCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Keeps in best the first, in name order, of the entries that equal name
// but for the case of ASCII letters.
void ConsiderMatch(const std::string& entry, const std::string& name, std::string& best) {
    if (EqualsIgnoringAsciiCase(entry, name) && (best.empty() || entry < best)) best = entry;
}
#endif

}  // namespace

std::string ProgramDirectory() {
    const std::string& forced = ProgramDirectoryOverride();
    if (!forced.empty()) return StripTrailingSeparator(forced);
#ifdef _WIN32
    // A path that fills the buffer may have been cut: try again with more room.
    std::string exe(MAX_PATH, '\0');
    for (;;) {
        DWORD length = GetModuleFileNameA(nullptr, &exe[0], static_cast<DWORD>(exe.size()));
        // A cut path returns the full buffer size, so only a smaller length proves that the path
        // fitted; the buffer grows 260, 520, 1040 and so on.
        if (length < exe.size()) {
            exe.resize(length);
            break;
        }
        exe.resize(exe.size() * 2);
    }
#else
    // With the error code a failed read gives an empty path instead of throwing, and the directory
    // then comes out as "".
    std::error_code ec;
    std::string exe = std::filesystem::read_symlink("/proc/self/exe", ec).string();
#endif
    std::string dir = DirectoryOf(exe);
    return StripTrailingSeparator(dir);
}

void OverrideProgramDirectory(const std::string& dir) {
    // Stored before the layout is decided below, so that ProgramDirectory already answers the new
    // directory by then.
    ProgramDirectoryOverride() = dir;
    // A test's program folder gets its layout at once, as a program does at
    // start-up; the real directory's is decided again on its next use.
    ForgetRunLayout();
    if (!dir.empty()) CurrentRunLayout();
}

#ifdef _WIN32
bool FileExists(const std::string& path) {
    // FindFirstFileA takes a pattern: "*" or "?" would match other names.
    if (path.empty() || path.find_first_of("*?") != std::string::npos) return false;
    WIN32_FIND_DATAA data;
    HANDLE handle = FindFirstFileA(path.c_str(), &data);
    if (handle == INVALID_HANDLE_VALUE) return false;
    FindClose(handle);
    return (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool DirectoryExists(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    // The failure value has all bits set, so it would pass the directory test if it were not ruled
    // out first.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool SetCurrentDir(const std::string& path) { return SetCurrentDirectoryA(path.c_str()) != 0; }

std::string CurrentDir() {
    // Asked with too small a buffer, the call answers the size it needs.
    std::string dir(MAX_PATH, '\0');
    for (;;) {
        DWORD length = GetCurrentDirectoryA(static_cast<DWORD>(dir.size()), &dir[0]);
        if (length < dir.size()) {
            dir.resize(length);
            return dir;
        }
        // The size answered includes the closing null: for a directory of 300 characters the call
        // gives 301, the buffer becomes 302, and the next round returns 300. Looping also covers a
        // directory that changes between two calls.
        dir.resize(length + 1);
    }
}

bool RemoveFile(const std::string& path) { return DeleteFileA(path.c_str()) != 0; }

FileKind KindOf(const std::string& path) {
    if (path.empty()) return FileKind::None;
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return FileKind::None;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return FileKind::Directory;
    if (attributes & FILE_ATTRIBUTE_DEVICE) return FileKind::Other;
    return FileKind::Regular;
}

bool RenameOver(const std::string& from, const std::string& to) {
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

std::string ResolveCaseInsensitive(const std::string& path) { return path; }
#else
bool FileExists(const std::string& path) {
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool SetCurrentDir(const std::string& path) { return !path.empty() && chdir(path.c_str()) == 0; }

std::string CurrentDir() {
    std::error_code ec;
    return std::filesystem::current_path(ec).string();
}

bool RemoveFile(const std::string& path) {
    struct stat st;
    // lstat looks at a link itself, so a link to a directory is removed as a link and its target
    // stays. Real directories are refused before unlink is tried.
    if (lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    return unlink(path.c_str()) == 0;
}

FileKind KindOf(const std::string& path) {
    struct stat st;
    // stat follows links, so a link whose target is gone counts as None.
    if (path.empty() || stat(path.c_str(), &st) != 0) return FileKind::None;
    if (S_ISREG(st.st_mode)) return FileKind::Regular;
    if (S_ISDIR(st.st_mode)) return FileKind::Directory;
    return FileKind::Other;
}

bool RenameOver(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

std::string ResolveCaseInsensitive(const std::string& path) {
    struct stat st;
    if (path.empty() || lstat(path.c_str(), &st) == 0) return path;

    // Walk component by component from the root (or the current directory).
    std::string resolved;
    std::size_t start = 0;
    if (path[0] == '/') {
        resolved = "/";
        start = 1;
    }
    while (start <= path.size()) {
        std::size_t stop = path.find('/', start);
        if (stop == std::string::npos) stop = path.size();
        std::string component = path.substr(start, stop - start);
        const bool last = stop >= path.size();
        std::string base = resolved.empty() ? std::string(".") : resolved;
        std::string candidate = resolved + component;
        if (!component.empty() && component != "." && component != ".." && lstat(candidate.c_str(), &st) != 0) {
            std::string match;
            if (DIR* dir = opendir(base.c_str())) {
                while (dirent* entry = readdir(dir)) ConsiderMatch(entry->d_name, component, match);
                closedir(dir);
            }
            // Nothing on disk: the rest stays as built, the part found stays resolved.
            if (match.empty()) return resolved + path.substr(start);
            candidate = resolved + match;
        }
        resolved = candidate;
        if (last) break;
        resolved += '/';
        start = stop + 1;
    }
    return resolved;
}
#endif

std::vector<std::string> ResolveNamesIn(const std::string& dir, const std::vector<std::string>& names) {
    std::vector<std::string> resolved = names;
#ifndef _WIN32
    // Names that are there as given need no listing; the folder is listed
    // only when one is not, and then once for all of them.
    std::vector<bool> exact(names.size(), false);
    bool allExact = true;
    for (std::size_t i = 0; i < names.size(); ++i) {
        struct stat st;
        exact[i] = !names[i].empty() && lstat((dir + names[i]).c_str(), &st) == 0;
        allExact = allExact && exact[i];
    }
    if (allExact) return resolved;
    std::vector<std::string> matches(names.size());
    if (DIR* folder = opendir(dir.empty() ? "." : dir.c_str())) {
        while (dirent* entry = readdir(folder)) {
            for (std::size_t i = 0; i < names.size(); ++i)
                if (!exact[i]) ConsiderMatch(entry->d_name, names[i], matches[i]);
        }
        closedir(folder);
    }
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!exact[i] && !matches[i].empty()) resolved[i] = matches[i];
#else
    (void)dir;  // the file system ignores case
#endif
    return resolved;
}

std::string DirectoryOf(const std::string& path) {
    // The index runs one past the character tested, so the unsigned counter stops at 0 without
    // wrapping.
    for (std::size_t i = path.size(); i > 0; --i)
        if (IsSeparator(path[i - 1])) return path.substr(0, i);
    return std::string();
}

std::string FileNameOf(const std::string& path) { return path.substr(DirectoryOf(path).size()); }

#ifdef _WIN32
std::optional<FileIdentity> IdentityOf(const std::string& path) {
    // No access asked: the identity of a file no one may read is known too.
    // Backup semantics open a folder as well.
    HANDLE file = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileInformationByHandle(file, &info) != 0;
    CloseHandle(file);
    if (!known) return std::nullopt;
    return FileIdentity{info.dwVolumeSerialNumber,
                        static_cast<std::uint64_t>(info.nFileIndexHigh) << 32 | info.nFileIndexLow};
}
#else
std::optional<FileIdentity> IdentityOf(const std::string& path) {
    struct stat st;
    if (path.empty() || stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}
#endif

InputFile::~InputFile() { Close(); }

#ifdef _WIN32
bool InputFile::Open(const std::string& path, FileError* error) {
    Close();
    switch (KindOf(path)) {
    case FileKind::Directory: return Fail(error, {FileReason::IsFolder, ""});
    case FileKind::Other: return Fail(error, {FileReason::NotRegular, ""});
    case FileKind::None:
    case FileKind::Regular: break;
    }
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) return Fail(error, FileErrorFromWindows(GetLastError()));
    if (GetFileType(file) != FILE_TYPE_DISK) {  // a pipe or a console that the name led to
        CloseHandle(file);
        return Fail(error, {FileReason::NotRegular, ""});
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size)) {
        const FileError why = FileErrorFromWindows(GetLastError());
        CloseHandle(file);
        return Fail(error, why);
    }
    handle_ = file;
    size_ = static_cast<std::uint64_t>(size.QuadPart);
    return true;
}

bool InputFile::Read(std::uint8_t* data, std::size_t size, std::size_t* got, FileError* error) {
    DWORD read = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    if (!handle_ || !ReadFile(static_cast<HANDLE>(handle_), data, chunk, &read, nullptr))
        return Fail(error, FileErrorFromWindows(GetLastError()));
    *got = read;
    return true;
}

void InputFile::Close() {
    if (handle_) CloseHandle(static_cast<HANDLE>(handle_));
    handle_ = nullptr;
}
#else
bool InputFile::Open(const std::string& path, FileError* error) {
    Close();
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Fail(error, FileErrorFromErrno(errno));
    struct stat st;
    FileError why;
    if (fstat(fd, &st) != 0)
        why = FileErrorFromErrno(errno);
    else if (S_ISDIR(st.st_mode))
        why = {FileReason::IsFolder, ""};
    else if (!S_ISREG(st.st_mode))
        why = {FileReason::NotRegular, ""};
    // Opened without waiting, so that a pipe or a device never holds us up;
    // a regular file reads as it would have without the flag.
    if (!why.Failed() && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        why = FileErrorFromErrno(errno);
    if (why.Failed()) {
        close(fd);
        return Fail(error, why);
    }
    fd_ = fd;
    size_ = static_cast<std::uint64_t>(st.st_size);
    return true;
}

bool InputFile::Read(std::uint8_t* data, std::size_t size, std::size_t* got, FileError* error) {
    for (;;) {
        const ssize_t read = fd_ < 0 ? -1 : ::read(fd_, data, size);
        if (read >= 0) {
            *got = static_cast<std::size_t>(read);
            return true;
        }
        if (errno != EINTR) return Fail(error, FileErrorFromErrno(fd_ < 0 ? EBADF : errno));
    }
}

void InputFile::Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}
#endif

bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& data, FileError* error,
                   std::uint64_t maxBytes) {
    InputFile file;
    if (!file.Open(path, error)) return false;
    if (file.Size() > maxBytes) return Fail(error, {FileReason::TooLarge, ""});
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.Size()));
    const std::uint64_t room = maxBytes == std::numeric_limits<std::uint64_t>::max() ? maxBytes : maxBytes + 1;
    std::size_t done = 0;
    for (;;) {
        // Room for one byte more than the length: a file that grew past the
        // bound while read is not taken.
        if (done == bytes.size()) {
            if (bytes.size() > maxBytes) return Fail(error, {FileReason::TooLarge, ""});
            bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(room, bytes.size() + 65536)));
        }
        std::size_t got = 0;
        if (!file.Read(bytes.data() + done, bytes.size() - done, &got, error)) return false;
        if (got == 0) break;
        done += got;
    }
    if (done > maxBytes) return Fail(error, {FileReason::TooLarge, ""});
    bytes.resize(done);
    data.swap(bytes);
    return true;
}

bool SameFile(const std::string& a, const std::string& b) {
    const auto first = IdentityOf(a);
    const auto second = first ? IdentityOf(b) : std::nullopt;
    return first && second && *first == *second;
}

}  // namespace veldra::fs
