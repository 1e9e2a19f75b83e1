// The pictures of the painting tool buttons, 22 x 16 pixels like the other
// toolbar pictures, transparent around their shapes.
#pragma once

#include <QImage>

namespace veldra {

QImage BrushPicture();
QImage RectanglePicture();
QImage FloodFillPicture();
QImage LinePicture();
QImage RectSelectPicture();
QImage MagicWandPicture();

}  // namespace veldra
