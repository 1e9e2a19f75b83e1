#include "mappicture/MapFiles.h"

#include <vector>

#include "platform/FileSystem.h"

namespace veldra {

MapFiles FindMapFiles(const CheckedMapName& name, const std::string& folder) {
    const std::string onDisk = fs::ResolveCaseInsensitive(folder);
    const std::vector<std::string> files =
        fs::ResolveNamesIn(onDisk, {name.Text() + ".bgm", name.Text() + ".txt", name.Text() + ".ovm"});
    // A name that matches nothing stays as given, after the folder as far
    // as it was found: what the case-insensitive lookup of each path gives.
    return MapFiles{name, folder, onDisk, onDisk + files[0], onDisk + files[1], onDisk + files[2]};
}

}  // namespace veldra
