// The forms' faces. The layout was made with Liberation Sans (and its narrow
// variant for the toolbar's captions), 11 pixels high, not scaled with the
// display. Both are embedded in the program and registered before any window
// is built, so that every text fits its box whatever fonts a machine has.
#pragma once

#include <QFont>
#include <QStringList>

namespace veldra {

// Registers the embedded faces with the application's font database; call
// once, after the application object exists and before any widget. Returns
// the families it registered (empty when the resources are missing).
QStringList RegisterEmbeddedFonts();

inline QFont FormFont() {
    QFont font;
    font.setFamilies({"Liberation Sans"});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

// The toolbar's captions: their buttons are only 54 pixels wide, so that
// "ToolButton6" needs the narrow face.
inline QFont CaptionFont() {
    QFont font = FormFont();
    font.setFamilies({"Liberation Sans Narrow"});
    return font;
}

}  // namespace veldra
