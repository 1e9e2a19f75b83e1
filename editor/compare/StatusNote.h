// A feature's short text at the status bar's right end (a count, "fair"):
// it takes the room its text needs, but never more than a quarter of the
// bar, so that the window's own texts keep theirs; past that it is cut at
// its end with "…". Hidden while it has no text.
#pragma once

#include <QLabel>
#include <QStatusBar>

namespace veldra {

class StatusNote : public QLabel {
public:
    StatusNote(QStatusBar& bar, const char* name);

    // The whole text, as set; text() is what is drawn.
    QString Note() const { return note_; }
    void SetNote(const QString& note);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Cut();

    QStatusBar& bar_;
    QString note_;
};

}  // namespace veldra
