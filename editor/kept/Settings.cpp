#include "editor/kept/Settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <utility>

#include "deploy/DeployCells.h"
#include "editor/Languages.h"
#include "editor/QtUi.h"

namespace veldra {

namespace {

// Every key, in one place. Values are kept as plain words and paths, so that
// the file reads (and mends) by hand.
constexpr const char* kTextLabels = "toolbar/textLabels";
constexpr const char* kSide = "painting/side";
constexpr const char* kTool = "painting/tool";
constexpr const char* kSymmetry = "painting/symmetry";
constexpr const char* kZoom = "view/zoom";
constexpr const char* kLoadFolder = "folders/load";
constexpr const char* kSaveFolder = "folders/save";
constexpr const char* kOpenMapFolder = "folders/openMap";
constexpr const char* kTakeDeploymentFolder = "folders/takeDeployment";
constexpr const char* kBrowserFolder = "folders/browser";
constexpr const char* kLanguage = "language";
constexpr const char* kRecentBattles = "recent/battles";

const char* FolderKey(RememberedFolder which) {
    switch (which) {
    case RememberedFolder::Load: return kLoadFolder;
    case RememberedFolder::Save: return kSaveFolder;
    case RememberedFolder::OpenMap: return kOpenMapFolder;
    case RememberedFolder::TakeDeployment: return kTakeDeploymentFolder;
    case RememberedFolder::Browser: return kBrowserFolder;
    }
    return kLoadFolder;
}

const std::pair<int, const char*> kSides[] = {{kGerman, "german"}, {kRussian, "russian"}, {kNeutral, "neutral"}};
const std::pair<Symmetry, const char*> kSymmetries[] = {{Symmetry::None, "none"},
                                                        {Symmetry::MirrorLeftRight, "mirror-left-right"},
                                                        {Symmetry::MirrorTopBottom, "mirror-top-bottom"},
                                                        {Symmetry::Rotate180, "rotate-180"}};

// A list is never longer than the recent-battles list wants; a file with
// more keeps its first ones.
constexpr int kMostRecentKept = 8;
// Far more than the file we write can hold.
constexpr qint64 kLargestFile = 1024 * 1024;

QString& DefaultFileName() {
    static QString file;
    return file;
}

}  // namespace

Settings::Settings() {
#ifdef _WIN32
    if (DefaultFileName().isEmpty()) {
        // The registry under HKEY_CURRENT_USER\Software\Veldra\Veldra.
        store_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                             QStringLiteral("Veldra"), QStringLiteral("Veldra"));
        ignored_ = store_->status() != QSettings::NoError;
        return;
    }
#endif
    // Elsewhere Qt's own place is this file: named here, so that it can be
    // looked at before Qt reads it.
    Open(DefaultFileName().isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                           QStringLiteral("/Veldra/Veldra.conf")
                                     : DefaultFileName());
}

Settings::Settings(const QString& iniFile) { Open(iniFile); }

void Settings::Open(const QString& iniFile) {
    // Qt turns a value written "@Variant(...)" back into whatever type it
    // names, and allocates what its length claims before finding the text
    // short: gigabytes, for a few bytes of a hostile file. We never write
    // one (a text that starts with "@" is written "@@"), nor a file of this
    // size; such a file is set aside unread, and the settings start afresh.
    QFile file(iniFile);
    bool hostile = false;
    if (file.size() > kLargestFile) {
        hostile = true;
    } else if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.read(kLargestFile);
        for (qsizetype at = bytes.indexOf("@Variant("); at >= 0 && !hostile; at = bytes.indexOf("@Variant(", at + 1))
            hostile = at == 0 || bytes[at - 1] != '@';
        file.close();
    }
    if (hostile) {
        QFile::remove(iniFile + QStringLiteral(".damaged"));
        if (!QFile::rename(iniFile, iniFile + QStringLiteral(".damaged"))) {
            // Not even that: this run keeps its settings in a place of its own.
            scratch_ = std::make_unique<QTemporaryDir>();
            store_ = std::make_unique<QSettings>(scratch_->filePath(QStringLiteral("Veldra.conf")), QSettings::IniFormat);
            return;
        }
    }
    store_ = std::make_unique<QSettings>(iniFile, QSettings::IniFormat);
    ignored_ = store_->status() != QSettings::NoError;
}

Settings::~Settings() = default;

void Settings::SetDefaultFile(const QString& iniFile) { DefaultFileName() = iniFile; }

QString Settings::DefaultFile() { return DefaultFileName(); }

