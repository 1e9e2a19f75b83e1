// veldra-cli zones: zones from the edges of the map for many battles at
// once, each within its own map's extent: a band per side along an edge,
// the rest of the extent neutral, as the editor's Deploy From Edges does.
#pragma once

#include <optional>
#include <string>

#include "cli/Arguments.h"
#include "session/EdgeZones.h"

namespace veldra::cli {

// "west:4": an edge and a depth of 1 to 25 cells. Throws UsageError, naming
// option, for anything else.
EdgeBand ParseEdgeBand(const std::string& option, const std::string& text);

int RunZones(const Arguments& args);

}  // namespace veldra::cli
