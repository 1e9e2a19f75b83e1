#include "editor/compare/StatusNote.h"

#include <QEvent>
#include <algorithm>

namespace veldra {

namespace {

constexpr int kShareOfBar = 4;  // at most a quarter of the bar

}  // namespace

StatusNote::StatusNote(QStatusBar& bar, const char* name) : QLabel(&bar), bar_(bar) {
    setObjectName(name);
    bar.addPermanentWidget(this);
    bar.installEventFilter(this);
    hide();
}

void StatusNote::SetNote(const QString& note) {
    if (note != note_) {
        note_ = note;
        updateGeometry();
        Cut();
    }
    setVisible(!note_.isEmpty());
}

QSize StatusNote::sizeHint() const {
    const int needed = fontMetrics().horizontalAdvance(note_) + 2 * margin() + 2;
    return QSize(std::min(needed, bar_.width() / kShareOfBar), QLabel::sizeHint().height());
}

// The bar gives it what it asks for: it is never squeezed below its room,
// nor the window's texts beyond a quarter of the bar.
QSize StatusNote::minimumSizeHint() const { return sizeHint(); }

void StatusNote::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Cut();
}

bool StatusNote::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &bar_ && event->type() == QEvent::Resize) updateGeometry();
    return false;
}

void StatusNote::Cut() {
    const QString shown = fontMetrics().elidedText(note_, Qt::ElideRight, std::max(0, width() - 2 * margin() - 2));
    if (text() != shown) setText(shown);
}

}  // namespace veldra
