/*
 * Places a row of buttons and separators by hand, without a Qt layout. Added items and changed
 * sizes or captions all lead to Arrange, as does a resize, so the split between shown and hidden
 * items follows the current width. Arrange hands what does not fit to the extension button, which
 * offers it in a menu.
 */
#include "editor/window/ToolBar.h"

#include <QPainter>

#include "editor/Fonts.h"
#include <algorithm>
#include <utility>

namespace veldra {

namespace {

constexpr int kEdge = 1;  // each of the left, top and bottom edges

}  // namespace

TToolBar::TToolBar(QWidget* parent) : QWidget(parent), extension_(new TToolBarExtension(this)) {
    setObjectName("ToolBar");
    setAutoFillBackground(true);
    // Auto-fill paints with the Window role, so the button colour is copied into that role.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));  // button face
    setPalette(colours);
    setFixedHeight(Height());
}

QToolButton* TToolBar::AddButton(const QString& name) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setFont(CaptionFont());
    button->setIconSize(QSize(22, 16));
    button->setToolButtonStyle(showCaptions_ ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    // items_ holds plain pointers in display order, and Arrange uses each of them, so an item must
    // live as long as it is listed.
    items_.push_back(button);
    Arrange();
    return button;
}

QWidget* TToolBar::AddSeparator(const QString& name, int width) {
    auto* separator = new QWidget(this);
    separator->setObjectName(name);
    separator->setFixedWidth(width);
    items_.push_back(separator);
    Arrange();
    return separator;
}

// The start sizes give max(31, 25 + 2) = 31; buttons 40 high under a set height of 31 would give
// 42.
int TToolBar::Height() const { return std::max(setHeight_, buttonHeight_ + 2 * kEdge); }

void TToolBar::SetHeight(int height) {
    setHeight_ = height;
    Arrange();
}

void TToolBar::SetButtonWidth(int width) {
    buttonWidth_ = width;
    Arrange();
}

void TToolBar::SetButtonHeight(int height) {
    buttonHeight_ = height;
    Arrange();
}

// Changes the button style only; room for the captions comes from the separate size setters.
void TToolBar::SetShowCaptions(bool show) {
    showCaptions_ = show;
    for (QWidget* item : items_)
        if (auto* button = qobject_cast<QToolButton*>(item))
            button->setToolButtonStyle(show ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    Arrange();
}

void TToolBar::Arrange() {
    const int height = Height();
    // A new height can bring a resizeEvent and so a nested Arrange; the heights agree by then,
    // which ends the recursion.
    if (this->height() != height) setFixedHeight(height);
    const int top = (height - buttonHeight_) / 2;
    const auto widthOf = [this](QWidget* item) {
        return qobject_cast<QToolButton*>(item) ? buttonWidth_ : item->width();
    };
    int needed = kEdge + 1;
    for (QWidget* item : items_) needed += widthOf(item);
    // Too wide: the extension takes the right end, and every item from the
    // first that would reach under it on is hidden and offered there.
    const int end = needed > width() ? width() - TToolBarExtension::kWidth : width();
    std::vector<QToolButton*> hidden;
    bool cut = false;
    // With width 100 and four buttons of 29, needed is 118 and end is 86. The items end at 31, 60,
    // 89 and 118, so the third and fourth are hidden.
    int x = kEdge + 1;
    for (QWidget* item : items_) {
        const int itemWidth = widthOf(item);
        item->setGeometry(x, top, itemWidth, buttonHeight_);
        // Once set, cut stays set, so a narrow item after a hidden one cannot reappear out of
        // order.
        cut = cut || x + itemWidth > end;
        item->setVisible(!cut);
        if (cut) hidden.push_back(qobject_cast<QToolButton*>(item));  // null: a separator
        x += itemWidth;
    }
    extension_->setGeometry(end, top, TToolBarExtension::kWidth, buttonHeight_);
    extension_->SetHidden(hidden);
}

void TToolBar::resizeEvent(QResizeEvent*) { Arrange(); }

void TToolBar::paintEvent(QPaintEvent*) {
    // Raised edges on the left, top and bottom; none on the right.
    QPainter p(this);
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    p.fillRect(QRect(0, 0, width(), kEdge), light);
    p.fillRect(QRect(0, 0, kEdge, height()), light);
    // Drawn last, so the bottom-left corner pixel takes the shadow colour.
    p.fillRect(QRect(0, height() - kEdge, width(), kEdge), shadow);
}

}  // namespace veldra
