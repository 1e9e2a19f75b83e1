// Prerequisite check, overview conversion run and TGA loader.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "mappicture/MapPicture.h"
#include "mappicture/WinExe_.h"
#include "platform/Ui.h"

namespace veldra {

enum class PathKind { Files, Directories };

// File name of the converter in the program's Exe directory.
#ifdef _WIN32
constexpr const char* kConverterName = "Kv2Tga.exe";
#else
constexpr const char* kConverterName = "kv2tga";
#endif

// True when every entry is present; otherwise tells the user which are not.
bool CheckPathsExist(Ui& ui, const std::vector<std::string>& paths, PathKind kind);

// Converts mapDir + mapName + ".ovm" with the converter beside the program
// and loads the result into picture at width x height pixels, working in the
// run layout's work folder. The converter is ended, and the run fails, when
// it runs longer than converterTimeout.
bool ConvertOverview(Ui& ui, ProgressDisplay& progress, MapPicture& picture,
                     const std::string& mapName, int width, int height,
                     const std::string& mapDir,
                     std::chrono::milliseconds converterTimeout = kExecTimeout);

// ConvertOverview for a map that its caller has found already: mapName has
// passed IsSafeMapName and mapDir is the folder as it is on disk. A Load
// does both once, before it looks for the map's files, and the run trusts
// them instead of doing them again.
bool ConvertFoundOverview(Ui& ui, ProgressDisplay& progress, MapPicture& picture,
                          const std::string& mapName, int width, int height,
                          const std::string& mapDir,
                          std::chrono::milliseconds converterTimeout = kExecTimeout);

// Loads a 24-bit TGA stretched into picture's rectangle (1, 1)-(width, height).
bool LoadTgaPicture(Ui& ui, MapPicture& picture, const std::string& fileName, int width,
                    int height);

}  // namespace veldra
