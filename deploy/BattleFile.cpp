#include "deploy/BattleFile.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "deploy/Const_.h"
#include "deploy/SafeSave.h"
#include "deploy/TextNumber.h"
#include "platform/FileSystem.h"
#include "platform/MessageText.h"

namespace veldra {

namespace {

// The three places of a battle file that the editor interprets.
constexpr std::size_t kMapIndexOffset = 316;
constexpr std::size_t kMapNameOffset = 678;
constexpr std::size_t kMapRecordPitch = 472;
constexpr std::size_t kDeployOffset = 2680;
constexpr std::size_t kBattleFileMinSize = kDeployOffset + kCellCount;  // 3305

constexpr unsigned char kNameEnd = 0;
constexpr unsigned char kNameFill = 205;

const char* const kNotBattleFile =
    QT_TRANSLATE_NOOP("BattleFile", "The file is not a battle file of the expected size");

const char* const kTooLarge =
    QT_TRANSLATE_NOOP("BattleFile", "The file is larger than any battle file can be (%1 MiB)");

std::string TooLargeLine(Ui& ui) {
    return Substitute(ui.Translate("BattleFile", kTooLarge), {std::to_string(kMaxBattleFileSize >> 20)});
}

std::string ReasonLine(Ui& ui, const FileError& error) {
    return error.Failed() ? kMessageBreak + FileErrorText(ui, error) : std::string();
}

enum class ReadOutcome { Read, Unreadable, TooLarge, TooShort, Failed };

// Reads the file's cells and map name into the out-parameters; they are
// only touched when the whole read succeeds.
ReadOutcome ReadBattleFile(const std::string& path, std::string& mapName, DeployCells& cells, FileError& why) {
    try {
        std::vector<std::uint8_t> data;
        if (!fs::ReadWholeFile(path, data, &why, kMaxBattleFileSize))
            return why.reason == FileReason::TooLarge ? ReadOutcome::TooLarge : ReadOutcome::Unreadable;

        if (!ParseBattleFile(data.data(), data.size(), mapName, cells)) return ReadOutcome::TooShort;
        return ReadOutcome::Read;
    } catch (const std::exception&) {
        return ReadOutcome::Failed;
    }
}

// The source could not be read: the specified text, then the system's reason.
bool SourceUnreadable(Ui& ui, const std::string& sourcePath, const FileError& why, SaveFault* fault) {
    ui.ShowMessage(ui.Translate("BattleFile", "File maybe locked by another application") + ReasonLine(ui, why));
    LogError("File maybe locked by another application : " + sourcePath);
    LogError("Error saving file : " + sourcePath);
    if (fault) *fault = {sourcePath, false, why};
    return false;
}

bool NotABattleFile(Ui& ui, const std::string& sourcePath, const std::string& why, SaveFault* fault) {
    ui.ShowMessage(Substitute(ui.Translate("BattleFile", "Unable to save a copy of %1"), {sourcePath}) +
                   kMessageBreak + why);
    LogError("Error saving file : " + sourcePath);
    if (fault) *fault = {sourcePath, false, {}};
    return false;
}

// How much of the source is copied at a time after the part that changes.
constexpr std::size_t kCopyChunk = 64 * 1024;

bool WriteCopy(Ui& ui, const std::string& newPath, const std::string& sourcePath, const DeployCells& cells,
               SaveFault* fault) {
    fs::InputFile source;
    FileError readError;
    if (!source.Open(sourcePath, &readError)) return SourceUnreadable(ui, sourcePath, readError, fault);
    if (source.Size() > kMaxBattleFileSize) return NotABattleFile(ui, sourcePath, TooLargeLine(ui), fault);

    // The head up to the end of the deployment block, the one part that changes.
    std::vector<std::uint8_t> head(kBattleFileMinSize);
    std::size_t held = 0;
    while (held < head.size()) {
        std::size_t got = 0;
        if (!source.Read(head.data() + held, head.size() - held, &got, &readError))
            return SourceUnreadable(ui, sourcePath, readError, fault);
        if (got == 0) break;
        held += got;
    }

    // A source too short to hold the deployment block (one that shrank
    // since it was loaded) cannot become a battle file: nothing is written.
    if (held < kBattleFileMinSize)
        return NotABattleFile(ui, sourcePath, ui.Translate("BattleFile", kNotBattleFile), fault);

    // The block lies inside the head, so going to its start cannot fail;
    // the first byte is still checked for a side code.
    const std::uint8_t first = head[kDeployOffset];
    if (first > kNeutral)
        LogError("Error finding deployment start in, found " + IntToText(first) + " : " + sourcePath);

    if (cells.empty()) LogError("Error no deployment data found : " + sourcePath);

    std::vector<std::string> invalid;
    FillDeploymentBlock(head.data(), head.size(), cells, invalid);
    for (const std::string& entry : invalid)
        LogError("Error invalid deployment data [ " + entry + " ]: " + sourcePath);

    // The rest of the source follows as it is, part by part, up to the size
    // bound: a source that grows past it while copied is no battle file.
    bool readFailed = false, grew = false;
    const auto copy = [&](const WriteChunk& write) {
        if (!write(head.data(), head.size())) return false;
        std::vector<std::uint8_t> chunk(kCopyChunk);
        std::uint64_t total = head.size();
        for (;;) {
            std::size_t got = 0;
            if (!source.Read(chunk.data(), chunk.size(), &got, &readError)) return !(readFailed = true);
            if (got == 0) {
                // Closed before it is replaced: a save over the loaded file
                // renames onto it, which Windows refuses for an open file.
                source.Close();
                return true;
            }
            total += got;
            if (total > kMaxBattleFileSize) return !(grew = true);
            if (!write(chunk.data(), got)) return false;
        }
    };
    FileError writeError;
    if (!WriteFileSafely(newPath, copy, &writeError)) {
        if (readFailed) return SourceUnreadable(ui, sourcePath, readError, fault);
        if (grew) return NotABattleFile(ui, sourcePath, TooLargeLine(ui), fault);
        ui.ShowMessage(ui.Translate("BattleFile",
                                    "Error saving file, file maybe locked by another application. "
                                    "Close any open apps or save under a different name") +
                       ReasonLine(ui, writeError));
        LogError("Error in final save process" + sourcePath);
        if (fault) *fault = {newPath, true, writeError};
        return false;
    }
    return true;
}

}  // namespace

bool ParseBattleFile(const std::uint8_t* data, std::size_t size, std::string& mapName, DeployCells& cells) {
    // Too short to hold the deployment block: not a file this reader was
    // made for, and no byte is invented for the missing part.
    if (size < kBattleFileMinSize) return false;

    DeployCells read;
    read.reserve(kCellCount);
    for (std::size_t k = 0; k < kCellCount; ++k) read.push_back(ByteText(data[kDeployOffset + k]));

    // The name ends before a 0 or 205 byte, or after 9 characters. Every
    // byte it needs must lie inside the file.
    const std::size_t record = kMapNameOffset + kMapRecordPitch * data[kMapIndexOffset];
    std::string name;
    for (std::size_t i = 0; i < kMapNameLength; ++i) {
        if (record + i >= size) return false;
        const unsigned char byte = data[record + i];
        if (byte == kNameEnd || byte == kNameFill) break;
        name.push_back(static_cast<char>(byte));
    }

    cells.swap(read);
    mapName.swap(name);
    return true;
}

bool FillDeploymentBlock(std::uint8_t* data, std::size_t size, const DeployCells& cells,
                         std::vector<std::string>& invalid) {
    if (size < kBattleFileMinSize) return false;
    // Entries beyond the 625 cells have no place in the block and are not
    // written; a byte that does not convert repeats the last byte held.
    std::uint8_t last = data[kDeployOffset];
    const std::size_t count = std::min<std::size_t>(cells.size(), kCellCount);
    for (std::size_t k = 0; k < count; ++k) {
        std::int32_t value = 0;
        if (TextToInt(cells[k], value) && value >= 0 && value <= 255)
            last = static_cast<std::uint8_t>(value);
        else
            invalid.push_back(cells[k]);
        data[kDeployOffset + k] = last;
    }
    return true;
}

bool ReadDeployment(Ui& ui, const std::string& path, std::string& mapName, DeployCells& cells) {
    FileError why;
    const ReadOutcome outcome = ReadBattleFile(path, mapName, cells, why);
    if (outcome == ReadOutcome::Read) return true;

    const std::string failed = Substitute(ui.Translate("BattleFile", "Unable to load %1"), {path});
    if (outcome == ReadOutcome::Unreadable)
        ui.ShowMessage(failed + kMessageBreak +
                       ui.Translate("BattleFile", "File may be locked by another application") +
                       ReasonLine(ui, why));
    else if (outcome == ReadOutcome::TooLarge)
        ui.ShowMessage(failed + kMessageBreak + TooLargeLine(ui));
    else if (outcome == ReadOutcome::TooShort)
        ui.ShowMessage(failed + kMessageBreak + ui.Translate("BattleFile", kNotBattleFile));
    return false;
}

bool LoadDeployment(Ui& ui, const std::string& path, std::string& mapName, DeployCells& cells) {
    if (ReadDeployment(ui, path, mapName, cells)) return true;
    LogError("Error loading deployment : " + path);
    return false;
}

bool SaveDeployment(Ui& ui, const std::string& newPath, const std::string& sourcePath, const DeployCells& cells,
                    SaveFault* fault) {
    try {
        return WriteCopy(ui, newPath, sourcePath, cells, fault);
    } catch (const ErrorLogFailure&) {
        throw;  // the log's own failure is the general error report's
    } catch (const std::exception&) {
        LogError("Error saving file : " + sourcePath);
        return false;
    }
}

}  // namespace veldra
