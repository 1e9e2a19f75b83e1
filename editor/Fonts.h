// The forms' font: "MS Sans Serif", 8 point at 96 pixels per inch, that is
// 11 pixels high, not scaled with the display. Where the family is missing
// the system's sans serif stands in.
#pragma once

#include <QFont>

namespace veldra {

inline QFont FormFont() {
    QFont font;
    font.setFamilies({"MS Sans Serif", "Liberation Sans", "Arial", "DejaVu Sans"});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

// The same for the toolbar's captions, whose buttons are only 54 pixels
// wide: where "MS Sans Serif" is missing a narrow face stands in, so that
// "ToolButton6" fits.
inline QFont CaptionFont() {
    QFont font = FormFont();
    font.setFamilies({"MS Sans Serif", "Liberation Sans Narrow", "Nimbus Sans Narrow",
                      "DejaVu Sans Condensed", "Arial"});
    return font;
}

}  // namespace veldra
