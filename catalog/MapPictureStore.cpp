#include "catalog/MapPictureStore.h"

#include "catalog/CollectingUi.h"
#include "catalog/FileIdentity.h"
#include "platform/MessageText.h"
#include "mappicture/MapConv_.h"
#include "platform/FileSystem.h"
#include "session/EditorSession.h"

namespace veldra {

std::string MapPictureStore::KeyOf(const BattleSummary& summary) {
    const std::string overview = summary.map ? summary.map->ovm : std::string();
    return "map\n" + overview + "\n" + IdentityOf(overview).Text() + "\n" +
           std::to_string(summary.columns * kCellPitch + 1) + "x" +
           std::to_string(summary.rows * kCellPitch + 1);
}

const MapPicture* MapPictureStore::Get(Ui& ui, BattleSummary& summary) {
    if (!summary.Good()) return nullptr;
    const std::string key = KeyOf(summary);
    for (auto it = recent_.begin(); it != recent_.end(); ++it) {
        if (it->first != key) continue;
        recent_.splice(recent_.begin(), recent_, it);
        return &recent_.front().second;
    }
    for (const auto& [failedKey, reason] : failed_) {
        if (failedKey != key) continue;
        summary.fault = SummaryFault::PictureNotMade;
        summary.reason = reason;
        return nullptr;
    }

    MapPicture picture;
    const int width = summary.columns * kCellPitch + 1;
    const int height = summary.rows * kCellPitch + 1;
    if (auto cached = cache_.Find(key); cached && cached->channels == 3 && cached->width == width &&
                                        cached->height == height) {
        picture.width = width;
        picture.height = height;
        picture.bgr = std::move(cached->pixels);
    } else {
        CollectingUi quiet(&ui);
        NullProgress progress;
        ++conversions_;
        // The map's files were found by the summary.
        ConversionRunOptions options;
        options.converterTimeout = converterTimeout;
        const bool converted = ConvertOverview(quiet, progress, picture, *summary.map, width, height, options);
        // A picture that did not load has been reported, but the run still
        // answers true: without it there is nothing to draw.
        if (!converted || picture.Empty()) {
            summary.fault = SummaryFault::PictureNotMade;
            summary.reason = quiet.Joined();
            if (summary.reason.empty())
                summary.reason = Substitute(
                    ui.Translate("BattleSummary", "The picture of the map %1 could not be made"),
                    {summary.mapName});
            failed_.emplace_front(key, summary.reason);
            return nullptr;
        }
        cache_.Store(key, {picture.width, picture.height, 3, picture.bgr});
    }
    recent_.emplace_front(key, std::move(picture));
    if (recent_.size() > keep_) recent_.pop_back();
    return &recent_.front().second;
}

}  // namespace veldra
