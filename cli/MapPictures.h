// The map pictures of a render: each map converted once for all the battles
// on it. Kept are the pictures of the battles being drawn, and the newest.
#pragma once

#include <QImage>
#include <condition_variable>
#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string>

#include "cli/BattleRoad.h"
#include "platform/Ui.h"

namespace veldra::cli {

class MapPictures {
public:
    // Keeps at most keep pictures: enough for the battles drawn at once.
    explicit MapPictures(std::size_t keep) : keep_(keep) {}

    // The picture of the map at its extent, as the view draws it: from those
    // kept, or through a conversion run kept apart from others (the current
    // folder stays, the work files are the run's own). A null image when the
    // run failed or its picture did not load (the user has been told).
    // Thread-safe: workers that ask for different maps convert them side by
    // side; one that asks for a map being converted waits for that picture.
    QImage Get(Ui& ui, const MapExtent& extent);

private:
    struct Picture {
        std::string key;
        QImage image;
        bool made = false;  // false while its conversion runs
    };

    std::size_t keep_;
    std::mutex lock_;
    std::condition_variable made_;
    std::list<std::shared_ptr<Picture>> recent_;  // the most recent first
};

}  // namespace veldra::cli
