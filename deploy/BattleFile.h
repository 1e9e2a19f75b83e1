// The battle file's deployment block: reader and writer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "deploy/DeployCells.h"
#include "platform/FileError.h"
#include "platform/Ui.h"

namespace veldra {

// No battle file is larger: the game's are a few KiB. A larger file (a
// video dropped on the window, a disk image) is refused before it is read.
constexpr std::uint64_t kMaxBattleFileSize = 16 * 1024 * 1024;

// Reads the battle file at path: on success cells holds its 625 deployment
// entries, mapName the name of its map, and the result is true. On failure
// both keep their previous contents and the result is false. A file too short
// to hold the deployment block (3305 bytes) or the whole of its map name
// fails like an unreadable one, with a message box of its own, and so does
// one larger than kMaxBattleFileSize. A message on a file the system could
// not read ends with the system's reason on a line of its own.
bool LoadDeployment(Ui& ui, const std::string& path, std::string& mapName, DeployCells& cells);

// LoadDeployment without the error log's line: for a survey of many files
// (the battles browser, veldra-cli list), where a file that does not read
// is one tile's or line's reason, not a failed command.
bool ReadDeployment(Ui& ui, const std::string& path, std::string& mapName, DeployCells& cells);

// The reader and the block writer on a battle file's bytes in memory, as
// LoadDeployment and SaveDeployment use them. Parse: false (both untouched)
// when the bytes do not hold the block and the whole map name. Fill: the
// block set from cells (the first 625; an entry that is no byte repeats the
// last byte held, the block's first to begin with, and is added to
// invalid); false, nothing changed, when the bytes do not hold the block.
bool ParseBattleFile(const std::uint8_t* data, std::size_t size, std::string& mapName, DeployCells& cells);
bool FillDeploymentBlock(std::uint8_t* data, std::size_t size, const DeployCells& cells,
                         std::vector<std::string>& invalid);

// Writes a copy of the battle file at sourcePath, its deployment block
// replaced by cells, to newPath (which may equal sourcePath). Failures are
// reported by message box and error log only; a failed write leaves the file
// at newPath as it was. Only the first 625 entries are written, and a source
// too short for the block is not copied at all. True when the copy was
// written. A failure of the error log itself passes to the caller as
// ErrorLogFailure. The source is streamed into the new file, never held
// whole. When fault is given it names the file that failed (the source or
// newPath), whether it was being written, and the system's reason.
struct SaveFault {
    std::string path;
    bool writing = false;
    FileError error;
};
bool SaveDeployment(Ui& ui, const std::string& newPath, const std::string& sourcePath, const DeployCells& cells,
                    SaveFault* fault = nullptr);

}  // namespace veldra
