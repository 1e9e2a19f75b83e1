// The battles browser's background work: each battle read and summarised,
// its map's picture made (one conversion per map, one at a time in the
// process) and its thumbnail drawn or taken from the picture cache, on a
// worker thread of its own, in the order the window asks for. The window
// never waits for it; ending the survey stops it before the next battle.
#pragma once

#include <QColor>
#include <QImage>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "catalog/BattleSummary.h"
#include "catalog/FileIdentity.h"
#include "catalog/PictureCache.h"

namespace veldra {

struct SurveyResult {
    std::string path;
    FileIdentity identity;   // the battle file's, when it was read
    BattleSummary summary;   // with PictureNotMade when its picture failed
    QImage thumbnail;        // null unless the summary is good
    bool fromCache = false;  // the thumbnail came from the cache
};

class BattleSurvey {
public:
    // The worker thread's name, where the system keeps one.
    static constexpr const char* kWorkerName = "veldra-survey";

    // Called on the worker thread with each battle's result.
    using Deliver = std::function<void(SurveyResult)>;

    // mapDir: the map folder as Load finds it (empty when unknown).
    BattleSurvey(std::string mapDir, std::string cacheFolder, QColor background, Deliver deliver);
    // Stops the work and waits for the worker: at most the battle (or the
    // map conversion) in hand.
    ~BattleSurvey();
    BattleSurvey(const BattleSurvey&) = delete;
    BattleSurvey& operator=(const BattleSurvey&) = delete;

    // The battles still to do, in the order to do them: replaces the order
    // given before (the battle in hand is finished first).
    void Want(std::vector<std::string> paths);
    // Ends the work: the battle in hand is the last.
    void Stop();

    // The conversion runs made so far.
    int Conversions() const { return conversions_; }

    // The survey of one battle, as the worker does it.
    static SurveyResult Survey(const std::string& path, const std::string& mapDir, const PictureCache& cache,
                               class MapPictureStore& pictures, const QColor& background);

private:
    void Work();

    std::string mapDir_;
    PictureCache cache_;
    QColor background_;
    Deliver deliver_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> queue_;
    std::atomic<bool> stopped_{false};
    std::atomic<int> conversions_{0};
    std::thread worker_;
};

// The cache key of a good summary's thumbnail: the battle file's identity,
// its map picture's key and the background the view is drawn on.
std::string ThumbnailKey(const BattleSummary& summary, const FileIdentity& battle, const QColor& background);

}  // namespace veldra
