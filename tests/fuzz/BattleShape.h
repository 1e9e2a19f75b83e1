// What the battle file targets know of a battle file's shape, written from
// the format rather than from the reader, so that the two can be compared:
// where the deployment block lies, where the map name stands, and cell texts
// good and bad with the byte each stands for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace veldra::fuzz {

constexpr std::size_t kBlock = 2680;
constexpr std::size_t kCells = 625;
constexpr std::size_t kMinSize = kBlock + kCells;

// The map name the file names, or false when any byte it needs is missing.
inline bool MapNameOf(const std::uint8_t* data, std::size_t size, std::string& name) {
    if (size < kMinSize) return false;
    const std::size_t record = 678 + 472 * static_cast<std::size_t>(data[316]);
    name.clear();
    for (std::size_t i = 0; i < 9; ++i) {
        if (record + i >= size) return false;
        if (data[record + i] == 0 || data[record + i] == 205) break;
        name.push_back(static_cast<char>(data[record + i]));
    }
    return true;
}

// Cell texts good and bad, and the byte each stands for (-1: not a byte).
struct Entry {
    const char* text;
    int byte;
};
inline constexpr Entry kEntries[] = {{"0", 0},   {"1", 1},  {"2", 2},     {"7", 7},  {"255", 255}, {"256", -1},
                                     {"-1", -1}, {"x", -1}, {"", -1},     {" 9", 9}, {"$FF", 255}, {"+2", 2},
                                     {"9 ", -1}, {"$", -1}, {"$100", -1}, {"-0", 0}};
constexpr std::size_t kEntryCount = sizeof kEntries / sizeof kEntries[0];

}  // namespace veldra::fuzz
