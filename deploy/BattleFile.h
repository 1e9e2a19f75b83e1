// The battle file's deployment block: reader and writer.
#pragma once

#include <string>

#include "deploy/DeployCells.h"
#include "platform/Ui.h"

namespace veldra {

// Reads the battle file at path: on success cells holds its 625 deployment
// entries, mapName the name of its map, and the result is true. On failure
// both keep their previous contents and the result is false.
bool LoadDeployment(Ui& ui, const std::string& path, std::string& mapName, DeployCells& cells);

// Writes a copy of the battle file at sourcePath, its deployment block
// replaced by cells, to newPath (which may equal sourcePath). Failures are
// reported by message box and error log only.
void SaveDeployment(Ui& ui, const std::string& newPath, const std::string& sourcePath,
                    const DeployCells& cells);

}  // namespace veldra
