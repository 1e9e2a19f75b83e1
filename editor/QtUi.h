// The Qt implementation of the core's Ui and ProgressDisplay.
#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QString>
#include <QWidget>
#include <string>

#include "platform/Ui.h"

namespace veldra {

class TData;

// The core's texts and paths are in the system's 8-bit encoding: UTF-8 on
// Linux, the ANSI code page on Windows, where paths come from the A calls.
// Every core text that becomes a QString, and back, goes through these.
QString FromCoreText(const std::string& text);
// A character the ANSI code page cannot spell becomes '?'.
std::string ToCoreText(const QString& text);

// The system's texts break lines with LF CR; a message box wants LF alone.
QString DisplayText(const std::string& text);

// Paths as the core passes them (8-bit, native separators) and back.
QString PathToQt(const std::string& path);
std::string PathFromQt(const QString& path);

// One of the core's texts in the installed language, in the core's encoding
// like every text DisplayText shows. A translation that the ANSI code page
// cannot spell (Russian on a Western Windows) gives the English text instead
// of question marks.
std::string TranslatedText(const char* context, const char* source);

class QtUi : public Ui {
public:
    explicit QtUi(TData& data);

    void ShowMessage(const std::string& text) override;
    bool ConfirmInformation(const std::string& text) override;
    std::optional<std::string> ChooseFile(FileDialog dialog, const std::string& initialDir,
                                          const std::string& fileName) override;
    SaveAnswer AskSaveChanges(const std::string& name) override;
    RecoverAnswer AskRecover(const std::string& text) override;
    void ProcessMessages() override;
    void SetCursor(Cursor cursor) override;
    std::string Translate(const char* context, const char* source) override;

private:
    TData& data_;
};

// The main window's progress panel as the map picture pipeline drives it.
class QtProgress : public ProgressDisplay {
public:
    QtProgress(QWidget& panel, QLabel& caption, QProgressBar& bar);

    void SetMax(int value) override;
    void SetMin(int value) override;
    void SetPosition(int value) override;
    void StepIt() override;
    void SetCaption(const std::string& text) override;
    void Hide() override;

private:
    QWidget& panel_;
    QLabel& caption_;
    QProgressBar& bar_;
};

}  // namespace veldra
