// What the main window holds beside the session's document: the side that
// painting and Fill apply, the zoom, the toolbar's text labels and the
// view's grid lines. A
// feature hears of their changes here as it hears the document's through
// the session's listener, and sets them through the window's setters, not
// through its buttons.
#pragma once

namespace veldra {

class WindowListener {
public:
    virtual ~WindowListener() = default;
    // The side in force became side (a SideCode), by a button, a key or SetSide.
    virtual void SideChanged(int side) { (void)side; }
    // The view's zoom became zoom (1 to the window's most), by a menu
    // item, the wheel or SetZoom.
    virtual void ZoomChanged(int zoom) { (void)zoom; }
    // The toolbar's captions were switched on or off.
    virtual void TextLabelsChanged(bool shown) { (void)shown; }
    // The view's grid lines were shown or hidden.
    virtual void GridShownChanged(bool shown) { (void)shown; }
};

}  // namespace veldra
