#include "catalog/BattleFolder.h"

#include <algorithm>

#include "deploy/SafeSave.h"
#include "platform/FileSystem.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#endif

namespace veldra {

std::string WithTrailingSeparator(std::string folder) {
    if (folder.empty() || (folder.back() != fs::kSep && folder.back() != '/')) folder += fs::kSep;
    return folder;
}

std::vector<std::string> BattleFilesIn(const std::string& folder) {
    const std::string dir = WithTrailingSeparator(folder);
    std::vector<std::string> names;
#ifdef _WIN32
    WIN32_FIND_DATAA entry;
    HANDLE find = FindFirstFileA((dir + "*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) return {};
    do {
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.emplace_back(entry.cFileName);
    } while (FindNextFileA(find, &entry));
    FindClose(find);
#else
    DIR* stream = opendir(dir.c_str());
    if (!stream) return {};
    while (const dirent* entry = readdir(stream)) {
        const std::string name = entry->d_name;
        if (name.empty() || name[0] == '.') continue;
        // The entry's type when the file system gives it, else a look at the file.
        const bool regular =
            entry->d_type == DT_REG || ((entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) &&
                                        fs::KindOf(dir + name) == fs::FileKind::Regular);
        if (regular) names.push_back(name);
    }
    closedir(stream);
#endif
    // A save's scratch file is the program's own, never a battle, even when
    // an interrupted save left it behind half written.
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const std::string& name) {
                                   return name.empty() || name[0] == '.' || IsScratchFileName(name);
                               }),
                names.end());
    std::sort(names.begin(), names.end());
    std::vector<std::string> paths;
    paths.reserve(names.size());
    for (const std::string& name : names) paths.push_back(dir + name);
    return paths;
}

}  // namespace veldra
