/*
 * Translates between the editor's typed settings and the plain words held in a shared
 * SettingsStore. Most getters fetch their word through Text, which gives an empty string for
 * whatever is missing or not text, and then match or parse it, falling back to a default. Setters
 * go through Put, where an invalid QVariant removes the key, so that the default applies again.
 * Numbers are not checked when set, so the getters are what keeps them in range.
 */
#include "editor/kept/Settings.h"

#include "editor/kept/SettingsStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <utility>

#include "deploy/DeployCells.h"
#include "editor/Languages.h"
#include "editor/QtUi.h"
#include "session/tools/BrushFootprint.h"

namespace veldra {

namespace {

// Every key, in one place. Values are kept as plain words and paths, so that
// the file reads (and mends) by hand.
constexpr const char* kTextLabels = "toolbar/textLabels";
// These strings are what existing settings files hold: after a change to one, the value kept under
// the old key is no longer found and the default applies.
constexpr const char* kSide = "painting/side";
constexpr const char* kTool = "painting/tool";
constexpr const char* kSymmetry = "painting/symmetry";
constexpr const char* kZoom = "view/zoom";
constexpr const char* kBrushSize = "painting/brushSize";
constexpr const char* kGridShown = "view/grid";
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
    // Reached only by a value outside the enumeration; the switch has no default case, so that a
    // compiler can warn of a folder left out.
    return kLoadFolder;
}

// Read in both directions: Side looks up the word, SetSide the code. Since the words are what is
// stored, the codes can be renumbered without changing the meaning of a kept file.
const std::pair<int, const char*> kSides[] = {{kGerman, "german"}, {kRussian, "russian"}, {kNeutral, "neutral"}};
const std::pair<Symmetry, const char*> kSymmetries[] = {{Symmetry::None, "none"},
                                                        {Symmetry::MirrorLeftRight, "mirror-left-right"},
                                                        {Symmetry::MirrorTopBottom, "mirror-top-bottom"},
                                                        {Symmetry::Rotate180, "rotate-180"}};

// A list is never longer than the recent-battles list wants; a file with
// more keeps its first ones.
constexpr int kMostRecentKept = 8;
// A static inside a function is made on first use, so it is ready even for a Settings constructed
// during another file's static initialisation.
QString& DefaultFileName() {
    static QString file;
    return file;
}

}  // namespace

Settings::Settings() {
#ifdef _WIN32
    if (DefaultFileName().isEmpty()) {
        store_ = SettingsStore::Of(QString());  // HKEY_CURRENT_USER\Software\Veldra\Veldra
        return;
    }
#endif
    // Elsewhere Qt's own place is this file: named here, so that it is read
    // and written by our rules, never by Qt's.
    store_ = SettingsStore::Of(DefaultFileName().isEmpty()
                                   ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                         QStringLiteral("/Veldra/Veldra.conf")
                                   : DefaultFileName());
}

// An empty name here does not fall back to DefaultFileName: the store takes it as the platform's
// native place.
Settings::Settings(const QString& iniFile) : store_(SettingsStore::Of(iniFile)) {}

Settings::~Settings() = default;

// Affects only Settings made afterwards; one that exists keeps the store it was given.
void Settings::SetDefaultFile(const QString& iniFile) { DefaultFileName() = iniFile; }

QString Settings::DefaultFile() { return DefaultFileName(); }

// A missing key gives an invalid QVariant, which fails the type test as well, so callers need only
// one test for "nothing usable".
QString Settings::Text(const char* key) const {
    const QVariant value = store_->Value(QLatin1String(key));
    // Only text counts: a serialised value of another type is no setting of ours.
    if (value.metaType().id() != QMetaType::QString) return QString();
    return value.toString();
}

void Settings::Put(const char* key, const QVariant& value) { store_->Set(QLatin1String(key), value); }

// Only the exact word "true" turns the labels on; GridShown tests for "false" instead, because its
// default is on.
bool Settings::TextLabels() const { return Text(kTextLabels) == QLatin1String("true"); }

void Settings::SetTextLabels(bool on) { Put(kTextLabels, on ? QStringLiteral("true") : QStringLiteral("false")); }

int Settings::Side() const {
    const QString word = Text(kSide);
    for (const auto& [side, name] : kSides)
        if (word == QLatin1String(name)) return side;
    return kGerman;
}

// A code that is not in the table leaves word invalid, which forgets the key, and Side then gives
// German.
void Settings::SetSide(int side) {
    QVariant word;
    for (const auto& [code, name] : kSides)
        if (code == side) word = QString::fromLatin1(name);
    Put(kSide, word);
}

std::string Settings::Tool(const std::vector<std::string>& known) const {
    std::string name = Text(kTool).toStdString();
    if (std::find(known.begin(), known.end(), name) != known.end()) return name;
    // front() on an empty vector is undefined, hence the separate case: with no known tools the
    // name is empty.
    return known.empty() ? std::string() : known.front();
}

