// The six toolbar pictures, 22 x 16 pixels, transparent around their shapes,
// drawn in code for their roles.
#pragma once

#include <QIcon>
#include <QImage>

namespace veldra {

constexpr int kToolbarPictureWidth = 22;
constexpr int kToolbarPictureHeight = 16;
constexpr int kToolbarPictureCount = 6;

enum ToolbarPictureIndex : int {
    kPictureGerman = 0,   // the German side's emblem
    kPictureRussian = 1,  // the Russian side's emblem
    kPictureNeutral = 2,  // both emblems, one half each
    kPictureFill = 3,     // a paint-fill symbol
    kPictureLoad = 4,     // a blank document page
    kPictureSave = 5,     // a floppy disk
};

QImage ToolbarPicture(int index);

// The hot image shown while the pointer rests on a button: the side
// pictures 0 to 2 in grey, the others as they are.
QImage HotToolbarPicture(int index);

// The display ratios the pictures are drawn for, so that each is sharp on a
// display scaled by it.
constexpr double kDisplayRatios[] = {1, 1.25, 1.5, 1.75, 2};

// The picture (or its hot image) drawn at a display's ratio: its 22 x 16
// pixels times the ratio, rounded, with that ratio as its pixel ratio. At 1
// the same as ToolbarPicture.
QImage ToolbarPictureAt(int index, double displayRatio, bool hot = false);

// The button's icon: the picture and its hot image at every ratio of
// kDisplayRatios.
QIcon ToolbarIcon(int index);

}  // namespace veldra
