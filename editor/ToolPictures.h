// The pictures of the three painting tool buttons, 22 x 16 pixels like the
// other toolbar pictures, transparent around their shapes.
#pragma once

#include <QImage>

#include "session/PaintTools.h"

namespace veldra {

QImage ToolPicture(PaintTool tool);

}  // namespace veldra
