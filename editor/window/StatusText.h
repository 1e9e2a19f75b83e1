// One text of the status bar: drawn at its place, never asking the bar's
// layout for room; a text longer than its room is cut at its end with "…",
// never at its beginning (right-aligned, it would lose its first letters). The texts that change at every step of
// a fast drag (the cell, the counts) are laid out once when they change,
// and only their own rectangle is repainted, background and all, so that
// nothing behind it is painted again; a label would have the layout
// measure them again each time, and the bar drawn beneath.
#pragma once

#include <QGlyphRun>
#include <QRawFont>
#include <QStaticText>
#include <QString>
#include <QWidget>

namespace veldra {

class TStatusText : public QWidget {
public:
    TStatusText(QWidget* parent, Qt::Alignment alignment);

    QString text() const { return text_; }
    // The text as it is drawn at the present width.
    QString ShownText() const;
    void setText(const QString& text);
    void clear() { setText(QString()); }
    void setAlignment(Qt::Alignment alignment);

    // A line of the font high; the width is what the bar's columns give.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void LayOut();

    QString text_;
    Qt::Alignment alignment_;
    QRawFont rawFont_;    // the widget's font, for texts that need no shaping
    QGlyphRun glyphs_;    // the text as glyphs of rawFont_, when it needs none
    QStaticText shaped_;  // otherwise the text shaped as any other
    qreal width_ = 0;
};

}  // namespace veldra
