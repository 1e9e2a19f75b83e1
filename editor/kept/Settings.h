// What the editor keeps between runs, at the platform's usual place
// (~/.config/Veldra/Veldra.conf on Linux, HKCU\Software\Veldra\Veldra on
// Windows), in QSettings' INI text. The one file that names the keys: every
// other part of the editor reads and writes its settings through these
// typed calls. The file itself is read, written and guarded by
// SettingsStore: a change is in memory at once and on disk a moment later,
// written off the window's thread.
//
// Every value is checked as it is read: a value of the wrong kind, out of
// its range or naming what no longer exists reads as the default, and a
// settings file that does not parse is ignored as a whole (the next change
// writes a sound one), and one that holds what we never write is set aside
// unread (beside it, ".damaged"), so that nothing a settings file holds can
// stop the editor. Nothing about the window's size is kept: its sizes are fixed.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <string>
#include <vector>

#include "session/Symmetry.h"

namespace veldra {

// The folders the file dialogs start in, each the one last chosen there;
// Browser: the folder the battles browser shows, when the user picked one.
enum class RememberedFolder { Load, Save, OpenMap, TakeDeployment, Browser };

class SettingsStore;

class Settings {
public:
    // The user's settings: at the platform's usual place, or in the file
    // that SetDefaultFile named.
    Settings();
    // The settings kept in an INI file of its own.
    explicit Settings(const QString& iniFile);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // Where Settings() keeps them from now on: an INI file in place of the
    // usual place, so that tests never touch the user's settings; empty: the
    // usual place again.
    static void SetDefaultFile(const QString& iniFile);
    static QString DefaultFile();

    // The toolbar's text labels. Default: off.
    bool TextLabels() const;
    void SetTextLabels(bool on);

    // The side painting applies (a SideCode). Default: German.
    int Side() const;
    void SetSide(int side);

    // The painting tool in force, by its name: one of known, else the first
    // of known (the default).
    std::string Tool(const std::vector<std::string>& known) const;
    void SetTool(const std::string& name);

    Symmetry PaintSymmetry() const;  // default: None
    void SetPaintSymmetry(Symmetry symmetry);

    // 1 to maxZoom; default 1.
    int Zoom(int maxZoom) const;
    void SetZoom(int zoom);

    // The brush's footprint in cells: one of the sizes offered; default 1.
    int BrushSize() const;
    void SetBrushSize(int size);

    // The view's grid lines shown. Default: on.
    bool GridShown() const;
    void SetGridShown(bool shown);

    // The folder last chosen in a dialog: an existing folder given by its
    // whole path, else empty (the dialog's own start then).
    std::string Folder(RememberedFolder which) const;
    // Keeps the folder that holds file (a path as the core passes them).
    void SetFolderOf(RememberedFolder which, const std::string& file);
    // Keeps folder itself; empty: forgets it.
    void SetFolder(RememberedFolder which, const std::string& folder);

    // The language chosen with --lang ... --remember: a code that has a
    // translation, or "en"; empty when none is kept (the system's counts).
    QString Language() const;
    void SetLanguage(const QString& code);  // empty: forget it

    // The battles loaded or saved last, newest first, as kept; RecentBattles
    // keeps the list in order and in size.
    std::vector<std::string> RecentBattles() const;
    void SetRecentBattles(const std::vector<std::string>& paths);

    // The settings are on disk (or in the registry) now; they are written
    // by themselves a moment after a change and when the last Settings on
    // their file ends.
    void Sync();

private:
    QString Text(const char* key) const;
    // Sets key to value; an invalid value forgets it.
    void Put(const char* key, const QVariant& value);

    std::shared_ptr<SettingsStore> store_;
};

}  // namespace veldra
