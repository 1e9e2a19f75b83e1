// A Ui for work that must never stop to ask: the messages are kept, not
// shown, every dialog is cancelled, and the texts come from another Ui's
// translations. A battle that does not read becomes its reason, once, and
// not a message box per file.
#pragma once

#include <string>
#include <vector>

#include "platform/Ui.h"

namespace veldra {

class CollectingUi : public Ui {
public:
    // translator answers Translate (English without one); it must be safe
    // to call from the thread this Ui is used on (the editor's lookup is).
    explicit CollectingUi(Ui* translator = nullptr) : translator_(translator) {}

    void ShowMessage(const std::string& text) override { messages_.push_back(text); }
    bool ConfirmInformation(const std::string&) override { return false; }
    std::optional<std::string> ChooseFile(FileDialog, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    SaveAnswer AskSaveChanges(const std::string&) override { return SaveAnswer::Cancel; }
    void ProcessMessages() override {}
    void SetCursor(Cursor) override {}
    std::string Translate(const char* context, const char* source) override {
        return translator_ ? translator_->Translate(context, source) : source;
    }

    // The messages so far, one a line: the system's LF CR breaks inside a
    // message become "; ", so that a reason fits a line of a listing.
    std::string Joined() const;
    void Clear() { messages_.clear(); }

private:
    Ui* translator_;
    std::vector<std::string> messages_;
};

}  // namespace veldra
