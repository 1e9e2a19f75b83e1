#include "deploy/Const_.h"

#include <cerrno>
#include <cstdio>
#include <mutex>

#include "deploy/LogTime.h"
#include "platform/RunLayout.h"

namespace veldra {

namespace {

[[noreturn]] void ThrowSystemError(int error) {
    // The text of the exception is the system's own description, which is
    // what the general error report shows.
    throw ErrorLogFailure(std::error_code(error ? error : EIO, std::generic_category()));
}

}  // namespace

std::string ErrorLogPath() { return CurrentRunLayout().workDir + "ErrorLog.txt"; }

void LogError(const std::string& message) {
    // The entry is complete before the file is opened, so nothing between
    // opening and closing can throw. Only the per-user work folder is made
    // on demand; a missing Temp beside the program is reported like any
    // other write failure.
    const std::string entry = CurrentLogTime() + " : " + message + "\r\n";
    const RunLayout layout = CurrentRunLayout();
    EnsureWorkDirectory(layout);
    const std::string path = layout.workDir + "ErrorLog.txt";
    // Threads that fail at once (render's workers, the browser's survey)
    // write one whole entry each, never a mixture of two.
    static std::mutex oneWriter;
    const std::lock_guard<std::mutex> lock(oneWriter);
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) ThrowSystemError(errno);

    errno = 0;
    const bool written = std::fwrite(entry.data(), 1, entry.size(), file) == entry.size();
    const int writeError = errno;
    errno = 0;
    const bool closed = std::fclose(file) == 0;
    if (!written) ThrowSystemError(writeError);
    if (!closed) ThrowSystemError(errno);
}

}  // namespace veldra
