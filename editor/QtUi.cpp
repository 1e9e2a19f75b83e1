/*
 * Carries the core's messages, questions, file choices, cursor and progress over to Qt widgets.
 * Text and paths from the core pass through the conversion functions at the top on their way in,
 * and a chosen path or translated text is converted back on its way out. The message and file
 * dialogs block in exec until the user answers, so their callers get the answer as a return value.
 * QtUi holds only a reference to TData, and QtProgress only references to its widgets, so those
 * have to outlive them.
 */
#include "editor/QtUi.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "editor/Data_.h"
#include "platform/MessageText.h"

namespace veldra {

// Qt's local 8-bit encoding is UTF-8 on Linux and the ANSI code page on Windows.
QString FromCoreText(const std::string& text) {
    return QString::fromLocal8Bit(text.data(), qsizetype(text.size()));
}

std::string ToCoreText(const QString& text) { return text.toLocal8Bit().toStdString(); }

QString DisplayText(const std::string& text) {
    QString shown = FromCoreText(text);
    // The order matters: were single CRs replaced first, the LF CR in a text such as "a LF CR b"
    // would become two line breaks.
    shown.replace(QLatin1String(kMessageBreak), QLatin1String("\n"));
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

QString PathToQt(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::string PathFromQt(const QString& path) {
    return QFile::encodeName(QDir::toNativeSeparators(path)).toStdString();
}

QtUi::QtUi(TData& data) : data_(data) {}

void QtUi::ShowMessage(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), DisplayText(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

bool QtUi::ConfirmInformation(const std::string& text) {
    QMessageBox box(QMessageBox::Information, QCoreApplication::translate("QtUi", "Information"),
                    DisplayText(text), QMessageBox::Ok | QMessageBox::Cancel, QApplication::activeWindow());
    // Centred on the screen, not over the window.
    box.adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        box.move(screen->availableGeometry().center() - box.rect().center());
    // Escape and the close box give Cancel, and so false.
    return box.exec() == QMessageBox::Ok;
}

SaveAnswer QtUi::AskSaveChanges(const std::string& name) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(),
                    QCoreApplication::translate("QtUi", "Save changes to %1?").arg(PathToQt(name)),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save: return SaveAnswer::Save;
    case QMessageBox::Discard: return SaveAnswer::Discard;
    default: return SaveAnswer::Cancel;  // also the close box and Escape
    }
}

RecoverAnswer QtUi::AskRecover(const std::string& text) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), DisplayText(text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    QPushButton* recover = box.addButton(QCoreApplication::translate("QtUi", "&Recover"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QMessageBox::Discard);
    // Escape and the close box decide nothing: the changes wait for another start.
    QPushButton* later = box.addButton(QCoreApplication::translate("QtUi", "&Later"), QMessageBox::RejectRole);
    box.setDefaultButton(recover);
    box.setEscapeButton(later);
    box.exec();
    // The return value of exec does not identify buttons added with a text of their own, so the
    // clicked button is compared by pointer.
    if (box.clickedButton() == recover) return RecoverAnswer::Recover;
    if (box.clickedButton() == discard) return RecoverAnswer::Discard;
    return RecoverAnswer::Later;
}

std::optional<std::string> QtUi::ChooseFile(FileDialog dialog, const std::string& initialDir,
                                            const std::string& fileName) {
    TFileDialog& chooser = data_.Dialog(dialog);
    if (dialog == FileDialog::OpenMap)
        chooser.setWindowTitle(QCoreApplication::translate("QtUi", "Where is map %1?")
                                   .arg(QFileInfo(PathToQt(fileName)).completeBaseName()));
    // An empty initialDir leaves the dialog's directory as it is. The directory is set before the
    // file, because a bare file name is looked for in the dialog's current one.
    if (!initialDir.empty()) chooser.setDirectory(PathToQt(initialDir));
    chooser.selectFile(PathToQt(fileName));
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return std::nullopt;
    return PathFromQt(chooser.selectedFiles().first());
}

// Handlers of waiting events run inside this call, so a caller can find its state changed when it
// returns.
void QtUi::ProcessMessages() { QCoreApplication::processEvents(); }

void QtUi::SetCursor(Cursor cursor) {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    // The loop above has emptied Qt's cursor stack, so at most one override is in force; any other
    // Cursor value leaves the widgets their own cursors.
    if (cursor == Cursor::Hourglass) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (cursor == Cursor::Arrow) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
}

std::string TranslatedText(const char* context, const char* source) {
    const QString translated = QCoreApplication::translate(context, source);
    const std::string text = ToCoreText(translated);
    // Converting back shows whether anything was lost: a Cyrillic letter that became '?' no longer
    // equals the translation, and the source text is returned.
    return FromCoreText(text) == translated ? text : std::string(source);
}

std::string QtUi::Translate(const char* context, const char* source) { return TranslatedText(context, source); }

QtProgress::QtProgress(QWidget& panel, QLabel& caption, QProgressBar& bar)
    : panel_(panel), caption_(caption), bar_(bar) {}

void QtProgress::SetMax(int value) { bar_.setMaximum(value); }
void QtProgress::SetMin(int value) { bar_.setMinimum(value); }

// QProgressBar ignores a value outside its range, hence the clamp; the inner max keeps its bounds
// in order, as std::clamp requires.
void QtProgress::SetPosition(int value) {
    // A position outside the range is held at its nearer end.
    bar_.setValue(std::clamp(value, bar_.minimum(), std::max(bar_.minimum(), bar_.maximum())));
}

void QtProgress::StepIt() {
    // A step past the maximum starts again at the minimum.
    const int next = bar_.value() + 1;
    // In a range of 0 to 10, a step from 10 makes 11 and so shows 0.
    bar_.setValue(next > bar_.maximum() ? bar_.minimum() : next);
}

void QtProgress::SetCaption(const std::string& text) { caption_.setText(FromCoreText(text)); }

void QtProgress::Hide() { panel_.hide(); }

}  // namespace veldra
