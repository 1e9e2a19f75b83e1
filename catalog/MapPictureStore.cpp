#include "catalog/MapPictureStore.h"

#include <atomic>

#include "catalog/CollectingUi.h"
#include "catalog/FileIdentity.h"
#include "platform/MessageText.h"
#include "mappicture/MapConv_.h"
#include "platform/FileSystem.h"
#include "session/EditorSession.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace veldra {

namespace {

std::string ApartTag() {
    static std::atomic<unsigned> stores{0};
#ifdef _WIN32
    const unsigned long process = GetCurrentProcessId();
#else
    const unsigned long process = static_cast<unsigned long>(getpid());
#endif
    return "survey-" + std::to_string(process) + "-" + std::to_string(stores++);
}

}  // namespace

MapPictureStore::MapPictureStore(const PictureCache& cache, std::size_t keep)
    : cache_(cache), keep_(keep), apartTag_(ApartTag()) {}

std::string MapPictureStore::KeyOf(const BattleSummary& summary) {
    const std::string overview = summary.map ? summary.map->ovm : std::string();
    return "map\n" + overview + "\n" + IdentityOf(overview).Text() + "\n" +
           std::to_string(MapPictureSize(summary.columns, summary.rows).width) + "x" +
           std::to_string(MapPictureSize(summary.columns, summary.rows).height);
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
    const auto [width, height] = MapPictureSize(summary.columns, summary.rows);
    const PictureShape shape{width, height, 3};
    if (auto cached = cache_.Find(key, &shape)) {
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
        // Apart from every other run: the current folder stays, and the work
        // files carry the store's own names, so that a Load in the main window
        // or another program's run never meets this one.
        options.apartTag = apartTag_;
        const bool converted = ConvertOverview(quiet, progress, picture, *summary.map, width, height, options);
        // A picture that did not load has been reported, but the run still
        // answers true: without it there is nothing to draw.
        if (!converted || picture.Empty()) {
            summary.fault = SummaryFault::PictureNotMade;
            summary.reason = quiet.Joined();
            if (summary.reason.empty())
                summary.reason =
                    Substitute(ui.Translate("BattleSummary", "The picture of the map %1 could not be made"),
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
