// What the program hands its picture module for a render: everything
// checked and every path absolute. The module links the toolkit, which the
// other commands do without, so that they start in a few milliseconds.
#pragma once

#include <string>
#include <vector>

#include "cli/Arguments.h"

namespace veldra::cli {

struct RenderRequest {
    std::vector<std::string> battles;  // battle files
    std::vector<std::string> outputs;  // the PNG of each battle
    GameOptions game;
    int zoom = 1;
    int jobs = 1;
    bool progress = false;  // show the progress line
};

// The module's entry point: renders every battle, answers the exit status.
using RenderEntry = int (*)(const RenderRequest* request);
constexpr const char* kRenderEntryName = "VeldraRenderBattles";

// The module's folder inside the program folder. A folder of its own keeps
// it out of the system's library folders' direct subfolders, where the
// package tools take any shared object for a public library and add
// ldconfig calls for it; it is loaded by its full path, never looked up.
constexpr const char* kRenderModuleFolder = "Modules";
#ifdef _WIN32
constexpr const char* kRenderModuleName = "veldra-cli-render.dll";
#else
constexpr const char* kRenderModuleName = "libveldra-cli-render.so";
#endif

}  // namespace veldra::cli
