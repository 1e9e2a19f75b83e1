#include "platform/FileError.h"

#include <cerrno>
#include <cstring>

#include "platform/MessageText.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace veldra {

namespace {

const char* Source(FileReason reason) {
    switch (reason) {
    case FileReason::None: break;
    case FileReason::NotFound: return QT_TRANSLATE_NOOP("FileError", "Not found");
    case FileReason::IsFolder: return QT_TRANSLATE_NOOP("FileError", "Is a folder");
    case FileReason::NotRegular: return QT_TRANSLATE_NOOP("FileError", "Not a regular file");
    case FileReason::NoSpace: return QT_TRANSLATE_NOOP("FileError", "No space left on the device");
    case FileReason::PermissionDenied: return QT_TRANSLATE_NOOP("FileError", "Permission denied");
    case FileReason::ReadOnly: return QT_TRANSLATE_NOOP("FileError", "Read-only file system");
    case FileReason::TooLarge: return QT_TRANSLATE_NOOP("FileError", "Too large");
    case FileReason::Other: break;
    }
    return nullptr;
}

}  // namespace

FileError FileErrorFromErrno(int err) {
    switch (err) {
    case 0: return {FileReason::Other, "Unknown error"};
    case ENOENT:
    case ENOTDIR: return {FileReason::NotFound, ""};
    case EISDIR: return {FileReason::IsFolder, ""};
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return {FileReason::NoSpace, ""};
    case EACCES:
    case EPERM: return {FileReason::PermissionDenied, ""};
    case EROFS: return {FileReason::ReadOnly, ""};
    default: return {FileReason::Other, std::strerror(err)};
    }
}

#ifdef _WIN32
FileError FileErrorFromWindows(unsigned long code) {
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH: return {FileReason::NotFound, ""};
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return {FileReason::NoSpace, ""};
    case ERROR_ACCESS_DENIED: return {FileReason::PermissionDenied, ""};
    case ERROR_WRITE_PROTECT: return {FileReason::ReadOnly, ""};
    default: break;
    }
    char* text = nullptr;
    const DWORD length =
        FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string described = length ? std::string(text, length) : "Error " + std::to_string(code);
    if (text) LocalFree(text);
    while (!described.empty() && (described.back() == '\n' || described.back() == '\r' || described.back() == '.'))
        described.pop_back();
    return {FileReason::Other, described};
}
#endif

std::string FileErrorText(const FileError& error) {
    const char* source = Source(error.reason);
    return source ? source : error.systemText;
}

std::string FileErrorText(Ui& ui, const FileError& error) {
    const char* source = Source(error.reason);
    return source ? ui.Translate("FileError", source) : error.systemText;
}

bool Fail(FileError* out, FileError error) {
    if (out) *out = std::move(error);
    return false;
}

}  // namespace veldra
