// The editor's one session: everything the commands and the map view work on.
#pragma once

#include <cstdint>
#include <string>

#include "deploy/DeployCells.h"
#include "mappicture/Kv3Reg.h"

namespace veldra {

// Pixel scale of the map view: one grid cell is this many pixels square.
constexpr int kCellPitch = 22;

struct EditorSession {
    int CurrentSide = kGerman;        // the SideCode that painting and Fill apply
    bool EditEnabled = false;         // mouse painting accepted
    std::int32_t GridColumns = 0;     // grid extent across, in cells
    std::int32_t GridRows = 0;        // grid extent down, in cells
    std::string MapName;              // the battle's map, at most 9 characters
    std::string BattlePath;           // the loaded battle file: the source of every Save
    veldra::InstallInfo InstallInfo;  // read at start-up only
    veldra::DeployCells DeployCells;  // empty until a battle file has been read

    // The file name the Open dialog holds: the battle file last chosen in it.
    // A Load that the user cancels still takes it as BattlePath.
    std::string OpenFileName;
    // True while a Load command runs. Load processes window events, so the
    // other commands check this and refuse to start inside it.
    bool Loading = false;
};

// Width and height in pixels of the map picture for the session's grid, the
// closing grid line included.
inline int PictureWidth(const EditorSession& session) {
    return session.GridColumns * kCellPitch + 1;
}
inline int PictureHeight(const EditorSession& session) {
    return session.GridRows * kCellPitch + 1;
}

}  // namespace veldra
