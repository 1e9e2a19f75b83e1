#include "session/RecoveryFile.h"

#include <cstdio>
#include <vector>

#include "deploy/BattleFile.h"
#include "deploy/SafeSave.h"
#include "platform/FileSystem.h"
#include "platform/OwnFile.h"

namespace veldra {

namespace {

constexpr std::string_view kHeader = "veldra-recovery 1";
// A record with the longest path a system allows, escaped, stays well below.
constexpr std::size_t kLargestFile = 64 * 1024;

bool IsCellNumber(std::string_view text) {
    if (text.empty() || text.size() > 3) return false;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    // One way to write each number: no leading zeros.
    return value <= 255 && (text.size() == 1 || text[0] != '0');
}

const char kHex[] = "0123456789abcdef";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string Escaped(const std::string& path) {
    std::string out;
    for (char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte == 127 || c == '\\') {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

// Nothing for an escape that is not \xNN in lower case, or for a byte that
// should have been escaped (so that what was read writes back the same).
std::optional<std::string> Unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 32 || byte == 127) return std::nullopt;
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (text.size() - i < 4 || text[i + 1] != 'x') return std::nullopt;
        const int high = HexValue(text[i + 2]), low = HexValue(text[i + 3]);
        if (high < 0 || low < 0) return std::nullopt;
        const auto value = static_cast<unsigned char>(high * 16 + low);
        if (!(value < 32 || value == 127 || value == '\\')) return std::nullopt;
        if (value == 0) return std::nullopt;
        out += static_cast<char>(value);
        i += 3;
    }
    return out;
}

// The text's lines, each without its LF; nothing when the text does not
// end with one.
std::optional<std::vector<std::string_view>> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return std::nullopt;
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return lines;
}

// "key value" with the key given; the value.
std::optional<std::string_view> Field(std::string_view line, std::string_view key) {
    if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != ' ')
        return std::nullopt;
    return line.substr(key.size() + 1);
}

template <typename Number>
bool ParseDigits(std::string_view text, int base, std::size_t maxDigits, Number& value) {
    if (text.empty() || text.size() > maxDigits) return false;
    value = 0;
    for (char c : text) {
        const int digit = base == 16 ? HexValue(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
        if (digit < 0) return false;
        value = static_cast<Number>(value * static_cast<Number>(base) + static_cast<Number>(digit));
    }
    return true;
}

}  // namespace

std::optional<std::string> RecoveryText(const RecoveryRecord& record) {
    if (record.cells.size() != static_cast<std::size_t>(kCellCount) ||
        record.battlePath.find('\0') != std::string::npos || record.writtenAt < 0)
        return std::nullopt;
    for (const std::string& cell : record.cells)
        if (!IsCellNumber(cell)) return std::nullopt;
    char fingerprint[17];
    std::snprintf(fingerprint, sizeof fingerprint, "%016llx", static_cast<unsigned long long>(record.fingerprint));
    std::string text;
    text += kHeader;
    text += "\nbattle " + Escaped(record.battlePath);
    text += "\nfingerprint " + std::string(fingerprint);
    text += "\nwritten " + std::to_string(record.writtenAt);
    text += "\ncells\n";
    for (int row = 0; row < kGridSize; ++row) {
        for (int column = 0; column < kGridSize; ++column) {
            if (column) text += ' ';
            text += record.cells[static_cast<std::size_t>(CellIndex(column, row))];
        }
        text += '\n';
    }
    return text;
}