QString Settings::Text(const char* key) const {
    if (ignored_) return QString();
    const QVariant value = store_->value(QLatin1String(key));
    // Only text counts: a serialised value of another type is no setting of ours.
    if (value.metaType().id() != QMetaType::QString) return QString();
    return value.toString();
}

void Settings::Forget(const char* key) {
    // The first change after a file that did not parse starts a sound one.
    if (ignored_) {
        store_->clear();
        ignored_ = false;
    }
    store_->remove(QLatin1String(key));
}

bool Settings::TextLabels() const { return Text(kTextLabels) == QLatin1String("true"); }

void Settings::SetTextLabels(bool on) {
    Forget(kTextLabels);
    store_->setValue(QLatin1String(kTextLabels), on ? QStringLiteral("true") : QStringLiteral("false"));
}

int Settings::Side() const {
    const QString word = Text(kSide);
    for (const auto& [side, name] : kSides)
        if (word == QLatin1String(name)) return side;
    return kGerman;
}

void Settings::SetSide(int side) {
    Forget(kSide);
    for (const auto& [code, name] : kSides)
        if (code == side) store_->setValue(QLatin1String(kSide), QLatin1String(name));
}

std::string Settings::Tool(const std::vector<std::string>& known) const {
    const std::string name = Text(kTool).toStdString();
    if (std::find(known.begin(), known.end(), name) != known.end()) return name;
    return known.empty() ? std::string() : known.front();
}

void Settings::SetTool(const std::string& name) {
    Forget(kTool);
    store_->setValue(QLatin1String(kTool), QString::fromStdString(name));
}

Symmetry Settings::PaintSymmetry() const {
    const QString word = Text(kSymmetry);
    for (const auto& [symmetry, name] : kSymmetries)
        if (word == QLatin1String(name)) return symmetry;
    return Symmetry::None;
}

void Settings::SetPaintSymmetry(Symmetry symmetry) {
    Forget(kSymmetry);
    for (const auto& [mode, name] : kSymmetries)
        if (mode == symmetry) store_->setValue(QLatin1String(kSymmetry), QLatin1String(name));
}

int Settings::Zoom(int maxZoom) const {
    bool number = false;
    const int zoom = Text(kZoom).toInt(&number);
    return number && zoom >= 1 && zoom <= maxZoom ? zoom : 1;
}

void Settings::SetZoom(int zoom) {
    Forget(kZoom);
    store_->setValue(QLatin1String(kZoom), QString::number(zoom));
}

std::string Settings::Folder(RememberedFolder which) const {
    const QString folder = Text(FolderKey(which));
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isAbsolute() || !info.isDir()) return std::string();
    return PathFromQt(folder);
}

void Settings::SetFolderOf(RememberedFolder which, const std::string& file) {
    const QFileInfo info(PathToQt(file));
    Forget(FolderKey(which));
    if (info.isAbsolute()) store_->setValue(QLatin1String(FolderKey(which)), info.absolutePath());
}

void Settings::SetFolder(RememberedFolder which, const std::string& folder) {
    Forget(FolderKey(which));
    if (!folder.empty()) store_->setValue(QLatin1String(FolderKey(which)), PathToQt(folder));
}

QString Settings::Language() const {
    const QString code = Text(kLanguage);
    if (code == QLatin1String("en") || TranslatedLanguages().contains(code)) return code;
    return QString();
}

void Settings::SetLanguage(const QString& code) {
    Forget(kLanguage);
    if (!code.isEmpty()) store_->setValue(QLatin1String(kLanguage), code);
}

std::vector<std::string> Settings::RecentBattles() const {
    std::vector<std::string> paths;
    if (ignored_) return paths;
    const QVariant value = store_->value(QLatin1String(kRecentBattles));
    QStringList texts;
    // QSettings gives a list of one as a plain text.
    if (value.metaType().id() == QMetaType::QStringList) texts = value.toStringList();
    else if (value.metaType().id() == QMetaType::QString) texts << value.toString();
    for (const QString& text : texts) {
        if (static_cast<int>(paths.size()) == kMostRecentKept) break;
        if (text.isEmpty() || !QFileInfo(text).isAbsolute()) continue;
        const std::string path = PathFromQt(text);
        if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
    }
    return paths;
}

void Settings::SetRecentBattles(const std::vector<std::string>& paths) {
    Forget(kRecentBattles);
    QStringList texts;
    for (const std::string& path : paths) texts << PathToQt(path);
    if (!texts.isEmpty()) store_->setValue(QLatin1String(kRecentBattles), texts);
}

void Settings::Sync() { store_->sync(); }

}  // namespace veldra
