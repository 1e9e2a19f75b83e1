// What a file is as far as a cache entry made from it is concerned: its
// size, its modification time, which file it is (device and inode) and when
// its inode last changed. A copy that keeps the size and the modification
// time (cp -p, an archive unpacked) is another file, or one changed now:
// the change time and the inode tell it from the one it replaced.
#pragma once

#include <cstdint>
#include <string>

namespace veldra {

struct FileIdentity {
    bool exists = false;  // a regular file is there
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds since the epoch (Windows: 100 ns units)
    std::uint64_t device = 0;   // Windows: the volume's serial number
    std::uint64_t inode = 0;    // Windows: the file index
    std::int64_t changed = 0;   // the inode's change time, as modified

    bool operator==(const FileIdentity& other) const {
        return exists == other.exists && size == other.size && modified == other.modified &&
               device == other.device && inode == other.inode && changed == other.changed;
    }
    bool operator!=(const FileIdentity& other) const { return !(*this == other); }
    // "size:modified:device:inode:changed", for cache keys.
    std::string Text() const;
};

// The identity of the file at path (symbolic links followed); exists is
// false for a directory, a missing file or anything that is not a regular file.
FileIdentity IdentityOf(const std::string& path);

}  // namespace veldra
