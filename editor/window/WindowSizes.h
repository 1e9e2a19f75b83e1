// The main window's size numbers, in one place.
#pragma once

namespace veldra {

// The client area and the map view before any load: a 477-pixel-wide view,
// 317 high below the 31-pixel toolbar.
constexpr int kStartClientWidth = 477;
constexpr int kStartViewHeight = 317;
constexpr int kStartToolBarHeight = 31;
constexpr int kStartClientHeight = kStartToolBarHeight + kStartViewHeight;  // 348

// The toolbar's looks: its height and its buttons' width and height.
struct ToolBarSizes {
    int height;
    int buttonWidth;
    int buttonHeight;
};

// At start-up: captions hidden, buttons 29 x 25.
constexpr ToolBarSizes kToolBarAtStart{kStartToolBarHeight, 29, 25};
// Text labels on: room for a caption under each picture.
constexpr ToolBarSizes kToolBarLabelsOn{44, 54, 40};
// Text labels off again. The handler does not return to the start-up look:
// it sets the button width to the toolbar's height (31) and the button
// height to the start-up button width (29), so the buttons become 31 x 29,
// not 29 x 25. Users know the toolbar this way, and it stays so.
constexpr ToolBarSizes kToolBarLabelsOff{kStartToolBarHeight, 31, 29};

// The progress panel of a Load: its place before the Load centres it, its
// size, and the caption and bar inside it.
struct PanelPart {
    int x, y, width, height;
};
constexpr PanelPart kProgressPanel{136, 160, 185, 57};
constexpr PanelPart kProgressCaption{4, 6, 173, 13};
constexpr PanelPart kProgressBar{12, 24, 157, 17};

}  // namespace veldra
