// veldra-cli list: every battle of a folder at a glance, as the editor's
// battles browser shows its tiles: map, extent and counts, or the reason.
#pragma once

#include <string>
#include <vector>

#include "catalog/BattleSummary.h"
#include "cli/Arguments.h"

namespace veldra::cli {

// One line per battle: "FILE: map NAME, C x R cells, German G, Russian R,
// neutral N, other O", or "FILE: error: REASON", the file and the reason
// as PrintableText shows them.
std::string ListLine(const BattleSummary& summary);

// {"battles": [...]}: per battle its file name and path, and its map, extent
// and counts, or its error (with its map when the file was read).
std::string ListJson(const std::vector<BattleSummary>& battles);

int RunList(const Arguments& args);

}  // namespace veldra::cli
