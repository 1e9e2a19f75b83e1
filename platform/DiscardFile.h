// Removing a large work file without waiting for it: the name is free at
// once, the contents are given back by a thread of their own. Freeing a
// 4096 x 4096 picture's TGA (48 MB) takes the file system 9 to 15 ms, which
// the Load would otherwise wait for after its picture is read.
#pragma once

#include <string>

namespace veldra::fs {

// A large regular file at path (4 MiB and more) renamed to a name of its
// own beside it and removed there by a background thread; any other file
// removed at once, as where renaming fails or on Windows. False when there
// was no such file. Files still waiting are removed before the program ends.
bool DiscardFile(const std::string& path);

}  // namespace veldra::fs
