#include "cli/PngBytes.h"

#include <QIODevice>
#include <QImageWriter>

namespace veldra::cli {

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
    // A preview, made by the hundred: compressed for speed. The toolkit
    // turns quality 80 into the fastest deflate level that compresses
    // (level 1). For a 25 x 25 battle that is 17 ms in place of 44 ms at
    // the default level, for a file of 181 KB in place of 147 KB (23 %
    // larger); no compression at all would take 9 ms and 916 KB.
    writer.setQuality(kPreviewQuality);
    if (!writer.write(image)) return {};
    return bytes;
}

}  // namespace veldra::cli
