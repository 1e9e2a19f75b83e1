#include "editor/kept/UnsavedWork.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <algorithm>
#include <ctime>
#include <utility>
#include <vector>

#include "editor/QtUi.h"
#include "editor/kept/RecoverySchedule.h"
#include "platform/FileSystem.h"
#include "platform/RunLayout.h"
#include "session/RecoveryFile.h"

namespace veldra {

namespace {

const QString kPrefix = QStringLiteral("Recovery-");
const QString kSuffix = QStringLiteral(".txt");
// Where a damaged recovery goes, out of the offer's way; the next one replaces it.
const char* const kDamagedName = "Damaged recovery.txt";

std::string& DefaultFolder() {
    static std::string folder;
    return folder;
}

// The hold that goes with a recovery file: the same name, ".held".
std::string HoldOf(const std::string& recovery) {
    return recovery.substr(0, recovery.size() - static_cast<std::size_t>(kSuffix.size())) + ".held";
}

}  // namespace

UnsavedWork::UnsavedWork(EditorSession& session, Ui& ui, LoadBattleFunction load)
    : session_(session), ui_(ui), load_(std::move(load)) {
    folder_ = DefaultFolder().empty() ? PerUserWorkDirectory() : DefaultFolder();
    // This run's name: the process and the moment it started, so that no
    // two runs, even of one process number, share it.
    const QString name =
        kPrefix +
        QString("%1-%2").arg(QCoreApplication::applicationPid()).arg(QDateTime::currentMSecsSinceEpoch()) +
        kSuffix;
    path_ = folder_ + PathFromQt(name);
    holdPath_ = HoldOf(path_);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { Write(); });
    clock_.start();
    session_.AddListener(*this);
}

UnsavedWork::~UnsavedWork() {
    session_.RemoveListener(*this);
    Remove();
}

void UnsavedWork::SetDefaultFolder(const std::string& folder) { DefaultFolder() = folder; }

void UnsavedWork::CellsChanged(const CellEdits&, bool) { Schedule(); }

void UnsavedWork::StateChanged() { Schedule(); }

void UnsavedWork::BattleLoaded() {
    fingerprint_ = FileFingerprint(session_.BattlePath).value_or(0);
    Schedule();
}

void UnsavedWork::BattleSaved(const std::string&) {
    // The battle the changes are made on from now on, as it was saved.
    fingerprint_ = FileFingerprint(session_.BattlePath).value_or(0);
}

void UnsavedWork::Schedule() {
    if (!session_.Modified()) {
        Remove();
        return;
    }
    const qint64 now = clock_.elapsed();
    lastChange_ = now;
    if (!pending_) firstPending_ = now;
    pending_ = true;
    const qint64 due = RecoveryDue(lastChange_, lastWrite_, firstPending_, kQuietMs, kIntervalMs);
    timer_.start(static_cast<int>(std::max<qint64>(0, due - now)));
}

void UnsavedWork::Write() {
    // A Load runs (its conversion lets the timer in): the cells may already
    // be the new battle's under the old one's path. After it, then.
    if (session_.Loading) {
        timer_.start(kQuietMs);
        return;
    }
    pending_ = false;
    lastWrite_ = clock_.elapsed();
    if (!session_.Modified() || session_.BattlePath.empty() ||
        session_.DeployCells.size() != static_cast<std::size_t>(kCellCount)) {
        Remove();
        return;
    }
    // Without a folder of its own for it, the work cannot be kept: the run
    // goes on as before, with nothing to tell the user at this moment.
    if (folder_.empty() || !QDir().mkpath(PathToQt(folder_))) return;
    if (!hold_.Held() && !hold_.Hold(holdPath_)) return;
    RecoveryRecord record{session_.BattlePath, fingerprint_, static_cast<std::int64_t>(std::time(nullptr)),
                          session_.DeployCells};
    WriteRecoveryFile(path_, record);
}

void UnsavedWork::Remove() {
    timer_.stop();
    pending_ = false;
    fs::RemoveFile(path_);
    hold_.Release();
}

void UnsavedWork::OfferLeftRecoveries() {
    if (folder_.empty()) return;
    struct Left {
        std::string path;
        RecoveryRecord record;
    };
    std::vector<Left> left;
    const QStringList names =
        QDir(PathToQt(folder_)).entryList({kPrefix + '*' + kSuffix}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const std::string path = folder_ + PathFromQt(name);
        if (path == path_ || IsHeld(HoldOf(path))) continue;  // a run that goes on
        Left one{path, {}};
        switch (ReadRecoveryFile(path, one.record)) {
        case RecoveryFileState::Absent: break;
        case RecoveryFileState::Damaged:
            ui_.ShowMessage(DamagedRecoveryMessage(ui_, path));
            if (!fs::RenameOver(path, folder_ + kDamagedName)) fs::RemoveFile(path);
            fs::RemoveFile(HoldOf(path));
            break;
        case RecoveryFileState::Read: left.push_back(std::move(one)); break;
        }
    }
    std::stable_sort(left.begin(), left.end(),
                     [](const Left& a, const Left& b) { return a.record.writtenAt > b.record.writtenAt; });
    for (const Left& one : left) {
        const QString when =
            QLocale().toString(QDateTime::fromSecsSinceEpoch(one.record.writtenAt), QLocale::ShortFormat);
        const RecoveryOutcome outcome = OfferRecovery(session_, ui_, one.record, when.toStdString(), load_);
        if (outcome == RecoveryOutcome::Kept) continue;
        fs::RemoveFile(one.path);
        fs::RemoveFile(HoldOf(one.path));
        if (outcome == RecoveryOutcome::Recovered) return;
    }
}

}  // namespace veldra
