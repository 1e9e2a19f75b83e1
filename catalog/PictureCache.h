// Pictures kept on disk between runs, each under a key that names what it
// was made from (the files' identities), in a folder of the work folder. An
// entry is trusted only when its header, its size, its key and its checksum
// all agree; anything else is removed, and the caller makes the picture
// again. Entries are written to a scratch file and renamed into place, so
// that a reader never sees half an entry; two processes may share the folder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace veldra {

struct CachedPicture {
    int width = 0;
    int height = 0;
    int channels = 0;                  // bytes per pixel
    std::vector<std::uint8_t> pixels;  // width * height * channels bytes, rows from the top
};

// The size of picture a caller draws.
struct PictureShape {
    int width = 0;
    int height = 0;
    int channels = 0;
};

class PictureCache {
public:
    // folder: where the entries live, made when the first entry is stored.
    explicit PictureCache(std::string folder);

    // The picture stored under key; nothing when there is none or the entry
    // is damaged (and then gone). An entry is checked against the size its
    // header claims, and against expected when given, before any of its
    // pixels is read: one of another size is damaged too.
    std::optional<CachedPicture> Find(const std::string& key, const PictureShape* expected = nullptr) const;
    // Stores picture under key. False when it could not be written; the
    // cache is only faster, never needed, so callers go on regardless.
    bool Store(const std::string& key, const CachedPicture& picture) const;

    // The entry's file for key.
    std::string EntryPath(const std::string& key) const;
    const std::string& Folder() const { return folder_; }

    // The largest picture an entry holds: any header claiming more is damaged.
    static constexpr std::uint64_t kMaxPixelBytes = 64u * 1024 * 1024;

private:
    std::string folder_;
};

// The folder of the browser's cache inside the run layout's work folder.
std::string DefaultPictureCacheFolder();

}  // namespace veldra
