// The recovery file: the cells of a battle with unsaved changes, written
// without asking while the editor runs, so that a crash loses at most the
// last few seconds of work. A small text of our own, read with every check
// a file from anywhere needs, since a crash may have cut it anywhere.
//
//   veldra-recovery 1
//   battle /path/to/Games/Battles/Steppe Assault
//   fingerprint 9ae16a3b2f90c9d7
//   written 1797636000
//   cells
//   1 1 1 2 2 ... (25 rows of 25 cells, the top row first)
//
// The battle's path keeps its bytes; a byte below 32, 127 and the backslash
// are written \xNN. The fingerprint is of the battle file's bytes the
// changes were made on; written is in seconds since 1970 (UTC).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "deploy/DeployCells.h"
#include "platform/FileError.h"
#include "session/CellEdits.h"

namespace veldra {

struct RecoveryRecord {
    std::string battlePath;
    std::uint64_t fingerprint = 0;
    std::int64_t writtenAt = 0;
    DeployCells cells;  // kCellCount texts of the numbers 0 to 255
};

// The record as the file holds it; nothing for cells that are not
// kCellCount numbers of 0 to 255 or a path with a NUL byte.
std::optional<std::string> RecoveryText(const RecoveryRecord& record);
// The record a text holds, every field checked; nothing for a text that
// is not exactly one whole record (a cut, a wrong value, anything more).
std::optional<RecoveryRecord> ParseRecoveryText(std::string_view text);

// Written with the safe save's atomic replace: a crash while writing
// leaves the previous recovery whole. False, nothing written, when a link
// or anything but a regular file of the user's own is at path.
bool WriteRecoveryFile(const std::string& path, const RecoveryRecord& record);

enum class RecoveryFileState { Absent, Read, Damaged };
// A file larger than any record is damaged unread.
RecoveryFileState ReadRecoveryFile(const std::string& path, RecoveryRecord& record);

// FNV-1a over the file's bytes; nothing when it cannot be read, with the
// reason in *error: TooLarge for a file larger than any battle file can be
// (kMaxBattleFileSize), which is never read.
std::optional<std::uint64_t> FileFingerprint(const std::string& path, FileError* error = nullptr);

// The edits that turn the cells now into the recovered ones, one per cell
// that differs.
CellEdits RecoveredEdits(const DeployCells& now, const DeployCells& recovered);

}  // namespace veldra
