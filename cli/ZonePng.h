// The deployment as a picture to paint zones in: an indexed-colour PNG of
// 25 x 25 pixels, pixel (x, y) the cell of column x and row y, each value
// its colour of the fixed zone palette (deploy/ZonePalette.h), which the
// PNG's palette holds in full, entry v for value v.
//
// Written without the toolkit, which the commands other than render never
// load: the picture is 650 bytes of rows, kept uncompressed.
#pragma once

#include <string>

#include "deploy/DeploymentText.h"

namespace veldra::cli {

// The PNG file's bytes.
std::string ZonePng(const DeploymentBytes& cells);

}  // namespace veldra::cli
