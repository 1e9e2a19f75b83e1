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
    if (!writer.write(image)) return {};
    return bytes;
}

}  // namespace veldra::cli
