#include "editor/window/StatusNotes.h"

#include <QChildEvent>
#include <algorithm>

namespace veldra {

namespace {

// Between two notes on a line, as between the window's own texts.
int Gap(const QWidget& widget) { return std::max(12, 2 * widget.fontMetrics().averageCharWidth()); }

}  // namespace

TStatusNote::TStatusNote(TStatusNotes& notes, const char* name)
    : TStatusText(&notes, Qt::AlignLeft), notes_(notes) {
    setObjectName(name);
    hide();
}

void TStatusNote::SetNote(const QString& note) {
    if (note == text()) return;
    setText(note);
    setVisible(!note.isEmpty());
    notes_.Changed();
}

TStatusNotes::TStatusNotes(QWidget* parent, std::function<void()> linesChanged)
    : QWidget(parent), linesChanged_(std::move(linesChanged)) {
    setObjectName("StatusNotes");
    // Never wider than the bar gives: the notes go to more lines instead.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

TStatusNote* TStatusNotes::Add(const char* name) { return new TStatusNote(*this, name); }

std::vector<TStatusNotes::Place> TStatusNotes::Places(int width) const {
    std::vector<Place> places;
    const int height = fontMetrics().height();
    const int gap = Gap(*this);
    int x = 0, line = 0;
    for (QObject* child : children()) {
        auto* note = dynamic_cast<TStatusNote*>(child);
        if (!note || note->text().isEmpty()) continue;
        // One pixel more than the advance: the glyphs' own rounding never cuts the text.
        const int needed = note->fontMetrics().horizontalAdvance(note->text()) + 1;
        if (x > 0 && x + needed > width) {
            ++line;
            x = 0;
        }
        places.push_back({note, QRect(x, line * height, std::max(0, std::min(needed, width - x)), height)});
        x += needed + gap;
    }
    return places;
}

int TStatusNotes::LinesFor(int width) const {
    const std::vector<Place> places = Places(width);
    return places.empty() ? 0 : places.back().at.top() / fontMetrics().height() + 1;
}

void TStatusNotes::PlaceNotes() {
    for (const Place& place : Places(width())) place.note->setGeometry(place.at);
}

void TStatusNotes::Changed() {
    PlaceNotes();
    if (linesChanged_) linesChanged_();
}

void TStatusNotes::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceNotes();
}

void TStatusNotes::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    // A feature that goes takes its note along: the others close up.
    if (event->removed()) Changed();
}

}  // namespace veldra
