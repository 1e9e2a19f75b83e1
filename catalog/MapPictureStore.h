// The map pictures of a survey of battles: each map's overview converted
// once for all the battles on it, and kept in the picture cache under the
// identity of its overview and its size, so that a later survey converts
// nothing. A store converts one map at a time, apart from every other run
// (the main window's Load, another program's): it never changes the current
// folder, and its work files carry names of its own.
#pragma once

#include <chrono>
#include <list>
#include <string>
#include <utility>

#include "catalog/BattleSummary.h"
#include "catalog/PictureCache.h"
#include "mappicture/MapPicture.h"
#include "mappicture/WinExe_.h"
#include "platform/Ui.h"

namespace veldra {

class MapPictureStore {
public:
    // keep: pictures held in memory besides the cache (a survey goes battle
    // by battle, and battles on one map tend to stand together).
    explicit MapPictureStore(const PictureCache& cache, std::size_t keep = 4);

    // The picture of a good summary's map at its extent (GridColumns x 22 + 1
    // wide, as the view draws it). Null, with the summary's fault set to
    // PictureNotMade and its reason, when the conversion run failed.
    const MapPicture* Get(Ui& ui, BattleSummary& summary);

    // The cache key of the picture of the summary's map: the overview's
    // identity and the picture's size.
    static std::string KeyOf(const BattleSummary& summary);

    // How many conversion runs this store has started.
    int Conversions() const { return conversions_; }

    std::chrono::milliseconds converterTimeout = kExecTimeout;

private:
    const PictureCache& cache_;
    std::size_t keep_;
    std::list<std::pair<std::string, MapPicture>> recent_;   // the most recent first
    std::list<std::pair<std::string, std::string>> failed_;  // key, reason: not tried again
    int conversions_ = 0;
    std::string apartTag_;  // this store's runs' own work file names
};

}  // namespace veldra
