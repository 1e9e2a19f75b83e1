#include "deploy/BattleFile.h"

#include <algorithm>
#include <cstdint>
#include <new>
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
constexpr std::size_t kMapNameLength = 9;
constexpr std::size_t kDeployOffset = 2680;
constexpr std::size_t kBattleFileMinSize = kDeployOffset + kCellCount;  // 3305

constexpr unsigned char kNameEnd = 0;
constexpr unsigned char kNameFill = 205;

const char* const kNotBattleFile =
    QT_TRANSLATE_NOOP("BattleFile", "The file is not a battle file of the expected size");

enum class ReadOutcome { Read, Unreadable, TooShort, Failed };

// Reads the file's cells and map name into the out-parameters; they are
// only touched when the whole read succeeds.
ReadOutcome ReadBattleFile(const std::string& path, std::string& mapName, DeployCells& cells) {
    try {
        std::vector<std::uint8_t> data;
        if (!fs::ReadWholeFile(path, data)) return ReadOutcome::Unreadable;

        // Too short to hold the deployment block: not a file this reader
        // was made for, and no byte is invented for the missing part.
        if (data.size() < kBattleFileMinSize) return ReadOutcome::TooShort;

        DeployCells read;
        read.reserve(kCellCount);
        for (std::size_t k = 0; k < kCellCount; ++k)
            read.push_back(IntToText(data[kDeployOffset + k]));

        // The name ends before a 0 or 205 byte, or after 9 characters. Every
        // byte it needs must lie inside the file.
        const std::size_t record = kMapNameOffset + kMapRecordPitch * data[kMapIndexOffset];
        std::string name;
        for (std::size_t i = 0; i < kMapNameLength; ++i) {
            if (record + i >= data.size()) return ReadOutcome::TooShort;
            const unsigned char byte = data[record + i];
            if (byte == kNameEnd || byte == kNameFill) break;
            name.push_back(static_cast<char>(byte));
        }

        cells.swap(read);
        mapName.swap(name);
        return ReadOutcome::Read;
    } catch (const std::exception&) {
        return ReadOutcome::Failed;
    }
}

bool WriteCopy(Ui& ui, const std::string& newPath, const std::string& sourcePath,
               const DeployCells& cells) {
    std::vector<std::uint8_t> buffer;
    bool read = false;
    try {
        read = fs::ReadWholeFile(sourcePath, buffer);
    } catch (const std::bad_alloc&) {
        // The in-memory copy could not be made; the read counts as failed.
        LogError("Error, unable to create stream : " + sourcePath);
        read = false;
    }
    if (!read) {
        ui.ShowMessage(ui.Translate("BattleFile", "File maybe locked by another application"));
        LogError("File maybe locked by another application : " + sourcePath);
        LogError("Error saving file : " + sourcePath);
        return false;
    }

    // A source too short to hold the deployment block (one that shrank
    // since it was loaded) cannot become a battle file: nothing is written.
    if (buffer.size() < kBattleFileMinSize) {
        ui.ShowMessage(
            Substitute(ui.Translate("BattleFile", "Unable to save a copy of %1"), {sourcePath}) +
            kMessageBreak + ui.Translate("BattleFile", kNotBattleFile));
        LogError("Error saving file : " + sourcePath);
        return false;
    }

    // The block lies inside the in-memory copy, so going to its start
    // cannot fail; the first byte is still checked for a side code.
    std::uint8_t last = buffer[kDeployOffset];
    if (last > kNeutral)
        LogError("Error finding deployment start in, found " + IntToText(last) + " : " + sourcePath);

    if (cells.empty()) LogError("Error no deployment data found : " + sourcePath);

    // Entries beyond the 625 cells have no place in the block and are not
    // written; a byte that does not convert repeats the last byte held.
    const std::size_t count = std::min<std::size_t>(cells.size(), kCellCount);
    for (std::size_t k = 0; k < count; ++k) {
        std::int32_t value = 0;
        if (TextToInt(cells[k], value) && value >= 0 && value <= 255)
            last = static_cast<std::uint8_t>(value);
        else
            LogError("Error invalid deployment data [ " + cells[k] + " ]: " + sourcePath);
        buffer[kDeployOffset + k] = last;
    }

    if (!WriteFileSafely(newPath, buffer)) {
        ui.ShowMessage(ui.Translate("BattleFile",
                                    "Error saving file, file maybe locked by another application. "
                                    "Close any open apps or save under a different name"));
        LogError("Error in final save process" + sourcePath);
        return false;
    }
    return true;
}

}  // namespace

bool ReadDeployment(Ui& ui, const std::string& path, std::string& mapName, DeployCells& cells) {
    const ReadOutcome outcome = ReadBattleFile(path, mapName, cells);
    if (outcome == ReadOutcome::Read) return true;

    const std::string failed = Substitute(ui.Translate("BattleFile", "Unable to load %1"), {path});
    if (outcome == ReadOutcome::Unreadable)
        ui.ShowMessage(failed + kMessageBreak +
                       ui.Translate("BattleFile", "File may be locked by another application"));
    else if (outcome == ReadOutcome::TooShort)
        ui.ShowMessage(failed + kMessageBreak + ui.Translate("BattleFile", kNotBattleFile));
    return false;
}

bool LoadDeployment(Ui& ui, const std::string& path, std::string& mapName, DeployCells& cells) {
    if (ReadDeployment(ui, path, mapName, cells)) return true;
    LogError("Error loading deployment : " + path);
    return false;
}

bool SaveDeployment(Ui& ui, const std::string& newPath, const std::string& sourcePath,
                    const DeployCells& cells) {
    try {
        return WriteCopy(ui, newPath, sourcePath, cells);
    } catch (const ErrorLogFailure&) {
        throw;  // the log's own failure is the general error report's
    } catch (const std::exception&) {
        LogError("Error saving file : " + sourcePath);
        return false;
    }
}

}  // namespace veldra
