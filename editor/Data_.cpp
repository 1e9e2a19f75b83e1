/*
 * Creates and configures the program's file dialogs on demand and vets a chosen path before it is
 * accepted. Each accessor of TData builds its dialog at the first call and returns the same object
 * afterwards, so a dialog keeps its folder between uses. In TFileDialog, accept can refuse a
 * choice and stay open, while done tidies up when the dialog finishes.
 */
#include "editor/Data_.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace veldra {

// "Kv3 Map File|*.bgm" becomes "Kv3 Map File (*.bgm)". Only the first bar splits, and a filter
// without one is returned unchanged.
QString QtFilter(const QString& filter) {
    const qsizetype bar = filter.indexOf('|');
    if (bar < 0) return filter;
    return filter.left(bar) + " (" + filter.mid(bar + 1) + ")";
}

QString ReadOnlyRefusal(const QString& path) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir()) return path + '\n' + QCoreApplication::translate("TData", "The folder does not exist.");
    // A file that does not exist counts as not writable, hence the exists test: a new name needs
    // only a writable folder. An existing file needs that too, as WriteFileSafely creates its
    // scratch file beside the target.
    if ((file.exists() && !file.isWritable()) || !folder.isWritable())
        return path + '\n' +
               QCoreApplication::translate("TData", "This file or its folder is read-only. Choose another name.");
    return QString();
}

TFileDialog::TFileDialog(const QString& name) {
    setObjectName(name);
    // Qt's own dialog everywhere, so that the options behave alike.
    setOption(QFileDialog::DontUseNativeDialog);
}

void TFileDialog::accept() {
    const QStringList chosen = selectedFiles();
    if (NoReadOnly && !chosen.isEmpty()) {
        const QString refusal = ReadOnlyRefusal(chosen.first());
        if (!refusal.isEmpty()) {
            QMessageBox::warning(this, windowTitle(), refusal);
            // Returning without the base call is what keeps the dialog open for another name. The
            // check comes first, so the user is not asked about replacing a file that would then
            // be refused.
            return;
        }
    }
    QFileDialog::accept();
}

void TFileDialog::done(int result) {
    // The completers are children of Qt's own dialog widgets, so this relies on the native dialog
    // being off. popup() is null for a completer that works inline.
    for (QCompleter* completer : findChildren<QCompleter*>())
        if (completer->popup()) completer->popup()->hide();
    QFileDialog::done(result);
}

TData::TData() { setObjectName("Data"); }

TData::~TData() = default;

namespace {

// Only the filters' names are translated, never their patterns.
QString BattleFilter() { return QtFilter(QCoreApplication::translate("TData", "Kv3 Battle Maker Game") + "|*"); }

}  // namespace

TFileDialog& TData::Open() {
    // The dialog has no parent, so the unique_ptr is its sole owner. The filter's name is
    // translated once, here, in the language installed at the first use.
    if (!open_) {
        open_ = std::make_unique<TFileDialog>("Open");
        open_->setAcceptMode(QFileDialog::AcceptOpen);
        open_->setFileMode(QFileDialog::ExistingFile);  // path and file must exist
        open_->setNameFilter(BattleFilter());
    }
    return *open_;
}

TFileDialog& TData::Save() {
    if (!save_) {
        save_ = std::make_unique<TFileDialog>("Save");
        save_->setAcceptMode(QFileDialog::AcceptSave);
        save_->setFileMode(QFileDialog::AnyFile);  // the path must exist; asks before replacing
        save_->setNameFilter(BattleFilter());
        // Set on this dialog alone; it makes accept run ReadOnlyRefusal on the chosen path.
        save_->NoReadOnly = true;
    }
    return *save_;
}

TFileDialog& TData::OpenMap() {
    if (!openMap_) {
        openMap_ = std::make_unique<TFileDialog>("OpenMap");
        openMap_->setAcceptMode(QFileDialog::AcceptOpen);
        openMap_->setFileMode(QFileDialog::ExistingFile);
        openMap_->setNameFilter(QtFilter(QCoreApplication::translate("TData", "Kv3 Map File") + "|*.bgm"));
    }
    return *openMap_;
}

// Like Open, but titled for its command: it is not Load's dialog.
TFileDialog& TData::TakeDeployment() {
    // A dialog separate from Open, so that browsing for a deployment does not move the folder or
    // selection of Load.
    if (!takeDeployment_) {
        takeDeployment_ = std::make_unique<TFileDialog>("TakeDeployment");
        takeDeployment_->setAcceptMode(QFileDialog::AcceptOpen);
        takeDeployment_->setFileMode(QFileDialog::ExistingFile);
        takeDeployment_->setNameFilter(BattleFilter());
        takeDeployment_->setWindowTitle(QCoreApplication::translate("TData", "Take Deployment From Battle"));
    }
    return *takeDeployment_;
}

TFileDialog& TData::Compare() {
    if (!compare_) {
        compare_ = std::make_unique<TFileDialog>("Compare");
        compare_->setAcceptMode(QFileDialog::AcceptOpen);
        compare_->setFileMode(QFileDialog::ExistingFile);
        compare_->setNameFilter(BattleFilter());
        compare_->setWindowTitle(QCoreApplication::translate("TData", "Compare With Battle"));
    }
    return *compare_;
}

TFileDialog& TData::Dialog(FileDialog which) {
    switch (which) {
    case FileDialog::Save: return Save();
    case FileDialog::OpenMap: return OpenMap();
    case FileDialog::TakeDeployment: return TakeDeployment();
    case FileDialog::Compare: return Compare();
    // Open leaves the switch and shares the final return, so a value outside the enumeration also
    // gets a valid dialog.
    case FileDialog::Open: break;
    }
    return Open();
}

}  // namespace veldra
