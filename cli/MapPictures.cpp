#include "cli/MapPictures.h"

#include <QCoreApplication>
#include <atomic>

#include "mappicture/MapConv_.h"
#include "session/EditorSession.h"
#include "view/ViewPainter.h"

namespace veldra::cli {

namespace {

// The map's picture from a conversion run of its own; null when it failed.
QImage Convert(Ui& ui, const MapExtent& extent) {
    MapPicture picture;
    NullProgress progress;
    // Unique among the runs of this process and of others in the same work folder.
    static std::atomic<unsigned> runs{0};
    ConversionRunOptions options;
    options.apartTag =
        "veldra-cli-" + std::to_string(QCoreApplication::applicationPid()) + "-" + std::to_string(runs++);
    const PixelSize size = MapPictureSize(extent.columns, extent.rows);
    const bool converted = ConvertOverview(ui, progress, picture, extent.files, size.width, size.height, options);
    // A picture that did not load has been reported, but the run still
    // answers true: without it there is nothing to draw.
    if (!converted || picture.Empty()) return QImage();
    return PictureImage(picture);
}

}  // namespace

QImage MapPictures::Get(Ui& ui, const MapExtent& extent) {
    const std::string key = extent.files.folder + '\0' + extent.files.name.Text() + '\0' +
                            std::to_string(extent.columns) + 'x' + std::to_string(extent.rows);
    std::unique_lock<std::mutex> lock(lock_);
    for (;;) {
        auto it = recent_.begin();
        while (it != recent_.end() && (*it)->key != key) ++it;
        if (it == recent_.end()) break;
        if ((*it)->made) {
            recent_.splice(recent_.begin(), recent_, it);
            return recent_.front()->image;
        }
        made_.wait(lock);  // another worker converts it
    }

    const auto picture = std::make_shared<Picture>();
    picture->key = key;
    recent_.push_front(picture);
    lock.unlock();
    QImage image = Convert(ui, extent);
    lock.lock();
    if (image.isNull()) {
        // Not kept: a worker that waited for it, and each later battle on
        // the map, tries again and tells its own failure, as one alone would.
        recent_.remove(picture);
    } else {
        picture->image = image;
        picture->made = true;
        // A picture that no battle being drawn holds any more goes, but for
        // the newest: memory stays that of the battles in hand, whatever
        // their maps. Pictures still being made stay.
        recent_.remove_if([&picture](const std::shared_ptr<Picture>& kept) {
            return kept != picture && kept->made && kept->image.isDetached();
        });
        while (recent_.size() > keep_ && recent_.back()->made && recent_.back() != picture) recent_.pop_back();
    }
    made_.notify_all();
    return image;
}

}  // namespace veldra::cli
