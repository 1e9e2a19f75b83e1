// The map descriptor (".txt"): the map's extent in deployment cells.
#pragma once

#include <string>

#include "platform/Ui.h"

namespace veldra {

// True when both values were read; columns and rows then hold the extent,
// bounded to 0..25. On failure neither out-parameter changes.
bool GetDepSize(Ui& ui, const std::string& path, int& columns, int& rows);

}  // namespace veldra
