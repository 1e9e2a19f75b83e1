/*
 * Puts messages on standard error without tearing the progress line that may stand below them.
 * Report and SetStatusLine share the status text and one mutex, and both hold the mutex while they
 * write, so reports from several threads do not mix. ConsoleUi keeps each message and passes it to
 * Report unless it was made silent.
 */
#include "cli/ConsoleUi.h"

#include <cstdio>
#include <mutex>

namespace veldra::cli {

namespace {

std::mutex& ConsoleMutex() {
    static std::mutex mutex;
    return mutex;
}

// Read or changed only with ConsoleMutex held.
std::string& Status() {
    static std::string status;
    return status;
}

// "\r" then "erase to the end of the line": the status line is drawn over.
constexpr const char* kClearLine = "\r\x1b[K";

}  // namespace

std::string ConsoleText(const std::string& message) {
    std::string text;
    for (std::size_t i = 0; i < message.size(); ++i) {
        const char c = message[i];
        // Both orders count as one line end, and its second character is skipped: "a\n\rb" gives
        // "a\nb". Two equal characters, as in "\n\n", are no pair and stay two.
        const bool pair = i + 1 < message.size() &&
                          ((c == '\n' && message[i + 1] == '\r') || (c == '\r' && message[i + 1] == '\n'));
        if (pair) {
            text += '\n';
            ++i;
        } else {
            text += c;
        }
    }
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

void Report(const std::string& message) {
    std::string text = "veldra-cli: ";
    for (char c : ConsoleText(message)) {
        text += c;
        if (c == '\n') text += "  ";
    }
    text += '\n';
    std::lock_guard<std::mutex> lock(ConsoleMutex());
    // The status line is erased first and drawn again after the report, so the report takes its
    // place and the status moves below it.
    if (!Status().empty()) std::fputs(kClearLine, stderr);
    std::fputs(text.c_str(), stderr);
    if (!Status().empty()) std::fputs(Status().c_str(), stderr);
    std::fflush(stderr);
}

void SetStatusLine(const std::string& text) {
    std::lock_guard<std::mutex> lock(ConsoleMutex());
    std::fputs(kClearLine, stderr);
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
    Status() = text;
}

void ConsoleUi::ShowMessage(const std::string& text) {
    messages_.push_back(ConsoleText(text));
    if (report_) Report(text);
}

bool ConsoleUi::ConfirmInformation(const std::string&) { return false; }

std::optional<std::string> ConsoleUi::ChooseFile(FileDialog, const std::string&, const std::string&) {
    return std::nullopt;
}

}  // namespace veldra::cli
