// The map view's geometry in logical pixels: the cell pitch and the sizes
// built from it, for every program that draws a battle's grid (the editor's
// view and window, the browser's thumbnails, veldra-cli's pictures).
#pragma once

namespace veldra {

// Pixel scale of the map view: one grid cell is this many pixels square.
constexpr int kCellPitch = 22;

struct PixelSize {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const PixelSize& o) const { return width == o.width && height == o.height; }
};

// The map picture for a grid of columns x rows cells: the cells and the
// closing grid line after the last of them. The converter makes the map's
// overview this size.
constexpr PixelSize MapPictureSize(int columns, int rows) {
    return {columns * kCellPitch + 1, rows * kCellPitch + 1};
}

// The view of that grid: the picture and one pixel more each way, the
// view's own margin.
constexpr PixelSize MapViewSize(int columns, int rows) {
    const PixelSize picture = MapPictureSize(columns, rows);
    return {picture.width + 1, picture.height + 1};
}

}  // namespace veldra
