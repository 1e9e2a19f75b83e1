// The browser's folder field: the folder's whole path as its text and hint,
// shown cut at its start when it is wider than the field, so that the
// folder's own name (the end of the path) always stays in sight.
#pragma once

#include <QLabel>
#include <QString>

namespace veldra {

class FolderField : public QLabel {
public:
    explicit FolderField(QWidget* parent = nullptr);

    // The path, or any text, as the field shows it now; also its hint.
    void SetPath(const QString& path);
    // What the field draws at its present width.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace veldra
