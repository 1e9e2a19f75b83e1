#include "editor/window/StatusText.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace veldra {

namespace {

// Letters, digits and signs whose glyphs stand one after the other as the
// font's character map gives them (Latin, Greek, Cyrillic, punctuation):
// laid out without the shaping that combining marks and other scripts need.
bool NeedsNoShaping(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool plain = (u >= 0x20 && u < 0x300) || (u >= 0x370 && u < 0x483) || (u >= 0x48A && u < 0x530) ||
                           (u >= 0x2000 && u < 0x2070);
        if (!plain) return false;
    }
    return true;
}

}  // namespace

TStatusText::TStatusText(QWidget* parent, Qt::Alignment alignment)
    : QWidget(parent), alignment_(alignment), rawFont_(QRawFont::fromFont(font())) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setAttribute(Qt::WA_OpaquePaintEvent);
    shaped_.setTextFormat(Qt::PlainText);
    shaped_.setPerformanceHint(QStaticText::AggressiveCaching);
}

void TStatusText::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    LayOut();
    update();
}

void TStatusText::LayOut() {
    glyphs_ = QGlyphRun();
    shaped_.setText(QString());
    width_ = 0;
    if (text_.isEmpty()) return;
    if (NeedsNoShaping(text_) && rawFont_.isValid()) {
        const QList<quint32> indexes = rawFont_.glyphIndexesForString(text_);
        // A character the font lacks is drawn from another font: shaped.
        if (indexes.size() == text_.size() && !indexes.contains(0)) {
            const QList<QPointF> advances = rawFont_.advancesForGlyphIndexes(indexes, QRawFont::KernedAdvances);
            QList<QPointF> positions;
            positions.reserve(advances.size());
            QPointF at(0, rawFont_.ascent());
            for (const QPointF& advance : advances) {
                positions.push_back(at);
                at += QPointF(advance.x(), 0);
            }
            glyphs_.setRawFont(rawFont_);
            glyphs_.setGlyphIndexes(indexes);
            glyphs_.setPositions(positions);
            width_ = at.x();
            return;
        }
    }
    shaped_.setText(text_);
    shaped_.prepare(QTransform(), font());
    width_ = shaped_.size().width();
}

void TStatusText::setAlignment(Qt::Alignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    update();
}

QSize TStatusText::sizeHint() const { return QSize(0, fontMetrics().height()); }

QSize TStatusText::minimumSizeHint() const { return QSize(0, 0); }

QString TStatusText::ShownText() const {
    if (width_ <= contentsRect().width()) return text_;
    return fontMetrics().elidedText(text_, Qt::ElideRight, contentsRect().width());
}

void TStatusText::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().brush(backgroundRole()));
    if (text_.isEmpty()) return;
    const QRect area = contentsRect();
    // Too long for its room (rare: the bar gives each text the room of its
    // widest form when the window is wide enough): its beginning, and "…".
    if (width_ > area.width()) {
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(area, static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), ShownText());
        return;
    }
    // Left or right, and centred in the line.
    const qreal x = alignment_.testFlag(Qt::AlignRight) ? area.right() + 1 - width_ : area.left();
    const qreal y = area.top() + (area.height() - fontMetrics().height()) / 2.0;
    painter.setPen(palette().color(foregroundRole()));
    if (!glyphs_.glyphIndexes().isEmpty())
        painter.drawGlyphRun(QPointF(x, y), glyphs_);
    else
        painter.drawStaticText(QPointF(x, y), shaped_);
}

void TStatusText::changeEvent(QEvent* event) {
    // Laid out again in the new font (another language's may differ).
    if (event->type() == QEvent::FontChange) {
        rawFont_ = QRawFont::fromFont(font());
        LayOut();
    }
    QWidget::changeEvent(event);
}

}  // namespace veldra
