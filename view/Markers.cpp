/*
 * Builds the two marker pictures from rows of letters, one letter for each pixel. The list puts
 * the cross before the star because the painting code finds an image by that index.
 */
#include "view/Markers.h"

namespace veldra {

namespace {

// Rows from the top; '.' is a transparent pixel.
const char* const kCross[kMarkerSize] = {
    "..KGKKGK...", "..KGKKGK...", "KKKGKKGKKK.", "GGGGKKGGGG.", "KKKKKKKKKK.", "KKKKKKKKKK.",
    "GGGGKKGGGG.", "KKKGKKGKKK.", "..KGKKGK...", "..KGKKGK...", "...........",
};

const char* const kStar[kMarkerSize] = {
    ".....Y.....", "....YRY....", "...YRRRY...", "YYYRRRRRYYY", "YRRRRRRRRRY", ".YRRRRRRRY.",
    "..YRRRRRY..", "..YRRYRRY..", ".YRRY.YRRY.", ".YRY...YRY.", ".YY.....YY.",
};

QRgb ColourOf(char code) {
    switch (code) {
    case 'K': return qRgb(0, 0, 0);
    case 'G': return qRgb(219, 222, 219);
    case 'R': return qRgb(251, 0, 0);
    case 'Y': return qRgb(251, 206, 1);
    // The dot ends here with alpha 0, which DrawMasked takes as a pixel to leave alone.
    default: return qRgba(0, 0, 0, 0);
    }
}

// The row is indexed before the column, and each string must hold at least kMarkerSize characters.
QImage Build(const char* const (&rows)[kMarkerSize]) {
    QImage image(kMarkerSize, kMarkerSize, QImage::Format_ARGB32);
    for (int y = 0; y < kMarkerSize; ++y)
        for (int x = 0; x < kMarkerSize; ++x) image.setPixel(x, y, ColourOf(rows[y][x]));
    return image;
}

}  // namespace

QImage CrossMarker() { return Build(kCross); }
QImage StarMarker() { return Build(kStar); }
MarkerImages StandardMarkers() { return {CrossMarker(), StarMarker()}; }

}  // namespace veldra
