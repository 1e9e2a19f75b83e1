// The local date and time of an error-log entry, "dd/mm/yyyy hh:mm:ss", with
// the user's regional date and time separators in place of "/" and ":".
#pragma once

#include <ctime>
#include <string>

namespace veldra {

// The entry's time text for a broken-down local time.
std::string FormatLogTime(const std::tm& time, char dateSeparator, char timeSeparator);

// The separator a regional date or time pattern uses ("%d.%m.%Y" gives '.'):
// the first literal character between its conversions. Falls back when the
// pattern shows none, or only a letter, digit or non-ASCII character.
char SeparatorOfPattern(const std::string& pattern, char fallback);

// The current local time, formatted with the user's separators ("/" and ":"
// where the platform does not tell them). Never throws for locale reasons.
std::string CurrentLogTime();

}  // namespace veldra
