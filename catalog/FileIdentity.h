// What a file is as far as a cache entry made from it is concerned: its
// size and its modification time. A file that changes changes either.
#pragma once

#include <cstdint>
#include <string>

namespace veldra {

struct FileIdentity {
    bool exists = false;      // a regular file is there
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds since the epoch (Windows: 100 ns units)

    bool operator==(const FileIdentity& other) const {
        return exists == other.exists && size == other.size && modified == other.modified;
    }
    bool operator!=(const FileIdentity& other) const { return !(*this == other); }
    // "size:modified", for cache keys.
    std::string Text() const;
};

// The identity of the file at path (symbolic links followed); exists is
// false for a directory, a missing file or anything that is not a regular file.
FileIdentity IdentityOf(const std::string& path);

}  // namespace veldra
