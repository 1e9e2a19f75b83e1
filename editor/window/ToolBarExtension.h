// The toolbar's extension button: where the toolbar is narrower than its
// buttons (a small map, the text labels on), the buttons that do not fit
// are hidden and this button at the right end offers them in its menu, as
// a toolbar's overflow does everywhere. Each item does what a click on its
// button does, with the button's picture, hint, state and check.
#pragma once

#include <QToolButton>
#include <vector>

namespace veldra {

class TToolBarExtension : public QToolButton {
public:
    explicit TToolBarExtension(QWidget* toolbar);

    // The buttons the menu offers, in the toolbar's order; a null entry
    // stands for a separator between them.
    void SetHidden(const std::vector<QToolButton*>& buttons);
    const std::vector<QToolButton*>& Hidden() const { return hidden_; }

    static constexpr int kWidth = 14;

private:
    // The menu made afresh each time it opens, from the buttons as they are.
    void FillMenu();

    std::vector<QToolButton*> hidden_;
};

}  // namespace veldra
