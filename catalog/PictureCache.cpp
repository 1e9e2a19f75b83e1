#include "catalog/PictureCache.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>

#include "platform/FileSystem.h"
#include "platform/RunLayout.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace veldra {

namespace {

// The entry: magic, format version, key length, width, height, channels
// (each 4 bytes, little-endian), the key, the pixels, then the FNV-1a
// checksum (8 bytes) of everything before it.
constexpr char kMagic[8] = {'V', 'L', 'D', 'R', 'P', 'I', 'C', '1'};
constexpr std::uint32_t kVersion = 1;
constexpr std::size_t kHeaderSize = 8 + 5 * 4;
constexpr std::size_t kMaxKey = 64 * 1024;

std::uint64_t Fnv1a(const std::uint8_t* data, std::size_t size, std::uint64_t hash = 1469598103934665603ull) {
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= data[i];
        hash *= 1099511628211ull;
    }
    return hash;
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint32_t Get32(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

std::uint64_t Get64(const std::uint8_t* at) {
    return static_cast<std::uint64_t>(Get32(at)) | static_cast<std::uint64_t>(Get32(at + 4)) << 32;
}

// Makes folder and any missing parents (the per-user work folder is made
// on demand); the new folders are the user's alone.
bool MakeFolder(const std::string& folder) {
    for (std::size_t i = 1; i <= folder.size(); ++i) {
        if (i < folder.size() && folder[i] != fs::kSep && folder[i] != '/') continue;
        const std::string part = folder.substr(0, i);
        if (fs::DirectoryExists(part)) continue;
#ifdef _WIN32
        CreateDirectoryA(part.c_str(), nullptr);
#else
        mkdir(part.c_str(), 0700);
#endif
    }
    return fs::DirectoryExists(folder);
}

// A scratch name no other writer of this or another process uses.
std::string ScratchName(const std::string& entry) {
    static std::atomic<unsigned> counter{0};
#ifdef _WIN32
    const unsigned long process = GetCurrentProcessId();
#else
    const unsigned long process = static_cast<unsigned long>(getpid());
#endif
    return entry + "." + std::to_string(process) + "-" + std::to_string(counter++) + ".tmp";
}

}  // namespace

PictureCache::PictureCache(std::string folder) : folder_(std::move(folder)) {
    if (!folder_.empty() && folder_.back() != fs::kSep && folder_.back() != '/') folder_ += fs::kSep;
}

std::string PictureCache::EntryPath(const std::string& key) const {
    const std::uint64_t hash = Fnv1a(reinterpret_cast<const std::uint8_t*>(key.data()), key.size());
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.vpic", static_cast<unsigned long long>(hash));
    return folder_ + name;
}

std::optional<CachedPicture> PictureCache::Find(const std::string& key, const PictureShape* expected) const {
    const std::string path = EntryPath(key);
    // Only a regular file opens, without waiting on a named pipe.
    fs::InputFile file;
    if (!file.Open(path)) return std::nullopt;
    const auto damaged = [&]() -> std::optional<CachedPicture> {
        file.Close();
        fs::RemoveFile(path);
        return std::nullopt;
    };
    const auto readExactly = [&](std::uint8_t* to, std::size_t size) {
        for (std::size_t got = 0; size > 0; to += got, size -= got)
            if (!file.Read(to, size, &got) || got == 0) return false;
        return true;
    };
    // The header first: the size it gives must be the file's, and within
    // bounds, before anything is allocated for the rest.
    std::uint8_t head[kHeaderSize];
    if (file.Size() < kHeaderSize + 8 || !readExactly(head, kHeaderSize) || std::memcmp(head, kMagic, 8) != 0)
        return damaged();
    const std::uint8_t* header = head + 8;
    const std::uint32_t version = Get32(header), keySize = Get32(header + 4), width = Get32(header + 8),
                        height = Get32(header + 12), channels = Get32(header + 16);
    if (version != kVersion || keySize > kMaxKey || channels < 1 || channels > 4 || width > 65535 ||
        height > 65535)
        return damaged();
    const std::uint64_t pixelBytes = std::uint64_t(width) * height * channels;
    if (pixelBytes > kMaxPixelBytes || file.Size() != kHeaderSize + keySize + pixelBytes + 8) return damaged();
    // A picture of another size than the caller draws is of no use: made again.
    if (expected && (static_cast<int>(width) != expected->width || static_cast<int>(height) != expected->height ||
                     static_cast<int>(channels) != expected->channels))
        return damaged();
    std::vector<std::uint8_t> data(head, head + kHeaderSize);
    data.resize(static_cast<std::size_t>(file.Size()));
    if (!readExactly(data.data() + kHeaderSize, data.size() - kHeaderSize)) return damaged();
    std::uint8_t more = 0;
    std::size_t extra = 0;
    if (!file.Read(&more, 1, &extra) || extra != 0) return damaged();  // it grew while read
    const std::size_t body = data.size() - 8;
    if (Fnv1a(data.data(), body) != Get64(data.data() + body)) return damaged();
    // Another key with the same hash: not damaged, only not this picture.
    if (key.size() != keySize || std::memcmp(data.data() + kHeaderSize, key.data(), keySize) != 0)
        return std::nullopt;

    CachedPicture picture;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    picture.channels = static_cast<int>(channels);
    const auto pixels = data.begin() + static_cast<std::ptrdiff_t>(kHeaderSize + keySize);
    picture.pixels.assign(pixels, pixels + static_cast<std::ptrdiff_t>(pixelBytes));
    return picture;
}

bool PictureCache::Store(const std::string& key, const CachedPicture& picture) const {
    const std::uint64_t pixelBytes =
        std::uint64_t(std::max(0, picture.width)) * std::max(0, picture.height) * std::max(0, picture.channels);
    if (folder_.empty() || key.size() > kMaxKey || picture.channels < 1 || picture.channels > 4 ||
        pixelBytes != picture.pixels.size() || pixelBytes > kMaxPixelBytes)
        return false;
    if (!MakeFolder(folder_)) return false;
    std::vector<std::uint8_t> data(kMagic, kMagic + 8);
    data.reserve(kHeaderSize + key.size() + picture.pixels.size() + 8);
    Put32(data, kVersion);
    Put32(data, static_cast<std::uint32_t>(key.size()));
    Put32(data, static_cast<std::uint32_t>(picture.width));
    Put32(data, static_cast<std::uint32_t>(picture.height));
    Put32(data, static_cast<std::uint32_t>(picture.channels));
    data.insert(data.end(), key.begin(), key.end());
    data.insert(data.end(), picture.pixels.begin(), picture.pixels.end());
    const std::uint64_t sum = Fnv1a(data.data(), data.size());
    Put32(data, static_cast<std::uint32_t>(sum));
    Put32(data, static_cast<std::uint32_t>(sum >> 32));

    // No flush to disk: an entry lost or torn by a crash is found damaged
    // and made again, and a hundred flushes would cost more than the pictures.
    const std::string entry = EntryPath(key);
    const std::string scratch = ScratchName(entry);
    // A new file of our own, never one that is there already (a link an
    // attacker put at the name would be written through).
#ifdef _WIN32
    std::FILE* file = std::fopen(scratch.c_str(), "wb");
#else
    const int fd = open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    std::FILE* file = fd < 0 ? nullptr : fdopen(fd, "wb");
    if (fd >= 0 && !file) close(fd);
#endif
    if (!file) return false;
    const bool written = std::fwrite(data.data(), 1, data.size(), file) == data.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || !fs::RenameOver(scratch, entry)) {
        fs::RemoveFile(scratch);
        return false;
    }
    return true;
}

std::string DefaultPictureCacheFolder() { return CurrentRunLayout().workDir + "Pictures" + fs::kSep; }

}  // namespace veldra
