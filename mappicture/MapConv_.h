// Prerequisite check, overview conversion run and TGA loader.
#pragma once

#include <string>
#include <vector>

#include "mappicture/MapPicture.h"
#include "platform/Ui.h"

namespace veldra {

enum class PathKind { Files, Directories };

// True when every entry is present; otherwise tells the user which are not.
bool CheckPathsExist(Ui& ui, const std::vector<std::string>& paths, PathKind kind);

// Converts mapDir + mapName + ".ovm" with the converter beside the program
// and loads the result into picture at width x height pixels.
bool ConvertOverview(Ui& ui, ProgressDisplay& progress, MapPicture& picture,
                     const std::string& mapName, int width, int height,
                     const std::string& mapDir);

// Loads a 24-bit TGA stretched into picture's rectangle (1, 1)-(width, height).
bool LoadTgaPicture(Ui& ui, MapPicture& picture, const std::string& fileName, int width,
                    int height);

}  // namespace veldra
