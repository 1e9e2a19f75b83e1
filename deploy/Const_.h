// The error log: one line, the most recent failure, in Temp beside the program.
#pragma once

#include <string>

namespace veldra {

// Path of the log: program directory + separator + "Temp" + separator + "ErrorLog.txt".
std::string ErrorLogPath();

// Replaces the log with one entry: "dd/mm/yyyy hh:mm:ss : " + message + CR LF.
// Throws std::system_error with the system's description when the file
// cannot be written.
void LogError(const std::string& message);

}  // namespace veldra
