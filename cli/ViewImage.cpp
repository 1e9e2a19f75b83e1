#include "cli/ViewImage.h"

#include <QBuffer>
#include <QImageWriter>

#include "editor/ViewPainter.h"

namespace veldra::cli {

QImage DrawBattleView(const QImage& picture, const EditorSession& session,
                      const TImageList& markers, const QColor& background, int zoom) {
    QImage view(session.GridColumns * kCellPitch + 2, session.GridRows * kCellPitch + 2,
                QImage::Format_RGB32);
    // The window's paint, then the view's, as in every paint cycle of the editor.
    DrawMapPicture(view, picture, background);
    DrawGridAndMarkers(view, picture, session, markers);
    return zoom > 1 ? ScaleView(view, zoom) : view;
}

QByteArray PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) return QByteArray();
    return bytes;
}

}  // namespace veldra::cli
