/*
 * Turns battle paths into summaries with thumbnails on one worker thread. Want replaces the queue,
 * Work takes one path at a time from its front, and Survey does the reading, the cache lookup and
 * the drawing before the result goes to the Deliver function. The mutex guards the queue and is
 * not held during a survey, so the window's calls do not wait for a battle; only the destructor
 * does.
 */
#include "editor/browser/BattleSurvey.h"

#include <QCoreApplication>

#ifdef __linux__
#include <pthread.h>
#endif

#include "catalog/CollectingUi.h"
#include "catalog/MapPictureStore.h"
#include "editor/browser/BattleThumbnail.h"
#include "editor/QtUi.h"

namespace veldra {

namespace {

// The core's texts in the user's language, from any thread: the
// application's translation lookup is thread-safe.
class TranslatedTexts : public CollectingUi {
public:
    std::string Translate(const char* context, const char* source) override {
        return TranslatedText(context, source);  // in the core's encoding, as shown
    }
};

// The thumbnails' look: a new one changes every key.
constexpr const char* kThumbnailFormat = "thumbnail 1 shrink 4";

}  // namespace

// Each part that changes the look is in the key, so a changed battle, map picture or background
// leads to a new entry and the old one is simply not found.
std::string ThumbnailKey(const BattleSummary& summary, const FileIdentity& battle, const QColor& background) {
    return std::string(kThumbnailFormat) + "\n" + summary.path + "\n" + battle.Text() + "\n" +
           std::to_string(background.rgb()) + "\n" + MapPictureStore::KeyOf(summary);
}

SurveyResult BattleSurvey::Survey(const std::string& path, const std::string& mapDir, const PictureCache& cache,
                                  MapPictureStore& pictures, const QColor& background) {
    TranslatedTexts texts;
    SurveyResult result;
    result.path = path;
    // Taken before the file is read: if the file changes in between, the identity is the older one
    // and the window sees the difference. Taken afterwards, the change would go unnoticed.
    result.identity = IdentityOf(path);
    result.summary = SummarizeBattle(texts, path, mapDir);
    if (!result.summary.Good()) return result;
    const std::string key = ThumbnailKey(result.summary, result.identity, background);
    if (const auto cached = cache.Find(key)) {
        result.thumbnail = ThumbnailImage(*cached);
        const QSize expected = ThumbnailSize(result.summary.columns, result.summary.rows);
        // A cached picture that is damaged or of another size fails this test and is drawn and
        // stored anew.
        if (result.thumbnail.size() == expected) {
            result.fromCache = true;
            return result;
        }
    }
    const MapPicture* picture = pictures.Get(texts, result.summary);
    if (!picture) {
        // Clears a cached thumbnail that was turned down above, so that a failed picture leaves a
        // null image.
        result.thumbnail = QImage();
        return result;
    }
    result.thumbnail = DrawThumbnail(*picture, result.summary, background);
    cache.Store(key, ThumbnailPixels(result.thumbnail));
    return result;
}

// The thread starts in the body, when all the members it uses are ready.
BattleSurvey::BattleSurvey(std::string mapDir, std::string cacheFolder, QColor background, Deliver deliver)
    : mapDir_(std::move(mapDir)), cache_(std::move(cacheFolder)), background_(background),
      deliver_(std::move(deliver)) {
    worker_ = std::thread([this] { Work(); });
#ifdef __linux__
    // Linux allows 15 characters for a thread's name; a longer one is refused.
    pthread_setname_np(worker_.native_handle(), kWorkerName);  // so that it can be told from Qt's threads
#endif
}

BattleSurvey::~BattleSurvey() {
    Stop();
    if (worker_.joinable()) worker_.join();
}

void BattleSurvey::Want(std::vector<std::string> paths) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.assign(std::make_move_iterator(paths.begin()), std::make_move_iterator(paths.end()));
    }
    wake_.notify_one();
}

// The flag is atomic but still set under the mutex; otherwise the worker could test it, miss the
// wake-up and sleep on while the destructor waits to join it.
void BattleSurvey::Stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopped_ = true;
        queue_.clear();
    }
    wake_.notify_one();
}

void BattleSurvey::Work() {
    // Lives on the worker's stack, so the pictures it keeps need no lock and last as long as the
    // thread.
    MapPictureStore pictures(cache_);
    for (;;) {
        std::string path;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopped_ || !queue_.empty(); });
            if (stopped_) return;
            path = std::move(queue_.front());
            queue_.pop_front();
        }
        SurveyResult result;
        try {
            // Only the difference is added: a count going from 2 to 3 adds 1.
            const int before = pictures.Conversions();
            result = Survey(path, mapDir_, cache_, pictures, background_);
            conversions_ += pictures.Conversions() - before;
        } catch (const std::exception& e) {
            // Memory running out, say: this battle's reason, and the survey goes on.
            result = SurveyResult{};
            result.path = path;
            result.summary.path = path;
            result.summary.reason = e.what();
        }
        // A result finished after Stop is dropped, not delivered.
        if (stopped_) return;
        deliver_(std::move(result));
    }
}

}  // namespace veldra
