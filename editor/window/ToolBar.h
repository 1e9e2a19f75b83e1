// The main window's toolbar: a row of buttons and separators of fixed sizes
// from the left, edges on the left, top and bottom, captions under the
// pictures when shown. Where the row is wider than the toolbar, what does
// not fit is offered by the extension button at its right end.
#pragma once

#include <QToolButton>
#include <QWidget>
#include <vector>

#include "editor/window/ToolBarExtension.h"
#include "editor/window/WindowSizes.h"

namespace veldra {

class TToolBar : public QWidget {
public:
    explicit TToolBar(QWidget* parent);

    QToolButton* AddButton(const QString& name);
    QWidget* AddSeparator(const QString& name, int width);

    // The height that was set; the toolbar grows past it only when its
    // buttons would not fit between the edges.
    void SetHeight(int height);
    void SetButtonWidth(int width);
    void SetButtonHeight(int height);
    void SetShowCaptions(bool show);

    int ButtonWidth() const { return buttonWidth_; }
    int ButtonHeight() const { return buttonHeight_; }
    bool ShowCaptions() const { return showCaptions_; }
    // The toolbar's height as laid out.
    int Height() const;
    // The extension button; shown only while some buttons do not fit.
    TToolBarExtension* Extension() const { return extension_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Arrange();

    std::vector<QWidget*> items_;
    TToolBarExtension* extension_;
    int setHeight_ = kToolBarAtStart.height;
    int buttonWidth_ = kToolBarAtStart.buttonWidth;
    int buttonHeight_ = kToolBarAtStart.buttonHeight;
    bool showCaptions_ = false;
};

}  // namespace veldra
