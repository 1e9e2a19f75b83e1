// File-system services of the core: the program directory, the native
// separator, existence tests that tell files from directories, and the
// case-insensitive lookup of game files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace veldra::fs {

#ifdef _WIN32
constexpr char kSep = '\\';
#else
constexpr char kSep = '/';
#endif
inline const std::string kSepStr(1, kSep);

// Directory of the running executable, without a trailing separator
// (a root directory keeps none either: "C:" or "").
std::string ProgramDirectory();

// Test seam: makes ProgramDirectory() answer dir until reset with "", and
// decides the run layout (platform/RunLayout.h) for dir at once.
void OverrideProgramDirectory(const std::string& dir);

// Every function here takes its paths as the system's own narrow strings: on
// Windows in the ANSI code page, through the system's "A" calls (never
// std::filesystem, whose narrow paths MinGW converts by the C locale).

// A regular file (or anything that is not a directory) exists at path.
bool FileExists(const std::string& path);

// What is at path, symbolic links followed. Other: a named pipe, a device,
// a socket, anything that is neither a regular file nor a directory.
enum class FileKind { None, Regular, Directory, Other };
FileKind KindOf(const std::string& path);

// Renames from over to, replacing a file there in one step (and, on Windows,
// not before the move is on disk). False, with both as they were, on failure.
bool RenameOver(const std::string& from, const std::string& to);

// A directory exists at path; a trailing separator is allowed.
bool DirectoryExists(const std::string& path);

bool SetCurrentDir(const std::string& path);
std::string CurrentDir();

// Deletes a file; false when there was none or it could not be removed.
bool RemoveFile(const std::string& path);

// Directory part of path with its trailing separator ("" when path has none).
std::string DirectoryOf(const std::string& path);

// File-name part of path (everything after the last separator).
std::string FileNameOf(const std::string& path);

// The path as it exists on disk: each component that does not exist under
// its exact name is matched case-insensitively (ASCII letters) against the
// directory's entries, the first match in name order winning. Components
// from the first that matches nothing on are kept as given, so a caller's
// existence test then fails on the path as built. On Windows the file system
// ignores case already and the path is returned unchanged.
std::string ResolveCaseInsensitive(const std::string& path);

// The names of files in the folder dir as they are on disk, by the same
// rule: each name itself when an entry has exactly that name, else the first
// entry in name order that differs from it only in the case of ASCII
// letters, else the name as given. The folder is listed at most once, for
// all of them, and not at all when every name is there as given. On Windows
// the names come back as given, and nothing is listed.
std::vector<std::string> ResolveNamesIn(const std::string& dir, const std::vector<std::string>& names);

// Reads a whole file. On failure returns false and, when error is given,
// the system's description of the failure.
bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& data,
                   std::string* error = nullptr);

}  // namespace veldra::fs
