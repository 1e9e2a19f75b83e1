// File-system services of the core: the program directory, the native
// separator, existence tests that tell files from directories, and the
// case-insensitive lookup of game files.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileError.h"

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

// Reads a whole regular file. On failure returns false, data unchanged, and
// the reason in *error when given: a file larger than maxBytes fails with
// TooLarge before any of it is read (and when it grows past it while read).
bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& data, FileError* error = nullptr,
                   std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max());

// A regular file read from start to end in parts, for copies that need not
// hold it whole. Only a regular file opens (a named pipe never waits).
class InputFile {
public:
    InputFile() = default;
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool Open(const std::string& path, FileError* error = nullptr);
    // Its size when it was opened.
    std::uint64_t Size() const { return size_; }
    // Up to size bytes into data; *got = 0 at the end.
    bool Read(std::uint8_t* data, std::size_t size, std::size_t* got, FileError* error = nullptr);
    void Close();

private:
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
    std::uint64_t size_ = 0;
};

// What makes a file that file, whatever the path that names it: the device
// and inode, on Windows the volume serial number and the file index. Links
// and other spellings of a path lead to the same identity.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t index = 0;
    bool operator==(const FileIdentity& other) const { return device == other.device && index == other.index; }
};
// The identity of what path names (symbolic links followed); nothing when
// there is no such file.
std::optional<FileIdentity> IdentityOf(const std::string& path);
// Both paths name one existing file.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace veldra::fs
