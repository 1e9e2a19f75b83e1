/*
 * Builds a file's identity from what the file system knows of it, without reading its contents,
 * and turns it into text for cache keys. IdentityOf starts from an empty identity and fills it
 * only once a regular file is confirmed, so a failed lookup comes out as "none" in Text.
 */
#include "catalog/FileIdentity.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace veldra {

std::string FileIdentity::Text() const {
    if (!exists) return "none";
    // The colons keep neighbouring numbers apart: 1 and 23 give "1:23", 12 and 3 give "12:3".
    return std::to_string(size) + ":" + std::to_string(modified) + ":" + std::to_string(device) + ":" +
           std::to_string(inode) + ":" + std::to_string(changed);
}

namespace {

#ifdef _WIN32
std::int64_t Time(const FILETIME& time) {
    // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
    // High 1 and low 5 give 4294967301.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}
#endif

}  // namespace

FileIdentity IdentityOf(const std::string& path) {
    FileIdentity identity;
#ifdef _WIN32
    // No access asked: only what the file system knows of it is read.
    HANDLE file = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return identity;
    BY_HANDLE_FILE_INFORMATION data{};
    FILE_BASIC_INFO basic{};
    const bool known = GetFileInformationByHandle(file, &data) != 0 && GetFileType(file) == FILE_TYPE_DISK;
    // Asked for separately: when this call fails, changed stays 0 and the file still counts as
    // existing.
    const bool changeKnown = known && GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic) != 0;
    CloseHandle(file);
    // Backup semantics let a directory open too, so it is turned away here, after the handle is
    // closed.
    if (!known || (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return identity;
    identity.exists = true;
    identity.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    identity.modified = Time(data.ftLastWriteTime);
    identity.device = data.dwVolumeSerialNumber;
    identity.inode = (static_cast<std::uint64_t>(data.nFileIndexHigh) << 32) | data.nFileIndexLow;
    if (changeKnown) identity.changed = basic.ChangeTime.QuadPart;
#else
    struct stat info;
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return identity;
    identity.exists = true;
    identity.size = static_cast<std::uint64_t>(info.st_size);
    // Widened to 64 bits before multiplying, so the product does not overflow a narrower time
    // type: 2 s and 5 ns give 2000000005.
    identity.modified = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    identity.device = static_cast<std::uint64_t>(info.st_dev);
    identity.inode = static_cast<std::uint64_t>(info.st_ino);
    identity.changed = static_cast<std::int64_t>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
#endif
    return identity;
}

}  // namespace veldra
