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

}  // namespace veldra
