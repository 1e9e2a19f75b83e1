/*
 * Sorts a path by its attributes alone, without opening it, and counts a failed query as foreign
 * unless the error says that nothing is there.
 */
#include "platform/OwnFile.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace veldra::fs {

OwnFileState StateOfOwnFile(const std::string& path) {
#ifdef _WIN32
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? OwnFileState::Absent
                                                                              : OwnFileState::Foreign;
    }
    // A link or junction, a folder or a device name: none of them ours.
    if (attributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))
        return OwnFileState::Foreign;
    return OwnFileState::Regular;
#else
    struct stat st;
    // lstat finds a dangling link itself, so the answer is Foreign, not Absent.
    if (lstat(path.c_str(), &st) != 0) return errno == ENOENT ? OwnFileState::Absent : OwnFileState::Foreign;
    // Run as root, geteuid() is 0, so a file of user 1000 is Foreign.
    return S_ISREG(st.st_mode) && st.st_uid == geteuid() ? OwnFileState::Regular : OwnFileState::Foreign;
#endif
}

}  // namespace veldra::fs
