// A picture of zones read back into a deployment: a PNG (indexed, grey or
// true colour, 8 bits a channel or fewer for an index) or an uncompressed
// BMP (8, 24 or 32 bits a pixel) of exactly 25 x 25 pixels, pixel (x, y)
// the cell of column x and row y, each colour mapped by the zone palette
// (deploy/ZonePalette.h). Whatever image editor the zones were painted in.
#pragma once

#include <string>

#include "deploy/DeploymentText.h"

namespace veldra::cli {

// Whether bytes begin as a PNG or a BMP file does.
bool IsZonePicture(const std::string& bytes);

// The cells of the picture; false with fault saying why (another size, a
// form that is not read, a damaged file, or the first pixel, row by row
// from the top, whose colour is not in the palette), cells then unchanged.
bool ReadZonePicture(const std::string& bytes, DeploymentBytes& cells, std::string& fault);

}  // namespace veldra::cli
