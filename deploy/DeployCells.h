// The deployment cell list and the side codes it holds.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace veldra {

// Side that may deploy on a cell; also the value of a deployment byte.
enum SideCode : int { kRussian = 0, kGerman = 1, kNeutral = 2 };

constexpr int kGridSize = 25;                      // cells across and down
constexpr int kCellCount = kGridSize * kGridSize;  // 625 entries

// 625 decimal texts, one per cell, column by column: cell (column, row) is
// entry column * 25 + row. Empty until a battle file has been read.
using DeployCells = std::vector<std::string>;

// A battle file's map name holds at most this many bytes.
constexpr std::size_t kMapNameLength = 9;

// The entry of cell (column, row) and back: the one place that knows the
// list's order.
constexpr int CellIndex(int column, int row) { return column * kGridSize + row; }
constexpr int EntryColumn(int entry) { return entry / kGridSize; }
constexpr int EntryRow(int entry) { return entry % kGridSize; }

}  // namespace veldra
