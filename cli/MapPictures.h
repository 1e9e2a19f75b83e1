// The map pictures of a render: each map converted once for all the battles
// on it. Kept are the pictures of the battles being drawn, and the newest.
#pragma once

#include <QImage>
#include <cstddef>
#include <list>
#include <string>
#include <utility>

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
    // run failed or its picture did not load (the user has been told). Not
    // thread-safe: the pictures kept are one list.
    QImage Get(Ui& ui, const MapExtent& extent);

private:
    std::size_t keep_;
    std::list<std::pair<std::string, QImage>> recent_;  // the most recent first
};

}  // namespace veldra::cli
