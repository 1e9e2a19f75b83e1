// The error log: one line, the most recent failure, in the run's work folder.
// (The module keeps its historical name: it holds the log, not constants.)
#pragma once

#include <string>
#include <system_error>

namespace veldra {

// The log itself could not be written. It is never swallowed by a command's
// own error handling: it reaches the general error report with the system's
// description as its text.
class ErrorLogFailure : public std::system_error {
public:
    using std::system_error::system_error;
};

// Path of the log: the work folder (Temp beside the program, or the per-user
// one; platform/RunLayout.h) + "ErrorLog.txt".
std::string ErrorLogPath();

// Replaces the log with one entry: "dd/mm/yyyy hh:mm:ss : " + message + CR LF.
// Throws ErrorLogFailure with the system's description when the file cannot
// be written.
void LogError(const std::string& message);

}  // namespace veldra
