#include "cli/ViewImage.h"

#include <QIODevice>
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

namespace {

// Appends what is written to a byte vector: the PNG lands where the safe
// save takes it, with no second copy per worker.
class ByteSink : public QIODevice {
public:
    explicit ByteSink(std::vector<std::uint8_t>& bytes) : bytes_(bytes) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        bytes_.insert(bytes_.end(), data, data + size);
        return size;
    }

private:
    std::vector<std::uint8_t>& bytes_;
};

}  // namespace

std::vector<std::uint8_t> PngBytes(const QImage& image) {
    std::vector<std::uint8_t> bytes;
    ByteSink sink(bytes);
    QImageWriter writer(&sink, "png");
    if (!writer.write(image)) return {};
    return bytes;
}

}  // namespace veldra::cli
