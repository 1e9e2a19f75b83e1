// A scripted stand-in for the user: records everything the core shows, in
// order, and answers dialogs from queues that a test fills beforehand.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Ui.h"

namespace veldra::testing {

struct FakeUi : Ui {
    std::vector<std::string> messages;                   // every ShowMessage text
    std::vector<std::string> events;                     // everything, in order
    std::deque<bool> confirmAnswers;                     // answers to ConfirmInformation (default: OK)
    std::deque<std::optional<std::string>> fileAnswers;  // answers to ChooseFile (default: cancel)
    std::deque<SaveAnswer> saveAnswers;                  // answers to AskSaveChanges (default: Cancel)
    std::deque<RecoverAnswer> recoverAnswers;            // answers to AskRecover (default: Later)
    struct DialogCall {
        FileDialog dialog;
        std::string initialDir;
        std::string fileName;
    };
    std::vector<DialogCall> dialogs;
    Cursor cursor = Cursor::Default;
    int processed = 0;
    std::function<void()> onProcessMessages;  // runs inside ProcessMessages
    // Stands in for a translation; unset, the English source is shown.
    std::function<std::string(const char* context, const char* source)> translate;

    void ShowMessage(const std::string& text) override {
        messages.push_back(text);
        events.push_back("message:" + text);
    }
    bool ConfirmInformation(const std::string& text) override {
        events.push_back("confirm:" + text);
        if (confirmAnswers.empty()) return true;
        bool answer = confirmAnswers.front();
        confirmAnswers.pop_front();
        return answer;
    }
    std::optional<std::string> ChooseFile(FileDialog dialog, const std::string& initialDir,
                                          const std::string& fileName) override {
        dialogs.push_back({dialog, initialDir, fileName});
        events.push_back("dialog");
        if (fileAnswers.empty()) return std::nullopt;
        auto answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    }
    SaveAnswer AskSaveChanges(const std::string& name) override {
        events.push_back("ask:" + name);
        if (saveAnswers.empty()) return SaveAnswer::Cancel;
        const SaveAnswer answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }
    RecoverAnswer AskRecover(const std::string& text) override {
        events.push_back("recover?:" + text);
        if (recoverAnswers.empty()) return RecoverAnswer::Later;
        const RecoverAnswer answer = recoverAnswers.front();
        recoverAnswers.pop_front();
        return answer;
    }
    void ProcessMessages() override {
        ++processed;
        events.push_back("process");
        if (onProcessMessages) onProcessMessages();
    }
    std::string Translate(const char* context, const char* source) override {
        return translate ? translate(context, source) : Ui::Translate(context, source);
    }
    void SetCursor(Cursor c) override {
        cursor = c;
        events.push_back(c == Cursor::Hourglass ? "cursor:hourglass"
                         : c == Cursor::Arrow   ? "cursor:arrow"
                                                : "cursor:default");
    }
};

struct FakeProgress : ProgressDisplay {
    int min = 0, max = 100, position = 0;
    bool visible = true;
    std::string caption;
    std::vector<int> positions;  // every position the bar took, in order

    void SetMax(int value) override { max = value; }
    void SetMin(int value) override { min = value; }
    void SetPosition(int value) override {
        position = value;
        positions.push_back(value);
    }
    void StepIt() override {
        position = position + 1 > max ? min : position + 1;
        positions.push_back(position);
    }
    void SetCaption(const std::string& text) override { caption = text; }
    void Hide() override { visible = false; }
};

}  // namespace veldra::testing
