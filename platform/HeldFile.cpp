#include "platform/HeldFile.h"

#include "platform/FileSystem.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace veldra {

// Windows: a handle open without sharing; nobody else can open the file
// while it lasts. Elsewhere: an exclusive lock of the open file, which the
// system drops when the process ends, however it ends.

namespace {

#ifndef _WIN32
bool IsRegular(int fd) {
    struct stat st;
    return fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}
#endif

}  // namespace

HeldFile::~HeldFile() { Release(); }

bool HeldFile::Hold(const std::string& path) {
    Release();
#ifdef _WIN32
    HANDLE handle = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    if (GetFileType(handle) != FILE_TYPE_DISK) {  // a pipe or a device of that name
        CloseHandle(handle);
        return false;
    }
    handle_ = handle;
#else
    // Never through a link, never waiting on a pipe or a device: only a
    // regular file is a hold.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) return false;
    if (!IsRegular(fd) || flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return false;
    }
    fd_ = fd;
#endif
    path_ = path;
    return true;
}

bool HeldFile::Held() const { return !path_.empty(); }

void HeldFile::Release() {
    if (path_.empty()) return;
#ifdef _WIN32
    CloseHandle(static_cast<HANDLE>(handle_));
    handle_ = nullptr;
    fs::RemoveFile(path_);
#else
    // Removed while still held, so that no other program takes the name's
    // lock in between and loses its file.
    fs::RemoveFile(path_);
    close(fd_);
    fd_ = -1;
#endif
    path_.clear();
}

bool IsHeld(const std::string& path) {
#ifdef _WIN32
    HANDLE handle = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
        return false;
    }
    return GetLastError() == ERROR_SHARING_VIOLATION;
#else
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) return false;
    const bool held = IsRegular(fd) && flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(fd);
    return held;
#endif
}

}  // namespace veldra
