/*
 * Builds the Brush Size submenu, one checkable item per size and two that step through the sizes,
 * and owns the brush outline's lifetime. The items only set the session's size; the check marks
 * and the enabled steps are set in StateChanged from what the session then holds, so a change made
 * elsewhere shows in the same way.
 */
#include "editor/toolbox/BrushSizeMenu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <iterator>

#include "editor/mapview/BrushOutline.h"
#include "editor/window/MapEdit_.h"
#include "session/tools/BrushFootprint.h"

namespace veldra {

namespace {

QString Text(const char* source) { return QCoreApplication::translate("BrushSizeMenu", source); }

// By kBrushSizes.
const char* const kSizeTexts[] = {
    QT_TRANSLATE_NOOP("BrushSizeMenu", "&1 Cell"),
    QT_TRANSLATE_NOOP("BrushSizeMenu", "&2 × 2 Cells"),
    QT_TRANSLATE_NOOP("BrushSizeMenu", "&3 × 3 Cells"),
    QT_TRANSLATE_NOOP("BrushSizeMenu", "&5 × 5 Cells"),
};
// The texts are paired with the sizes by index, so a size added without its text stops the build.
static_assert(std::size(kSizeTexts) == std::size(kBrushSizes));

}  // namespace

BrushSizeMenu::BrushSizeMenu(TfrmMapEdit& window) : window_(window) {
    EditorSession& session = window.Session;
    menu_ = new QMenu(Text(QT_TRANSLATE_NOOP("BrushSizeMenu", "Brush &Size")));
    menu_->setObjectName("MenuBrushSize");
    window.AddMenu({"MenuTools"}, menu_);
    // An action group is exclusive by default: checking one size unchecks the others. The menu is
    // its parent and deletes it.
    auto* group = new QActionGroup(menu_);
    for (std::size_t i = 0; i < std::size(kBrushSizes); ++i) {
        const int size = kBrushSizes[i];
        QAction* item = window.AddCommand({"MenuBrushSize"}, Text(kSizeTexts[i]),
                                          [&session, size] { session.SetBrushSize(size); });
        item->setObjectName(QString("MenuBrushSize%1").arg(size));
        item->setCheckable(true);
        group->addAction(item);
        sizes_.push_back(item);
    }
    window.AddCommand({"MenuBrushSize"}, QString(), [] {})->setSeparator(true);
    Smaller = window.AddCommand(
        {"MenuBrushSize"}, Text(QT_TRANSLATE_NOOP("BrushSizeMenu", "S&maller Brush")),
        [&session] { session.SetBrushSize(NextBrushSize(session.BrushSize(), -1)); },
        QKeySequence(Qt::Key_BracketLeft));
    Smaller->setObjectName("MenuSmallerBrush");
    Larger = window.AddCommand(
        {"MenuBrushSize"}, Text(QT_TRANSLATE_NOOP("BrushSizeMenu", "&Larger Brush")),
        [&session] { session.SetBrushSize(NextBrushSize(session.BrushSize(), +1)); },
        QKeySequence(Qt::Key_BracketRight));
    Larger->setObjectName("MenuLargerBrush");
    outline_ = new BrushOutline(window);
    session.AddListener(*this);
    StateChanged();
}

BrushSizeMenu::~BrushSizeMenu() {
    window_.Session.RemoveListener(*this);
    // The view may have deleted its child already; the QPointer is then null and the delete does
    // nothing.
    delete outline_;
}

BrushOutline* BrushSizeMenu::Outline() const { return outline_; }

// At size 3 the 3 × 3 item is checked and both steps are enabled; at the first size Smaller is
// disabled, at the last Larger, so a step never starts from an end outwards.
void BrushSizeMenu::StateChanged() {
    const int size = window_.Session.BrushSize();
    for (std::size_t i = 0; i < sizes_.size(); ++i) sizes_[i]->setChecked(kBrushSizes[i] == size);
    Smaller->setEnabled(size != kBrushSizes[0]);
    Larger->setEnabled(size != kBrushSizes[std::size(kBrushSizes) - 1]);
}

}  // namespace veldra
