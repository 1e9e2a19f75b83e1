// Prerequisite check, overview conversion run and TGA loader.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "mappicture/MapFiles.h"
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

// How a conversion run works.
struct ConversionRunOptions {
    // The converter is ended, and the run fails, when it runs longer.
    std::chrono::milliseconds converterTimeout = kExecTimeout;
    // Empty: the editor's road. The work folder is made current for the run,
    // the output is named after the map, and the program folder is current
    // afterwards. Otherwise the run keeps apart from others: the process's
    // current folder is never changed (the converter starts in the work
    // folder), and the output and the converter's scratch file carry this tag
    // in their names, so that runs in threads of one process, or in processes
    // that share the work folder, never meet. The caller makes it unique
    // among the runs that may overlap; it must be usable in a file name.
    std::string apartTag;
};

// Converts the map's overview picture with the converter beside the program
// and loads the result into picture at width x height pixels, working in the
// run layout's work folder.
bool ConvertOverview(Ui& ui, ProgressDisplay& progress, MapPicture& picture, const MapFiles& map, int width,
                     int height, const ConversionRunOptions& options = {});

// Loads a 24-bit TGA stretched into picture's rectangle (1, 1)-(width, height).
bool LoadTgaPicture(Ui& ui, MapPicture& picture, const std::string& fileName, int width, int height);

}  // namespace veldra
