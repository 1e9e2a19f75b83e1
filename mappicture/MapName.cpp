/*
 * Decides whether a map name may become part of a path, and words the refusal. The one-argument
 * CheckMapName wraps a name only after IsSafeMapName accepts it; the overload with a Ui goes
 * through it and adds the message. That message shows the name through PrintableMapName, since a
 * refused name may hold control characters.
 */
#include "mappicture/MapName.h"

#include <cstring>

#include "platform/MessageText.h"
#include "platform/TextChars.h"

namespace veldra {

namespace {

// Taking an unsigned char keeps bytes from 0x80 up, as in UTF-8 names, from counting as negative
// and so as control characters.
bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Windows takes these names, whatever follows their first dot, for devices.
bool IsDeviceName(const std::string& name) {
    // Without a dot, find gives npos and the whole name is the base. "AUX .txt" is cut to "AUX ",
    // then trimmed and lowered to "aux".
    std::string base = name.substr(0, name.find('.'));
    while (!base.empty() && base.back() == ' ') base.pop_back();
    for (char& c : base) c = Lower(c);
    if (base == "con" || base == "prn" || base == "aux" || base == "nul") return true;
    return base.size() == 4 && (base.compare(0, 3, "com") == 0 || base.compare(0, 3, "lpt") == 0) &&
           base[3] >= '1' && base[3] <= '9';
}

}  // namespace

bool IsSafeMapName(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos || IsDeviceName(name)) return false;
    for (char c : name) {
        // IsControl must come first: strchr would also match a NUL, at its list's terminator.
        if (IsControl(static_cast<unsigned char>(c)) || std::strchr("/\\:\"<>|?*", c)) return false;
    }
    return true;
}

std::string PrintableMapName(const std::string& name) {
    std::string shown;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (IsControl(u)) {
            shown += "\\x";
            shown += HexChar(u >> 4);
            shown += HexChar(u);
        } else {
            shown += c;
        }
    }
    return shown;
}

std::string UnsafeMapNameMessage(Ui& ui, const std::string& name) {
    return Substitute(ui.Translate("MapName",
                                   "The battle's map name \"%1\" is not a plain file "
                                   "name: the map cannot be loaded"),
                      {PrintableMapName(name)});
}

std::optional<CheckedMapName> CheckMapName(const std::string& name) {
    if (!IsSafeMapName(name)) return std::nullopt;
    return CheckedMapName(name);
}

std::optional<CheckedMapName> CheckMapName(Ui& ui, const std::string& name) {
    std::optional<CheckedMapName> checked = CheckMapName(name);
    if (!checked) ui.ShowMessage(UnsafeMapNameMessage(ui, name));
    return checked;
}

}  // namespace veldra
