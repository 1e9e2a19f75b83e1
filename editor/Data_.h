// The data module TData: the file dialogs of the Load, Save and Take
// Deployment and Compare With Battle commands.
#pragma once

#include <QFileDialog>
#include <QObject>
#include <QString>
#include <memory>

#include "platform/Ui.h"

namespace veldra {

// A filter as the system writes it ("description|pattern") in Qt's form.
QString QtFilter(const QString& filter);

// Why a dialog that accepts no read-only file refuses path (an existing
// file must be writable, its folder must exist and be writable); empty when
// it is accepted.
QString ReadOnlyRefusal(const QString& path);

// A file dialog that, with the option "no read-only file" (NoReadOnly), like
// the system's dialogs stays open until the choice may be written. Only Save
// has it: Open and OpenMap only read, and a battle or map on a read-only
// medium must still load.
class TFileDialog : public QFileDialog {
public:
    explicit TFileDialog(const QString& name);
    bool NoReadOnly = false;
    void accept() override;
    // Closes the name's completion list too: it is a window of its own, and
    // would stay on screen over the main window.
    void done(int result) override;
};

// The dialogs are built when first used: building Qt's file dialog
// costs tens of milliseconds of icon-theme look-ups, which the window's
// start-up would otherwise pay three times before it shows. The first Load
// pays for its dialog once.
class TData : public QObject {
public:
    TData();
    ~TData() override;

    TFileDialog& Open();            // the battle file to load
    TFileDialog& Save();            // the name to save under
    TFileDialog& OpenMap();         // a map not in the default directory
    TFileDialog& TakeDeployment();  // the battle whose deployment is taken
    TFileDialog& Compare();         // the battle the loaded one is compared with

    TFileDialog& Dialog(FileDialog which);

private:
    std::unique_ptr<TFileDialog> open_, save_, openMap_, takeDeployment_, compare_;
};

}  // namespace veldra
