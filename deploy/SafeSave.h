// Replacing a file's contents so that a failure never destroys it: the bytes
// go to a new file beside the target, which is flushed to disk and only then
// renamed over the target.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace veldra {

// Writes bytes as the whole contents of path, creating or replacing the file.
// On failure the file at path is exactly as it was, no temporary file is
// left behind, and the result is false.
bool WriteFileSafely(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Test seam: runs when the temporary file is complete, just before it
// replaces the target. Answering false fails the write at that point, as a
// full disk or a vanished folder would. Reset with nullptr.
using BeforeReplaceHook = std::function<bool(const std::string& temporaryPath)>;
void SetBeforeReplaceHook(BeforeReplaceHook hook);

}  // namespace veldra
