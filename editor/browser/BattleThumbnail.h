// A battle's thumbnail for the battles browser: its view drawn as the map
// view draws it (map picture, grid, markers), then shrunk to a quarter by
// averaging each 4 x 4 block, so that a cross still darkens its cell and a
// star still reddens it. Thumbnails travel through the picture cache as
// plain pixels.
#pragma once

#include <QColor>
#include <QImage>

#include "catalog/BattleSummary.h"
#include "catalog/PictureCache.h"
#include "mappicture/MapPicture.h"

namespace veldra {

constexpr int kThumbnailShrink = 4;

// The thumbnail's size for a map of columns x rows cells.
QSize ThumbnailSize(int columns, int rows);

// The battle of a good summary on its map picture (the summary's extent).
QImage DrawThumbnail(const MapPicture& picture, const BattleSummary& summary, const QColor& background);

// Each factor x factor block of view averaged into one pixel; the blocks at
// the right and bottom edges average what they hold.
QImage ShrinkByAveraging(const QImage& view, int factor);

// Between a thumbnail (RGB32) and the cache's pixels (4 bytes a pixel).
CachedPicture ThumbnailPixels(const QImage& thumbnail);
QImage ThumbnailImage(const CachedPicture& pixels);

}  // namespace veldra
