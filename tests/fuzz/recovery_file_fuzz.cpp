// The recovery file's reader on any text, and its writer on any record.
//
// A text that reads is exactly the text its record writes: one way to
// write each record, so that nothing the reader lets in is more than a
// record. The same input bytes, taken as 625 cells, a time, a fingerprint
// and a path, are written and must read back exactly.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "session/RecoveryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto read = veldra::ParseRecoveryText(text)) {
        const auto written = veldra::RecoveryText(*read);
        FUZZ_CHECK(written && *written == text, "a text that reads is not what its record writes");
    }

    constexpr std::size_t kCells = veldra::kCellCount;
    if (size < kCells + 16) return 0;
    veldra::RecoveryRecord record;
    for (std::size_t i = 0; i < kCells; ++i) record.cells.push_back(std::to_string(data[i]));
    std::memcpy(&record.fingerprint, data + kCells, 8);
    std::uint64_t time = 0;
    std::memcpy(&time, data + kCells + 8, 8);
    record.writtenAt = static_cast<std::int64_t>(time % 1000000000000000000ull);
    record.battlePath.assign(reinterpret_cast<const char*>(data + kCells + 16), size - kCells - 16);
    const auto written = veldra::RecoveryText(record);
    FUZZ_CHECK(written.has_value() == (record.battlePath.find('\0') == std::string::npos),
               "a record without a NUL in its path is not written, or one with it is");
    if (!written) return 0;
    const auto back = veldra::ParseRecoveryText(*written);
    FUZZ_CHECK(back && back->battlePath == record.battlePath && back->fingerprint == record.fingerprint &&
                   back->writtenAt == record.writtenAt && back->cells == record.cells,
               "a written record does not read back the same");
    return 0;
}
