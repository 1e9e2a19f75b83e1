// The editor's map view of a battle as an image, drawn by the editor's own
// painting functions, and that image as PNG bytes.
#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>
#include <vector>

#include "editor/ImageList.h"
#include "session/EditorSession.h"

namespace veldra::cli {

// The view as the editor shows it after loading the battle: the grid's size
// plus the closing line and one pixel of background (GridColumns x 22 + 2 by
// GridRows x 22 + 2), the map picture (as PictureImage gives it), grid lines
// and markers, then each
// zoomed as the editor zooms its view.
QImage DrawBattleView(const QImage& picture, const EditorSession& session,
                      const TImageList& markers, const QColor& background, int zoom);

// The image as a PNG file's bytes; empty when it cannot be encoded.
std::vector<std::uint8_t> PngBytes(const QImage& image);

}  // namespace veldra::cli
