// Where Settings keeps its values: read once from their file into memory,
// and written back by a thread of its own a moment after the last of a run
// of changes, so that no click waits for a disk and a burst of clicks makes
// one write. Each write replaces the file in one step (a kill leaves the
// old one or the new one whole). One store per file in the process, shared
// by every Settings on it, so that none of them undoes another's change.
//
// The file is read only when it is a regular file, without waiting on a
// pipe or a device, and replaced only when it is a regular file of the
// user's own: a link or anything else in its place is said once on standard
// error and left alone, and the settings of that run are kept in memory
// only. A file that holds what we never write (a serialised value, which Qt
// would allocate what it claims for, or a file too large for ours) is set
// aside unread, beside it with ".damaged", the previous such copy replaced.
#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace veldra {

class SettingsStore {
public:
    // The store of iniFile, or with an empty name of the platform's native
    // place (the registry on Windows); shared while any holder lasts.
    static std::shared_ptr<SettingsStore> Of(const QString& iniFile);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The value under key; invalid when there is none.
    QVariant Value(const QString& key) const;
    // Sets key to value, an invalid value removing it; written soon.
    void Set(const QString& key, const QVariant& value);
    // Returns once everything set so far is written (or cannot be).
    void Flush();

    // How many times the file was written, for the tests of coalescing.
    int Writes() const;
    // How long a change waits for more before it is written (default 300 ms).
    static void SetWriteDelay(std::chrono::milliseconds delay);

private:
    explicit SettingsStore(QString iniFile);
    void Load();
    void Work();
    bool Write(const QMap<QString, QVariant>& values);

    const QString file_;  // empty: the native place
    bool writable_ = true;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable written_;
    QMap<QString, QVariant> values_;
    unsigned long long changes_ = 0;  // counts every Set
    unsigned long long saved_ = 0;    // the count the last write held
    bool flushWanted_ = false;
    bool ending_ = false;
    int writes_ = 0;
    std::thread writer_;  // started by the first change
};

}  // namespace veldra
