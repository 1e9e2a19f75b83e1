// Whether a map name from a battle file may be joined into paths.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/Ui.h"

namespace veldra {

// The map name comes from the battle file, which is outside input, and is
// joined into paths in the map and temporary directories and into the
// converter's command line. It is usable only as a plain file name: not
// empty, no "..", no path separator, drive colon or double quote, none of
// the other characters a Windows file name cannot hold (< > | ? *, where
// ? and * would also act as wildcards in Windows' existence test), no
// control characters, and not a name that Windows reserves for a device
// (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, in any case, before any dot).
bool IsSafeMapName(const std::string& name);

// The name as a message can show it: control characters as "\xNN".
std::string PrintableMapName(const std::string& name);

// What the user is told, in the user's language, when a battle's map name
// is refused.
std::string UnsafeMapNameMessage(Ui& ui, const std::string& name);

// A map name that has passed IsSafeMapName: the only kind of name that map
// paths are built from. Only CheckMapName makes one, so that no road can
// join an unchecked name into a path.
class CheckedMapName {
public:
    const std::string& Text() const { return text_; }

private:
    explicit CheckedMapName(std::string text) : text_(std::move(text)) {}
    friend std::optional<CheckedMapName> CheckMapName(const std::string& name);

    std::string text_;
};

// The name checked; nothing when IsSafeMapName refuses it.
std::optional<CheckedMapName> CheckMapName(const std::string& name);
// The same, telling the user (UnsafeMapNameMessage) when it is refused.
std::optional<CheckedMapName> CheckMapName(Ui& ui, const std::string& name);

}  // namespace veldra
