// Tools -> Brush Size: the brush's and the line's footprint, 1, 2, 3 or 5
// cells square, chosen in the submenu or stepped with the [ and ] keys, and
// outlined under the pointer (BrushOutline). The size is the session's; the
// items follow it whichever road changed it.
#pragma once

#include <QAction>
#include <QPointer>
#include <vector>

#include "session/EditorSession.h"

class QMenu;

namespace veldra {

class TfrmMapEdit;
class BrushOutline;

class BrushSizeMenu : private SessionListener {
public:
    explicit BrushSizeMenu(TfrmMapEdit& window);
    ~BrushSizeMenu() override;
    BrushSizeMenu(const BrushSizeMenu&) = delete;
    BrushSizeMenu& operator=(const BrushSizeMenu&) = delete;

    QMenu* Menu() const { return menu_; }
    // The items of kBrushSizes, in its order.
    const std::vector<QAction*>& SizeItems() const { return sizes_; }
    QAction* Smaller = nullptr;  // [
    QAction* Larger = nullptr;   // ]
    BrushOutline* Outline() const;

private:
    void StateChanged() override;

    TfrmMapEdit& window_;
    QMenu* menu_ = nullptr;
    std::vector<QAction*> sizes_;
    QPointer<BrushOutline> outline_;  // the view's child
};

}  // namespace veldra