std::optional<RecoveryRecord> ParseRecoveryText(std::string_view text) {
    if (text.size() > kLargestFile) return std::nullopt;
    const auto lines = Lines(text);
    if (!lines || lines->size() != 5 + static_cast<std::size_t>(kGridSize)) return std::nullopt;
    const auto& l = *lines;
    if (l[0] != kHeader || l[4] != "cells") return std::nullopt;
    RecoveryRecord record;
    const auto battle = Field(l[1], "battle");
    const auto fingerprint = Field(l[2], "fingerprint");
    const auto written = Field(l[3], "written");
    if (!battle || !fingerprint || !written) return std::nullopt;
    const auto path = Unescaped(*battle);
    if (!path) return std::nullopt;
    record.battlePath = *path;
    if (fingerprint->size() != 16 || !ParseDigits(*fingerprint, 16, 16, record.fingerprint)) return std::nullopt;
    // Up to 18 digits: never past the type, with no leading zeros.
    if (!ParseDigits(*written, 10, 18, record.writtenAt) || ((*written)[0] == '0' && written->size() > 1))
        return std::nullopt;
    record.cells.assign(static_cast<std::size_t>(kCellCount), std::string());
    for (int row = 0; row < kGridSize; ++row) {
        std::string_view line = l[5 + static_cast<std::size_t>(row)];
        for (int column = 0; column < kGridSize; ++column) {
            const std::size_t end = column + 1 < kGridSize ? line.find(' ') : line.size();
            if (end == std::string_view::npos) return std::nullopt;
            const std::string_view cell = line.substr(0, end);
            if (!IsCellNumber(cell)) return std::nullopt;
            record.cells[static_cast<std::size_t>(CellIndex(column, row))] = std::string(cell);
            line.remove_prefix(column + 1 < kGridSize ? end + 1 : end);
        }
    }
    return record;
}

bool WriteRecoveryFile(const std::string& path, const RecoveryRecord& record) {
    const auto text = RecoveryText(record);
    // A file of our own in a folder of our own: a link or anything else in
    // its place is not written through or over.
    if (!text || fs::StateOfOwnFile(path) == fs::OwnFileState::Foreign) return false;
    return WriteFileSafely(path, std::vector<std::uint8_t>(text->begin(), text->end()));
}

RecoveryFileState ReadRecoveryFile(const std::string& path, RecoveryRecord& record) {
    // Only a regular file opens, and without waiting (a named pipe in its
    // place never holds the editor up); at most one byte more than a record
    // can be is read: a larger file is damaged whatever it holds.
    fs::InputFile file;
    FileError why;
    if (!file.Open(path, &why)) {
        return why.reason == FileReason::NotFound ? RecoveryFileState::Absent : RecoveryFileState::Damaged;
    }
    if (file.Size() > kLargestFile) return RecoveryFileState::Damaged;
    std::string bytes(kLargestFile + 1, '\0');
    std::size_t done = 0;
    for (std::size_t got = 1; got > 0 && done < bytes.size(); done += got)
        if (!file.Read(reinterpret_cast<std::uint8_t*>(&bytes[done]), bytes.size() - done, &got))
            return RecoveryFileState::Damaged;
    bytes.resize(done);
    auto read = ParseRecoveryText(bytes);
    if (!read) return RecoveryFileState::Damaged;
    record = std::move(*read);
    return RecoveryFileState::Read;
}

std::optional<std::uint64_t> FileFingerprint(const std::string& path, FileError* error) {
    // In parts and never past the battle files' bound: a recovery may name
    // any file, and a huge one must not be read whole to learn it changed.
    fs::InputFile file;
    if (!file.Open(path, error)) return std::nullopt;
    if (file.Size() > kMaxBattleFileSize) {
        Fail(error, {FileReason::TooLarge, ""});
        return std::nullopt;
    }
    std::uint64_t hash = 14695981039346656037ull;
    std::vector<std::uint8_t> part(64 * 1024);
    std::uint64_t total = 0;
    for (;;) {
        std::size_t got = 0;
        if (!file.Read(part.data(), part.size(), &got, error)) return std::nullopt;
        if (got == 0) break;
        total += got;
        if (total > kMaxBattleFileSize) {  // it grew while read
            Fail(error, {FileReason::TooLarge, ""});
            return std::nullopt;
        }
        for (std::size_t i = 0; i < got; ++i) {
            hash ^= part[i];
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

CellEdits RecoveredEdits(const DeployCells& now, const DeployCells& recovered) {
    CellEdits edits;
    if (now.size() != recovered.size()) return edits;
    for (std::size_t entry = 0; entry < now.size(); ++entry)
        if (now[entry] != recovered[entry]) {
            const int e = static_cast<int>(entry);
            edits.push_back(CellEdit{EntryColumn(e), EntryRow(e), now[entry], recovered[entry]});
        }
    return edits;
}

}  // namespace veldra