void Settings::SetTool(const std::string& name) { Put(kTool, QString::fromStdString(name)); }

Symmetry Settings::PaintSymmetry() const {
    const QString word = Text(kSymmetry);
    for (const auto& [symmetry, name] : kSymmetries)
        if (word == QLatin1String(name)) return symmetry;
    return Symmetry::None;
}

void Settings::SetPaintSymmetry(Symmetry symmetry) {
    QVariant word;
    for (const auto& [mode, name] : kSymmetries)
        if (mode == symmetry) word = QString::fromLatin1(name);
    Put(kSymmetry, word);
}

int Settings::Zoom(int maxZoom) const {
    bool number = false;
    const int zoom = Text(kZoom).toInt(&number);
    // Out of range goes back to 1, not to the nearest limit: with maxZoom 4, "3" gives 3 but "5"
    // gives 1, as does "3x", which toInt refuses.
    return number && zoom >= 1 && zoom <= maxZoom ? zoom : 1;
}

void Settings::SetZoom(int zoom) { Put(kZoom, QString::number(zoom)); }

int Settings::BrushSize() const {
    bool number = false;
    const int size = Text(kBrushSize).toInt(&number);
    // Only text that is no number is settled here; which sizes count is left to CheckedBrushSize,
    // so that the rule is not repeated.
    return number ? CheckedBrushSize(size) : 1;
}

void Settings::SetBrushSize(int size) { Put(kBrushSize, QString::number(size)); }

bool Settings::GridShown() const { return Text(kGridShown) != QLatin1String("false"); }

void Settings::SetGridShown(bool shown) {
    Put(kGridShown, shown ? QStringLiteral("true") : QStringLiteral("false"));
}

std::string Settings::Folder(RememberedFolder which) const {
    const QString folder = Text(FolderKey(which));
    const QFileInfo info(folder);
    // The disk is asked at each call, and the kept text is not touched: a folder on an unplugged
    // drive reads as empty now and is found again once the drive is back.
    if (folder.isEmpty() || !info.isAbsolute() || !info.isDir()) return std::string();
    return PathFromQt(folder);
}

void Settings::SetFolderOf(RememberedFolder which, const std::string& file) {
    const QFileInfo info(PathToQt(file));
    // Works on the text alone, so the file need not exist: "/maps/a.txt" keeps "/maps". A relative
    // path has no lasting meaning between runs and forgets the key instead.
    Put(FolderKey(which), info.isAbsolute() ? QVariant(info.absolutePath()) : QVariant());
}

void Settings::SetFolder(RememberedFolder which, const std::string& folder) {
    // A relative folder is stored as given, but Folder will not return it.
    Put(FolderKey(which), folder.empty() ? QVariant() : QVariant(PathToQt(folder)));
}

QString Settings::Language() const {
    QString code = Text(kLanguage);
    // "en" is accepted even when the translations do not list it. A kept code whose translation is
    // gone reads as empty, as if none had been chosen.
    if (code == QLatin1String("en") || TranslatedLanguages().contains(code)) return code;
    return QString();
}

void Settings::SetLanguage(const QString& code) { Put(kLanguage, code.isEmpty() ? QVariant() : QVariant(code)); }

std::vector<std::string> Settings::RecentBattles() const {
    std::vector<std::string> paths;
    const QVariant value = store_->Value(QLatin1String(kRecentBattles));
    QStringList texts;
    // QSettings gives a list of one as a plain text.
    if (value.metaType().id() == QMetaType::QStringList)
        texts = value.toStringList();
    else if (value.metaType().id() == QMetaType::QString)
        texts << value.toString();
    for (const QString& text : texts) {
        // Counts the paths accepted, not the texts read, so relative, empty or repeated entries
        // take up no place: ten texts with two relative ones among them can still give eight.
        if (static_cast<int>(paths.size()) == kMostRecentKept) break;
        if (text.isEmpty() || !QFileInfo(text).isAbsolute()) continue;
        const std::string path = PathFromQt(text);
        // Compared after conversion to the core's form of a path; the first of two equal entries
        // stays, which keeps the newest position.
        if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
    }
    return paths;
}

void Settings::SetRecentBattles(const std::vector<std::string>& paths) {
    QStringList texts;
    for (const std::string& path : paths) texts << PathToQt(path);
    // An empty list removes the key instead of storing an empty value. Order and length are kept
    // as the caller gives them.
    Put(kRecentBattles, texts.isEmpty() ? QVariant() : QVariant(texts));
}

// Blocks the caller until the store's writer has dealt with the changes made so far; a write that
// failed is not reported.
void Settings::Sync() { store_->Flush(); }

}  // namespace veldra
