// Replacing a file's contents so that a failure never destroys it: the bytes
// go to a new scratch file beside the target, which is flushed to disk and
// only then renamed over the target.
//
// Each save makes a scratch file of its own, named "~veldra-save-" and a
// random part, created exclusively and held (locked, on Windows opened
// without sharing) while it is written, so that no leftover of an
// interrupted save can block a later one. A leftover of that naming that no
// process holds and that is older than a day is removed by the first save
// into its folder that a process makes; nothing else ever is.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/FileError.h"

namespace veldra {

// Hands the next part of the new contents to the scratch file: false when it
// could not be written (the save then fails with the system's reason).
using WriteChunk = std::function<bool(const std::uint8_t* data, std::size_t size)>;

// Writes the whole contents of path, creating or replacing the file: produce
// is called once with the scratch file's writer and answers false to give
// up. On failure the file at path is exactly as it was, no scratch file is
// left behind, the result is false and *error (when given) holds the reason
// (None when produce gave up on its own).
bool WriteFileSafely(const std::string& path, const std::function<bool(const WriteChunk&)>& produce,
                     FileError* error = nullptr);
bool WriteFileSafely(const std::string& path, const std::vector<std::uint8_t>& bytes, FileError* error = nullptr);

// The scratch files' naming: "~veldra-save", then nothing, "-" and a number
// (as earlier versions named them) or "-" and the random part, then ".tmp".
bool IsScratchFileName(const std::string& name);

// Test seam: runs when the temporary file is complete, just before it
// replaces the target. Answering false fails the write at that point, as a
// full disk or a vanished folder would. Reset with nullptr.
using BeforeReplaceHook = std::function<bool(const std::string& temporaryPath)>;
void SetBeforeReplaceHook(BeforeReplaceHook hook);

}  // namespace veldra
