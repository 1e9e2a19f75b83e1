// How the core's messages reach the console: on standard error, one report
// at a time, with a progress line kept below them on a terminal.
#pragma once

#include <string>
#include <vector>

#include "platform/Ui.h"

namespace veldra::cli {

// Writes "veldra-cli: " and message to standard error. The system's LF CR
// line breaks become plain line ends; later lines are indented. Safe to call
// from several threads.
void Report(const std::string& message);

// The line shown below the reports while a long command runs ("" removes
// it). Only for a terminal: the caller decides.
void SetStatusLine(const std::string& text);

// The core's Ui for a program without windows: messages are reported at
// once and kept; there are no dialogs to answer (each is cancelled), no
// cursor and no window events.
class ConsoleUi : public Ui {
public:
    // Unreported, messages are only kept, for a caller that tells the user
    // in its own words.
    explicit ConsoleUi(bool report = true) : report_(report) {}
    void ShowMessage(const std::string& text) override;
    bool ConfirmInformation(const std::string& text) override;
    std::optional<std::string> ChooseFile(FileDialog dialog, const std::string& initialDir,
                                          const std::string& fileName) override;
    // Nothing is ever asked: the command goes on without giving up any work.
    SaveAnswer AskSaveChanges(const std::string&) override { return SaveAnswer::Cancel; }
    void ProcessMessages() override {}
    void SetCursor(Cursor) override {}

    // Every message shown so far, as reported.
    const std::vector<std::string>& Messages() const { return messages_; }

private:
    bool report_;
    std::vector<std::string> messages_;
};

// The message as the console shows it: LF CR and CR LF become LF.
std::string ConsoleText(const std::string& message);

}  // namespace veldra::cli
