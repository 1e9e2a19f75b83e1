#include "editor/Data_.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace veldra {

QString QtFilter(const QString& filter) {
    const qsizetype bar = filter.indexOf('|');
    if (bar < 0) return filter;
    return filter.left(bar) + " (" + filter.mid(bar + 1) + ")";
}

QString ReadOnlyRefusal(const QString& path) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return path + '\n' + QCoreApplication::translate("TData", "The folder does not exist.");
    if ((file.exists() && !file.isWritable()) || !folder.isWritable())
        return path + '\n' +
               QCoreApplication::translate(
                   "TData", "This file or its folder is read-only. Choose another name.");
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
            return;
        }
    }
    QFileDialog::accept();
}

TData::TData() {
    setObjectName("Data");
    // Only the filters' names are translated, never their patterns.
    const QString battles =
        QtFilter(QCoreApplication::translate("TData", "Kv3 Battle Maker Game") + "|*");

    Open = new TFileDialog("Open");
    Open->setAcceptMode(QFileDialog::AcceptOpen);
    Open->setFileMode(QFileDialog::ExistingFile);  // path and file must exist
    Open->setNameFilter(battles);

    Save = new TFileDialog("Save");
    Save->setAcceptMode(QFileDialog::AcceptSave);
    Save->setFileMode(QFileDialog::AnyFile);  // the path must exist; asks before replacing
    Save->setNameFilter(battles);

    OpenMap = new TFileDialog("OpenMap");
    OpenMap->setAcceptMode(QFileDialog::AcceptOpen);
    OpenMap->setFileMode(QFileDialog::ExistingFile);
    OpenMap->setNameFilter(QtFilter(QCoreApplication::translate("TData", "Kv3 Map File") + "|*.bgm"));
}

TData::~TData() {
    delete Open;
    delete Save;
    delete OpenMap;
}

TFileDialog& TData::Dialog(FileDialog which) {
    switch (which) {
    case FileDialog::Save: return *Save;
    case FileDialog::OpenMap: return *OpenMap;
    case FileDialog::Open: break;
    }
    return *Open;
}

}  // namespace veldra
