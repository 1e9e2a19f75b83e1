// Why a file could not be read or written, as the user is told: a few
// reasons a user can act on in words of the program's own (translated in
// the editor), any other in the system's words.
#pragma once

#include <string>

#include "platform/Ui.h"

namespace veldra {

enum class FileReason {
    None,
    NotFound,
    IsFolder,
    NotRegular,
    NoSpace,
    PermissionDenied,
    ReadOnly,
    TooLarge,  // larger than the reader takes
    Other,     // the system's own text says which
};

struct FileError {
    FileReason reason = FileReason::None;
    std::string systemText;  // for Other: the system's description

    bool Failed() const { return reason != FileReason::None; }
};

// The reason for the C library's error number err.
FileError FileErrorFromErrno(int err);
#ifdef _WIN32
// The reason for a Win32 error code (GetLastError()).
FileError FileErrorFromWindows(unsigned long code);
#endif

// The reason in English, as the command line tool prints it and the error
// log keeps it.
std::string FileErrorText(const FileError& error);
// The reason in the user's language.
std::string FileErrorText(Ui& ui, const FileError& error);

// Sets *out to error when out is given; answers false, for a failing return.
bool Fail(FileError* out, FileError error);

}  // namespace veldra
