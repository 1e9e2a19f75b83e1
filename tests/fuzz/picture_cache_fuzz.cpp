// The picture cache's reader on any entry file.
//
// The first byte chooses the entry. Even: the rest of the input is the entry
// file itself. Odd: a sound entry is stored first (a picture of w x h pixels
// and c bytes each, from the next three bytes, its pixels from the rest),
// then the byte at the position the following two bytes give is changed by
// the one after them (none when that change is 0).
// Whatever the file holds, Find either gives a picture that stores back to
// exactly the file's bytes, or gives nothing: and then the entry is gone
// (damaged) or still there (another key's sound entry under the same name).
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "catalog/PictureCache.h"

namespace {

using veldra::CachedPicture;
using veldra::PictureCache;
using namespace veldra::fuzz;

const std::string kKey = "map\n/maps/Kursk2.ovm\n1234:5678\n551x551";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const PictureCache cache(ScratchFile("cache"));
    const std::string entry = cache.EntryPath(kKey);
    if (data[0] % 2 == 0) {
        std::filesystem::create_directories(cache.Folder());
        WriteFile(entry, data + 1, size - 1);
    } else {
        if (size < 7) return 0;
        CachedPicture picture;
        picture.width = data[1] % 9;
        picture.height = data[2] % 9;
        picture.channels = 1 + data[3] % 4;
        for (std::size_t i = 0; i < std::size_t(picture.width) * picture.height * picture.channels; ++i)
            picture.pixels.push_back(size > 7 ? data[7 + i % (size - 7)] : 0);
        FUZZ_CHECK(cache.Store(kKey, picture), "a sound picture could not be stored");
        std::vector<std::uint8_t> bytes = ReadFile(entry);
        const std::size_t at = (std::size_t(data[4]) << 8 | data[5]) % bytes.size();
        bytes[at] ^= data[6];
        WriteFile(entry, bytes.data(), bytes.size());
        if (data[6] == 0) {
            const auto found = cache.Find(kKey);
            FUZZ_CHECK(found && found->pixels == picture.pixels && found->width == picture.width &&
                           found->height == picture.height && found->channels == picture.channels,
                       "a sound entry did not give back its picture");
        }
    }
    const std::vector<std::uint8_t> file = ReadFile(entry);
    const auto found = cache.Find(kKey);
    if (found) {
        FUZZ_CHECK(Exists(entry), "a trusted entry was removed");
        std::filesystem::remove(entry);
        FUZZ_CHECK(cache.Store(kKey, *found), "a found picture could not be stored again");
        FUZZ_CHECK(ReadFile(entry) == file, "a found picture does not store back to its entry's bytes");
    }
    std::error_code ec;
    std::filesystem::remove_all(cache.Folder(), ec);
    return 0;
}
