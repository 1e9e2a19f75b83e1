#include "platform/DiscardFile.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/FileSystem.h"

#ifndef _WIN32
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace veldra::fs {

#ifndef _WIN32
namespace {

// Files from this size on are freed in the background: a 1182 x 1182
// picture's TGA, freed in about a millisecond.
constexpr off_t kLargeFile = 4 << 20;

// One thread that removes the files handed to it, in order; the program's
// end waits for it to finish what it holds.
class Remover {
public:
    ~Remover() {
        {
            std::lock_guard<std::mutex> lock(lock_);
            ending_ = true;
        }
        due_.notify_one();
        if (thread_.joinable()) thread_.join();
    }

    void Add(std::string path) {
        std::lock_guard<std::mutex> lock(lock_);
        paths_.push_back(std::move(path));
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        due_.notify_one();
    }

private:
    void Run() {
#ifdef __linux__
        // A name of its own, not that of the thread that first discarded.
        pthread_setname_np(pthread_self(), "veldra-discard");
#endif
        std::unique_lock<std::mutex> lock(lock_);
        for (;;) {
            due_.wait(lock, [this] { return ending_ || !paths_.empty(); });
            if (paths_.empty()) return;  // ending, and nothing left
            const std::string path = std::move(paths_.front());
            paths_.pop_front();
            lock.unlock();
            std::remove(path.c_str());
            lock.lock();
        }
    }

    std::mutex lock_;
    std::condition_variable due_;
    std::deque<std::string> paths_;
    bool ending_ = false;
    std::thread thread_;
};

Remover& TheRemover() {
    static Remover remover;
    return remover;
}

}  // namespace
#endif

bool DiscardFile(const std::string& path) {
#ifdef _WIN32
    return RemoveFile(path);
#else
    // A small file is freed at once in less than the hand-over costs.
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < kLargeFile) return RemoveFile(path);
    static std::atomic<unsigned> discarded{0};
    const std::string aside = path + ".discarded-" + std::to_string(getpid()) + "-" + std::to_string(discarded++);
    if (!RenameOver(path, aside)) return RemoveFile(path);
    TheRemover().Add(aside);
    return true;
#endif
}

}  // namespace veldra::fs
