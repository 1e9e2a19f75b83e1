// A map's files in its folder: the descriptor ".txt", the map ".bgm" and the
// overview picture ".ovm", found by one lookup that lists the folder once.
// Load, veldra-cli and the battles browser find maps through it, and the
// conversion run takes what it found.
#pragma once

#include <string>

#include "mappicture/MapName.h"

namespace veldra {

struct MapFiles {
    CheckedMapName name;
    // The folder as given, ending with the separator: messages name the
    // files by the paths built from it.
    std::string folder;
    // The folder as it is on disk: its case resolved as far as it exists,
    // the rest as given.
    std::string folderOnDisk;
    // Each file as it is on disk, its name matched whatever its case; the
    // name as given when the folder holds no such file, so that a test of
    // its existence fails.
    std::string bgm;
    std::string txt;
    std::string ovm;

    // folder + name + extension: the path as the battle names it.
    std::string Built(const char* extension) const { return folder + name.Text() + extension; }
};

// The files of the map name in folder (ending with the separator). Nothing
// is read; whether each file exists is the caller's test.
MapFiles FindMapFiles(const CheckedMapName& name, const std::string& folder);

}  // namespace veldra
