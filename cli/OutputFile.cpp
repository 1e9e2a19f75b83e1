/*
 * Moves whole files in and out for the commands and turns each failure into one reported message
 * and a false result. An empty output path stands for standard output and the input path "-" for
 * standard input; other paths go through the file system layer. The identity check is meant to run
 * before WriteOutput, since it compares files as they stand on disk.
 */
#include "cli/OutputFile.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "cli/ConsoleUi.h"
#include "deploy/SafeSave.h"
#include "platform/FileSystem.h"

namespace veldra::cli {

namespace {

// The limit is shown in whole KiB, rounded down: 65536 bytes give 64 KiB, 1500 bytes give 1 KiB.
std::string TooLarge(const std::string& command, const std::string& name, std::size_t maxBytes) {
    return command + ": " + name + " is larger than " + std::to_string(maxBytes / 1024) +
           " KiB: that is no deployment file";
}

}  // namespace

std::string CannotMessage(const std::string& command, const std::string& verb, const std::string& path,
                          const FileError& error) {
    return command + ": cannot " + verb + " " + path + (error.Failed() ? ": " + FileErrorText(error) : "");
}

bool WriteOutput(const std::string& command, const std::string& path, const std::string& contents) {
    if (path.empty()) {
        // Standard output is buffered, so a full disk may show only at the flush. The flush
        // therefore runs even after a short write, and both must succeed.
        const bool written = std::fwrite(contents.data(), 1, contents.size(), stdout) == contents.size();
        if (std::fflush(stdout) == 0 && written) return true;
        Report(command + ": cannot write to standard output");
        return false;
    }
    FileError error;
    if (WriteFileSafely(path, std::vector<std::uint8_t>(contents.begin(), contents.end()), &error)) return true;
    Report(CannotMessage(command, "write", path, error));
    return false;
}

bool ReadInput(const std::string& command, const std::string& path, std::size_t maxBytes, std::string& contents) {
    if (path == "-") {
        std::string read;
        char buffer[65536];
        std::size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) {
            read.append(buffer, got);
            // Checked after each block, so an endless stream is given up once it exceeds the
            // limit, with at most one buffer held beyond it. Exactly maxBytes bytes are still
            // accepted.
            if (read.size() > maxBytes) {
                Report(TooLarge(command, "standard input", maxBytes));
                return false;
            }
        }
        // fread answers 0 at the end of the input as well as on an error; only ferror tells a
        // complete input from one cut short.
        if (std::ferror(stdin)) {
            Report(command + ": cannot read standard input");
            return false;
        }
        // contents is set only once everything has been read, so a failed read leaves the caller's
        // string as it was.
        contents = std::move(read);
        return true;
    }
    std::vector<std::uint8_t> bytes;
    FileError error;
    if (!fs::ReadWholeFile(path, bytes, &error, maxBytes)) {
        Report(error.reason == FileReason::TooLarge ? TooLarge(command, path, maxBytes)
                                                    : CannotMessage(command, "read", path, error));
        return false;
    }
    contents.assign(bytes.begin(), bytes.end());
    return true;
}

bool OutputIsNoInput(const std::string& command, const std::string& output,
                     const std::vector<NamedInput>& inputs) {
    return OutputsAreNoInputs(command, {output}, inputs);
}

bool OutputsAreNoInputs(const std::string& command, const std::vector<std::string>& outputs,
                        const std::vector<NamedInput>& inputs) {
    // Device and index together: the same index on two file systems is two files.
    std::map<std::pair<std::uint64_t, std::uint64_t>, const NamedInput*> byIdentity;
    // An input without an identity cannot be compared and is left out. The map points into inputs,
    // which the caller keeps alive for the whole call.
    for (const NamedInput& input : inputs)
        if (const auto identity = fs::IdentityOf(input.path))
            byIdentity.emplace(std::make_pair(identity->device, identity->index), &input);  // the first kept
    if (byIdentity.empty()) return true;
    for (const std::string& output : outputs) {
        // An empty output is standard output and has no file to compare. An output without an
        // identity is passed over in the same way, and the loop goes on to the next.
        const auto identity = output.empty() ? std::nullopt : fs::IdentityOf(output);
        if (!identity) continue;
        const auto found = byIdentity.find({identity->device, identity->index});
        if (found == byIdentity.end()) continue;
        const NamedInput& input = *found->second;
        Report(command + ": the output " + output + " is the same file as the " + input.role + " " + input.path +
               "; nothing was written");
        return false;
    }
    return true;
}

}  // namespace veldra::cli
