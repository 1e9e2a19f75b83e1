#include "catalog/FileIdentity.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace veldra {

std::string FileIdentity::Text() const {
    return exists ? std::to_string(size) + ":" + std::to_string(modified) : std::string("none");
}

FileIdentity IdentityOf(const std::string& path) {
    FileIdentity identity;
#ifdef _WIN32
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return identity;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return identity;
    identity.exists = true;
    identity.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    identity.modified = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
        data.ftLastWriteTime.dwLowDateTime);
#else
    struct stat info;
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return identity;
    identity.exists = true;
    identity.size = static_cast<std::uint64_t>(info.st_size);
    identity.modified = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
#endif
    return identity;
}

}  // namespace veldra
