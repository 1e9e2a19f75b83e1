// The error log: one line, the most recent failure, in the run's work folder.
#pragma once

#include <string>

namespace veldra {

// Path of the log: the work folder (Temp beside the program, or the per-user
// one; platform/RunLayout.h) + "ErrorLog.txt".
std::string ErrorLogPath();

// Replaces the log with one entry: "dd/mm/yyyy hh:mm:ss : " + message + CR LF.
// Throws std::system_error with the system's description when the file
// cannot be written.
void LogError(const std::string& message);

}  // namespace veldra
