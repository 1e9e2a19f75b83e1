// veldra-cli list: every battle of a folder at a glance, as the editor's
// battles browser shows its tiles: map, extent and counts, or the reason.
#pragma once

#include <string>
#include <vector>

#include "catalog/BattleSummary.h"
#include "cli/Arguments.h"

namespace veldra::cli {

// A file name or reason as a line of a listing shows it: every byte that is
// a control character (below 0x20, and 0x7F), the C1 controls U+0080 to
// U+009F, and every byte that is no part of valid UTF-8 are written \xNN,
// as the map names are, so that a name can neither break its battle's line
// nor send a terminal an escape sequence. The text is for reading; --json
// gives the names exactly.
std::string ListedText(const std::string& text);

// One line per battle: "FILE: map NAME, C x R cells, German G, Russian R,
// neutral N, other O", or "FILE: error: REASON", the file and the reason
// as ListedText shows them.
std::string ListLine(const BattleSummary& summary);

// {"battles": [...]}: per battle its file name and path, and its map, extent
// and counts, or its error (with its map when the file was read).
std::string ListJson(const std::vector<BattleSummary>& battles);

int RunList(const Arguments& args);

}  // namespace veldra::cli
