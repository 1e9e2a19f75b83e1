#include "cli/MapPictures.h"

#include <QCoreApplication>
#include <atomic>

#include "mappicture/MapConv_.h"
#include "session/EditorSession.h"
#include "view/ViewPainter.h"

namespace veldra::cli {

QImage MapPictures::Get(Ui& ui, const MapExtent& extent) {
    const std::string key = extent.files.folder + '\0' + extent.files.name.Text() + '\0' +
                            std::to_string(extent.columns) + 'x' + std::to_string(extent.rows);
    for (auto it = recent_.begin(); it != recent_.end(); ++it) {
        if (it->first != key) continue;
        recent_.splice(recent_.begin(), recent_, it);
        return recent_.front().second;
    }

    MapPicture picture;
    NullProgress progress;
    // Unique among the runs of this process and of others in the same work folder.
    static std::atomic<unsigned> runs{0};
    ConversionRunOptions options;
    options.apartTag = "veldra-cli-" + std::to_string(QCoreApplication::applicationPid()) + "-" +
                       std::to_string(runs++);
    const bool converted = ConvertOverview(ui, progress, picture, extent.files,
                                           extent.columns * kCellPitch + 1,
                                           extent.rows * kCellPitch + 1, options);
    // A picture that did not load has been reported, but the run still
    // answers true: without it there is nothing to draw.
    if (!converted || picture.Empty()) return QImage();

    // A picture that no battle being drawn holds any more goes, but for the
    // newest: memory stays that of the battles in hand, whatever their maps.
    recent_.remove_if([](const auto& entry) { return entry.second.isDetached(); });
    recent_.emplace_front(key, PictureImage(picture));
    if (recent_.size() > keep_) recent_.pop_back();
    return recent_.front().second;
}

}  // namespace veldra::cli
