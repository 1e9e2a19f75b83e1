// Reader of Wine's text registry files ("WINE REGISTRY Version 2"), as a
// prefix's system.reg holds HKEY_LOCAL_MACHINE. Pure text in, keys out: no
// file access, so that broken input can be thrown at it freely.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Registry.h"

namespace veldra::registry::wine {

// The values of one key, by folded name (see FoldName); "" is the default value.
using KeyValues = std::map<std::string, Value>;

struct Hive {
    // Keys by folded path: folded components joined by single backslashes.
    std::map<std::string, KeyValues> keys;

    // The key at path (backslash-separated, any case, empty components
    // ignored); null when the file has no section for it.
    const KeyValues* Find(std::string_view path) const;
};

// Parses a registry file's text into hive. False, with hive left empty, when
// the first line is not the format's header. Lines that do not parse are
// skipped, as Wine itself skips them; no input makes it fail otherwise.
bool ParseRegistryText(std::string_view text, Hive& hive);

// The same reading, keeping only the keys at paths (as Hive::Find takes
// them): hive then holds exactly those of ParseRegistryText's keys. Every
// other section is passed over without unescaping its values, so that one
// key of a prefix's whole system.reg is found in a fraction of the time.
bool ParseRegistryKeys(std::string_view text, const std::vector<std::string>& paths, Hive& hive);

// The form under which names (UTF-8) are compared: letters folded to lower
// case over ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic. Wine folds
// with a full Unicode table; these ranges cover the names that games write.
std::string FoldName(std::string_view utf8Name);

}  // namespace veldra::registry::wine
