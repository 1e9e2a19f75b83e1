// The narrow interface through which the toolkit-free core speaks to the user.
// The editor implements it with Qt; tests implement it with a scripted fake.
#pragma once

#include <optional>
#include <string>

namespace veldra {

enum class Cursor { Default, Arrow, Hourglass };

// The file dialogs of the data module TData: Load's, Save's, the map
// looked for, the battle whose deployment Take Deployment takes, and the
// battle the loaded one is compared with.
enum class FileDialog { Open, Save, OpenMap, TakeDeployment, Compare };

// The answers to the question before unsaved cells would be given up.
enum class SaveAnswer { Save, Discard, Cancel };

// The answers to the question whether to recover unsaved changes after a
// crash; Later keeps them for another start.
enum class RecoverAnswer { Recover, Discard, Later };

// The main window's progress panel: its bar, its caption label FileCaption and
// the panel's visibility, as far as the map picture pipeline drives them.
class ProgressDisplay {
public:
    virtual ~ProgressDisplay() = default;
    virtual void SetMax(int value) = 0;
    virtual void SetMin(int value) = 0;
    virtual void SetPosition(int value) = 0;
    virtual void StepIt() = 0;
    virtual void SetCaption(const std::string& text) = 0;
    virtual void Hide() = 0;
};

// A progress display that shows nothing, for callers with no panel to show
// it on (the console tool, benchmarks).
class NullProgress : public ProgressDisplay {
public:
    void SetMax(int) override {}
    void SetMin(int) override {}
    void SetPosition(int) override {}
    void StepIt() override {}
    void SetCaption(const std::string&) override {}
    void Hide() override {}
};

class Ui {
public:
    virtual ~Ui() = default;

    // Modal message box with one text and an OK button. Line breaks in the
    // text are LF CR pairs, as the system writes them.
    virtual void ShowMessage(const std::string& text) = 0;

    // Modal information dialog (caption "Information", OK and Cancel).
    // True when the user answered OK.
    virtual bool ConfirmInformation(const std::string& text) = 0;

    // Shows one of the file dialogs, starting in initialDir with fileName
    // proposed. The chosen path, or nothing when the user cancelled. For
    // OpenMap, fileName is the map file looked for, and the dialog's title
    // names its map.
    virtual std::optional<std::string> ChooseFile(FileDialog dialog, const std::string& initialDir,
                                                  const std::string& fileName) = 0;

    // Modal question "Save changes to NAME?" with Save, Discard and Cancel,
    // asked before unsaved cells would be given up.
    virtual SaveAnswer AskSaveChanges(const std::string& name) = 0;

    // Modal question (the text "Recover unsaved changes to NAME from
    // TIME?") with Recover and Discard; its close box and Escape answer
    // Later. Without a window to ask in: Later.
    virtual RecoverAnswer AskRecover(const std::string& text) {
        (void)text;
        return RecoverAnswer::Later;
    }
    // Handles the window events that are waiting, once.
    virtual void ProcessMessages() = 0;

    // The application-wide mouse cursor.
    virtual void SetCursor(Cursor cursor) = 0;

    // One of the core's texts in the user's language: context and source are
    // string literals, so that the translation tools find them at the call
    // (`ui.Translate("Context", "English text")`). Without a translation,
    // the English source itself; the caller fills in the placeholders after.
    virtual std::string Translate(const char* context, const char* source) {
        (void)context;
        return source;
    }
};

}  // namespace veldra
