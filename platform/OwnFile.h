// The program's own files in the user's folders (its settings): what stands
// at such a path decides whether the program may replace it. Only a regular
// file of the user's own is ever replaced; a symbolic link, a pipe, a
// device, a folder or another user's file in its place is left alone, so
// that the program never writes through a link it did not make and never
// replaces what it did not write (run as root, a link to a device would
// otherwise have the device replaced).
#pragma once

#include <string>

namespace veldra::fs {

enum class OwnFileState {
    Absent,   // nothing there: the program may make it
    Regular,  // a regular file of the user's own, not a link
    Foreign,  // anything else: left alone
};

// What stands at path itself, a symbolic link not followed.
OwnFileState StateOfOwnFile(const std::string& path);

}  // namespace veldra::fs
