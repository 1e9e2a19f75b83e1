#include "editor/window/ToolBarExtension.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <utility>

namespace veldra {

TToolBarExtension::TToolBarExtension(QWidget* toolbar) : QToolButton(toolbar) {
    setObjectName("ToolBarExtension");
    setAutoRaise(true);
    setArrowType(Qt::RightArrow);
    setToolTip(QCoreApplication::translate("TToolBar", "More buttons"));
    setPopupMode(QToolButton::InstantPopup);
    // The arrow says it all; the style's small menu mark beside it has no room.
    setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
    auto* menu = new QMenu(this);
    menu->setObjectName("ToolBarExtensionMenu");
    setMenu(menu);
    connect(menu, &QMenu::aboutToShow, this, [this] { FillMenu(); });
    hide();
}

void TToolBarExtension::SetHidden(const std::vector<QToolButton*>& buttons) {
    // No separator first, last or twice.
    std::vector<QToolButton*> kept;
    for (QToolButton* b : buttons)
        if (b || (!kept.empty() && kept.back())) kept.push_back(b);
    while (!kept.empty() && !kept.back()) kept.pop_back();
    hidden_ = std::move(kept);
    setVisible(!hidden_.empty());
    FillMenu();
}

void TToolBarExtension::FillMenu() {
    QMenu* items = menu();
    items->clear();
    for (QToolButton* button : hidden_) {
        if (!button) {
            items->addSeparator();
            continue;
        }
        // The hint says what the button does; its caption may be a bare name.
        QString text = button->toolTip().isEmpty() ? button->text() : button->toolTip();
        QAction* item = items->addAction(button->icon(), text.replace('&', "&&"));
        item->setObjectName(button->objectName());
        item->setEnabled(button->isEnabled());
        item->setCheckable(button->isCheckable());
        item->setChecked(button->isChecked());
        QPointer<QToolButton> target = button;
        connect(item, &QAction::triggered, this, [target] {
            if (target) target->click();
        });
    }
}

}  // namespace veldra
