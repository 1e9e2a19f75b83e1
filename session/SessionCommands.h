// Start-up of the session and the commands that move battle files in and
// out of it: Load (with its worker LoadDiskMap) and Save. Toolkit-free: the
// user is reached through Ui, the main window through LoadWindow.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "session/EditorSession.h"
#include "mappicture/MapPicture.h"
#include "platform/Ui.h"

namespace veldra {

// What only the main window can do for the Load command: its progress
// panel, the map picture it holds, and its size. The rest the window hears
// from the session as its listener.
class LoadWindow {
public:
    virtual ~LoadWindow() = default;
    virtual ProgressDisplay& Progress() = 0;
    // Centres the progress panel over the window, sets its caption, shows it
    // and repaints it at once.
    virtual void ShowProgressPanel(const std::string& caption) = 0;
    virtual void HideProgressPanel() = 0;
    // The map picture that the conversion run rebuilds.
    virtual MapPicture& Picture() = 0;
    // The conversion run has ended: Picture() may hold a new picture.
    virtual void PictureChanged() = 0;
    // The conversion run for the map failed; it has told the user.
    virtual void PictureNotMade(const std::string& mapName) = 0;
    // Sizes the window to a grid of columns x rows cells.
    virtual void SizeToGrid(int columns, int rows) = 0;
};

// The window's creation handler: editing off, German side, an empty cell
// list, then the install record. The cell list exists before the record is
// read, so a registry error (which propagates to the caller's general error
// report) leaves a usable session with an empty InstallInfo.
void StartSession(EditorSession& session);

// The Load command's worker: dialog, battle file, map files, descriptor,
// conversion, window size. True on success and when the dialog was
// cancelled. A failure after the battle file was read restores the previous
// cells, map name and extent, so that a later Save cannot write the new
// battle's cells into the previously loaded battle file; their undo history
// stays. A battle that loaded starts a fresh history.
// With chosen given, the dialog is skipped and the file is loaded as if it
// had been chosen there (the command line, a dropped file).
bool LoadDiskMap(EditorSession& session, Ui& ui, LoadWindow& window,
                 const std::optional<std::string>& chosen = std::nullopt);

// The Load command. Refused while a Load runs. While it runs the session is
// Loading (the window refuses Load, Save, Fill, Exit and closing); a Load
// that did not fail enables Save and Fill for good.
void RunLoadCommand(EditorSession& session, Ui& ui, LoadWindow& window,
                    const std::optional<std::string>& chosen = std::nullopt);

// Before Exit, closing and Load: true when the cells may be given up. With
// unsaved edits the user is asked "Save changes to NAME?": Save runs save
// and goes on only when it succeeded, Discard goes on, Cancel stops.
// Without unsaved edits nothing is asked.
bool ConfirmUnsaved(EditorSession& session, Ui& ui, const std::function<bool()>& save);

// The Save command: a copy of the loaded battle file with the session's
// cells, under a name the user chooses. Refused while a Load runs. The path
// written when the copy was saved: the cells count as saved from then on,
// and the saved file is the loaded battle (BattlePath); nothing when
// refused, cancelled or failed, which changes neither.
std::optional<std::string> RunSaveCommand(EditorSession& session, Ui& ui);

// The directory part of path without its trailing separator; a root keeps it.
std::string DirectoryWithoutSeparator(const std::string& path);

}  // namespace veldra
