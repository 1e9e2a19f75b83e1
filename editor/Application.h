// The application object and its general error report: an error that
// escapes a command or an event handler is shown in a message box with the
// error's text, and the program goes on.
#pragma once

#include <QApplication>
#include <exception>
#include <string>
#include <utility>

#include "platform/Ui.h"

namespace veldra {

// Where the general error report shows its message; null: a plain Qt
// message box. The program installs its Qt Ui, tests their scripted one.
void SetErrorReportUi(Ui* ui);

// Shows the error's text in a modal message box.
void ReportError(const std::exception_ptr& error);

// Runs an event handler; whatever it throws goes to the general error report.
// Every handler that Qt calls goes through this, so that no error unwinds
// through the toolkit's own frames.
template <class Handler>
void ReportErrors(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        ReportError(std::current_exception());
    }
}

// A handler for Qt to call, run through ReportErrors.
template <class Handler>
auto Guarded(Handler handler) {
    return [handler] { ReportErrors(handler); };
}

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    // The last line of the general error report, for anything a handler let pass.
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace veldra
