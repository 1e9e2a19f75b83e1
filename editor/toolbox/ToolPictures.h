// The pictures of the painting tool buttons, 22 x 16 pixels like the other
// toolbar pictures, transparent around their shapes.
#pragma once

#include <QIcon>
#include <QImage>

namespace veldra {

QImage BrushPicture();
QImage RectanglePicture();
QImage FloodFillPicture();
QImage LinePicture();
QImage RectSelectPicture();
QImage MagicWandPicture();

// One of the pictures above drawn at a display's ratio (its drawing scaled,
// with that ratio as its pixel ratio), and a button's icon of it at every
// ratio of kDisplayRatios, so that it is sharp on any of those displays.
QImage ToolPictureAt(QImage (*picture)(), double displayRatio);
QIcon ToolIcon(QImage (*picture)());

}  // namespace veldra
