// The status bar's notes: short texts that features put beside the
// window's own (a count of selected cells, "fair"), on lines of their own
// below them. Each note gets the room its whole text needs, in the order
// the notes were added, and one that does not fit beside the notes before
// it goes to the next line; only a note wider than the whole bar is cut, at
// its end. A note without text takes no room.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "editor/window/StatusText.h"

namespace veldra {

class TStatusNotes;

// A feature's handle on its note; deleting it takes the note away.
class TStatusNote : public TStatusText {
public:
    QString Note() const { return text(); }
    // Shown while it has text.
    void SetNote(const QString& note);

private:
    friend class TStatusNotes;
    TStatusNote(TStatusNotes& notes, const char* name);

    TStatusNotes& notes_;
};

class TStatusNotes : public QWidget {
public:
    // linesChanged is called when the lines the notes need at the width
    // last fitted (FitWidth) may have changed.
    TStatusNotes(QWidget* parent, std::function<void()> linesChanged);

    TStatusNote* Add(const char* name);
    // The lines the notes with text need at width pixels; 0 without any.
    int LinesFor(int width) const;
    void StopTelling() { linesChanged_ = nullptr; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    friend class TStatusNote;
    struct Place {
        TStatusNote* note;
        QRect at;
    };
    std::vector<Place> Places(int width) const;
    void Changed();
    void PlaceNotes();

    std::function<void()> linesChanged_;
};

}  // namespace veldra
