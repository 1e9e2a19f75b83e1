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

// The keys that ParseRegistryKeys gives, found by a scan for the lines that
// open sections instead of a reading of every line: only the wanted keys'
// own lines are read. The text comes in pieces of any length, so that a
// file is scanned as it is read, piece by piece, without holding it whole.
// A section line right after a line that ends in a backslash (which a hex
// list may carry on) needs the whole text read by ParseRegistryKeys; Wine
// never writes one.
class KeyScan {
public:
    explicit KeyScan(const std::vector<std::string>& paths);

    // The next piece of the text. False once the outcome is known without
    // the rest.
    bool Feed(std::string_view piece);

    enum class Outcome { Read, NotRegistryFile, NeedsWholeText };
    // After the last piece. Read: hive holds what ParseRegistryKeys gives;
    // otherwise hive is left empty.
    Outcome Finish(Hive& hive);

private:
    bool Done() const { return refused_ || needsWholeText_; }
    // Lines of the text in order, the last ending in a line feed unless it
    // ends the text.
    void Scan(std::string_view text);
    void EndKept();

    std::vector<std::string> wanted_;     // folded paths
    std::vector<std::string> spellings_;  // their section names as Wine writes them
    std::string carry_;                   // a line begun in an earlier piece
    bool header_ = false, refused_ = false, needsWholeText_ = false;
    bool lastEndsInBackslash_ = false;  // the line scanned last
    bool kept_ = false;                 // the scan is in a wanted key's section
    std::string keptPath_, keptLines_;  // its folded path and the lines after its section line
    Hive found_;
};

// ParseRegistryKeys through a KeyScan of the whole text.
bool FindRegistryKeys(std::string_view text, const std::vector<std::string>& paths, Hive& hive);

// The form under which names (UTF-8) are compared: letters folded to lower
// case over ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic. Wine folds
// with a full Unicode table; these ranges cover the names that games write.
std::string FoldName(std::string_view utf8Name);

}  // namespace veldra::registry::wine
