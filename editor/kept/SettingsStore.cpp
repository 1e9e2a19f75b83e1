#include "editor/kept/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <atomic>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "deploy/SafeSave.h"
#include "editor/QtUi.h"
#include "platform/FileSystem.h"
#include "platform/OwnFile.h"

namespace veldra {

namespace {

// Far more than the file we write can hold.
constexpr std::uint64_t kLargestFile = 1024 * 1024;

std::atomic<long long> g_writeDelayMs{300};

// Qt turns a value written "@Variant(...)" back into whatever type it names,
// and allocates what its length claims before finding the text short:
// gigabytes, for a few bytes of a hostile file. We never write one (a text
// that starts with "@" is written "@@").
bool HoldsSerialisedValue(const QByteArray& bytes) {
    for (qsizetype at = bytes.indexOf("@Variant("); at >= 0; at = bytes.indexOf("@Variant(", at + 1))
        if (at == 0 || bytes[at - 1] != '@') return true;
    return false;
}

// Once per file and run, however many stores come and go on it.
void SayLeftAlone(const QString& file) {
    static std::mutex mutex;
    static std::set<QString> said;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (!said.insert(file).second) return;
    }
    const QString text =
        QCoreApplication::translate(
            "Settings",
            "veldra: %1 is not a regular file of your own: it is left alone, and the settings of this run are not "
            "kept")
            .arg(QDir::toNativeSeparators(file));
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

}  // namespace

std::shared_ptr<SettingsStore> SettingsStore::Of(const QString& iniFile) {
    static std::mutex mutex;
    static std::map<QString, std::weak_ptr<SettingsStore>> stores;
    const QString name = iniFile.isEmpty() ? QString() : QFileInfo(iniFile).absoluteFilePath();
    const std::lock_guard<std::mutex> lock(mutex);
    std::weak_ptr<SettingsStore>& slot = stores[name];
    if (auto store = slot.lock()) return store;
    std::shared_ptr<SettingsStore> store(new SettingsStore(name));
    slot = store;
    return store;
}

SettingsStore::SettingsStore(QString iniFile) : file_(std::move(iniFile)) { Load(); }

SettingsStore::~SettingsStore() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        ending_ = true;
    }
    wake_.notify_all();
    if (writer_.joinable()) writer_.join();
}

void SettingsStore::SetWriteDelay(std::chrono::milliseconds delay) { g_writeDelayMs = delay.count(); }

void SettingsStore::Load() {
    if (file_.isEmpty()) {
        const QSettings native(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Veldra"),
                               QStringLiteral("Veldra"));
        if (native.status() != QSettings::NoError) return;
        for (const QString& key : native.allKeys()) values_.insert(key, native.value(key));
        return;
    }
    const std::string path = PathFromQt(file_);
    switch (fs::StateOfOwnFile(path)) {
    case fs::OwnFileState::Absent: return;
    case fs::OwnFileState::Regular: break;
    case fs::OwnFileState::Foreign:
        // Read when it leads to a regular file, never written.
        writable_ = false;
        SayLeftAlone(file_);
        break;
    }
    std::vector<std::uint8_t> data;
    FileError why;
    const bool read = fs::ReadWholeFile(path, data, &why, kLargestFile);
    const QByteArray bytes(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
    if (!read && why.reason != FileReason::TooLarge) return;  // nothing to go by: the defaults
    if (!read || HoldsSerialisedValue(bytes)) {
        if (!writable_) return;
        // Set aside unread; when even that cannot be, this run keeps its
        // settings in memory.
        const QString damaged = file_ + QStringLiteral(".damaged");
        const auto there = fs::StateOfOwnFile(PathFromQt(damaged));
        if (there == fs::OwnFileState::Regular) QFile::remove(damaged);
        writable_ = there != fs::OwnFileState::Foreign && QFile::rename(file_, damaged);
        return;
    }
    // Qt's own reading of the text, from a copy of ours: it never opens the
    // file itself.
    QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("Veldra.conf"));
    QFile out(copy);
    if (!scratch.isValid() || !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) return;
    out.close();
    const QSettings ini(copy, QSettings::IniFormat);
    // A file that does not parse counts for nothing; the next change writes a sound one.
    if (ini.status() != QSettings::NoError) return;
    for (const QString& key : ini.allKeys()) values_.insert(key, ini.value(key));
}

QVariant SettingsStore::Value(const QString& key) const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return values_.value(key);
}

void SettingsStore::Set(const QString& key, const QVariant& value) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (value.isValid()) {
        const auto at = values_.constFind(key);
        if (at != values_.constEnd() && at->metaType() == value.metaType() && *at == value) return;
        values_.insert(key, value);
    } else if (values_.remove(key) == 0) {
        return;
    }
    ++changes_;
    if (!writable_) return;
    if (!writer_.joinable()) writer_ = std::thread([this] { Work(); });
    wake_.notify_all();
}

void SettingsStore::Flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!writer_.joinable()) return;
    const unsigned long long wanted = changes_;
    flushWanted_ = true;
    wake_.notify_all();
    written_.wait(lock, [&] { return saved_ >= wanted; });
}

int SettingsStore::Writes() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return writes_;
}

void SettingsStore::Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return ending_ || changes_ != saved_; });
        if (changes_ == saved_) return;  // ending, all written
        // The changes that follow within the delay go with this one.
        wake_.wait_for(lock, std::chrono::milliseconds(g_writeDelayMs.load()),
                       [this] { return ending_ || flushWanted_; });
        const QMap<QString, QVariant> values = values_;
        const unsigned long long count = changes_;
        lock.unlock();
        const bool written = Write(values);
        lock.lock();
        if (written) ++writes_;
        saved_ = count;
        if (saved_ == changes_) flushWanted_ = false;
        written_.notify_all();
    }
}

bool SettingsStore::Write(const QMap<QString, QVariant>& values) {
    if (file_.isEmpty()) {
        QSettings native(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Veldra"),
                         QStringLiteral("Veldra"));
        native.clear();
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) native.setValue(it.key(), it.value());
        native.sync();
        return native.status() == QSettings::NoError;
    }
    const std::string path = PathFromQt(file_);
    // Looked at again each time: something else may have come in its place.
    if (fs::StateOfOwnFile(path) == fs::OwnFileState::Foreign) return false;
    // Qt's own writing of the text, into a copy of ours, which then replaces
    // the file in one step.
    QTemporaryDir scratch;
    if (!scratch.isValid()) return false;
    const QString copy = scratch.filePath(QStringLiteral("Veldra.conf"));
    {
        QSettings ini(copy, QSettings::IniFormat);
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) ini.setValue(it.key(), it.value());
        ini.sync();
        if (ini.status() != QSettings::NoError) return false;
    }
    std::vector<std::uint8_t> bytes;
    if (QFile::exists(copy) && !fs::ReadWholeFile(PathFromQt(copy), bytes)) return false;
    QDir().mkpath(QFileInfo(file_).absolutePath());
    return WriteFileSafely(path, bytes);
}

}  // namespace veldra
