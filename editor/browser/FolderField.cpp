/*
 * Keeps the whole path as the label's text and cuts it only while painting, so every new width
 * gets a fresh cut.
 */
#include "editor/browser/FolderField.h"

#include <QPainter>
#include <QStyle>

namespace veldra {

FolderField::FolderField(QWidget* parent) : QLabel(parent) {
    // The field gives up its width to the others; the elision copes.
    setMinimumWidth(80);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void FolderField::SetPath(const QString& path) {
    setText(path);
    setToolTip(path);
}

QString FolderField::ShownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideLeft, contentsRect().width());
}

void FolderField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Takes the place of the label's own painting, which would draw the uncut text.
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(), isEnabled(),
                          ShownText(), foregroundRole());
}

}  // namespace veldra
