/*
 * Moves whole contents between memory and a file or a standard stream, reporting each failure
 * before returning false, so callers need not report it again. An empty path means standard output
 * for WriteOutput, while "-" means standard input for ReadInput.
 */
#include "cli/OutputFile.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "cli/ConsoleUi.h"
#include "deploy/SafeSave.h"
#include "platform/FileSystem.h"

namespace veldra::cli {

namespace {

// The division rounds down, so a limit of 1536 bytes is shown as 1 KiB.
std::string TooLarge(const std::string& name, std::size_t maxBytes) {
    return name + " is larger than " + std::to_string(maxBytes / 1024) +
           " KiB: that is no deployment file";
}

}  // namespace

bool WriteOutput(const std::string& path, const std::string& contents) {
    if (path.empty()) {
        const bool written = std::fwrite(contents.data(), 1, contents.size(), stdout) == contents.size();
        // The flush runs even after a short write, and its result counts: buffered output may fail
        // only here, for instance on a full disk.
        if (std::fflush(stdout) == 0 && written) return true;
        Report("Cannot write to standard output");
        return false;
    }
    if (WriteFileSafely(path, std::vector<std::uint8_t>(contents.begin(), contents.end()))) return true;
    Report("Cannot write " + path + (fs::DirectoryExists(path) ? ": it is a folder" : ""));
    return false;
}

bool ReadInput(const std::string& path, std::size_t maxBytes, std::string& contents) {
    if (path == "-") {
        std::string read;
        char buffer[65536];
        std::size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) {
            read.append(buffer, got);
            // Checked after each block, so endless input is stopped with at most one buffer more
            // than maxBytes held.
            if (read.size() > maxBytes) {
                Report(TooLarge("standard input", maxBytes));
                return false;
            }
        }
        // fread answers 0 both at the end and on an error; only ferror tells them apart.
        if (std::ferror(stdin)) {
            Report("Cannot read standard input");
            return false;
        }
        contents = std::move(read);
        return true;
    }
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // A failed measurement is passed over here, since the read below reports the cause. Measuring
    // first avoids loading a huge file just to refuse it.
    if (!ec && size > maxBytes) {
        Report(TooLarge(path, maxBytes));
        return false;
    }
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!fs::ReadWholeFile(path, bytes, &error)) {
        Report("Cannot read " + path + ": " + error);
        return false;
    }
    if (bytes.size() > maxBytes) {  // grown since it was measured
        Report(TooLarge(path, maxBytes));
        return false;
    }
    // Set only on success; after a failure the caller's contents are unchanged.
    contents.assign(bytes.begin(), bytes.end());
    return true;
}

}  // namespace veldra::cli
