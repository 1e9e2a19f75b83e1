// Names and reasons in veldra-cli's text output, made safe for a terminal.
#pragma once

#include <string>

namespace veldra::cli {

// A file name or reason as a line of text output shows it: every byte that is
// a control character (below 0x20, and 0x7F), the C1 controls U+0080 to
// U+009F, and every byte that is no part of valid UTF-8 are written \xNN,
// as the map names are, so that a name can neither break its battle's line
// nor send a terminal an escape sequence. The text is for reading; --json
// gives the names exactly.
std::string PrintableText(const std::string& text);

}  // namespace veldra::cli
