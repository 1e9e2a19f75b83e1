#include "mappicture/MapName.h"

#include <cstring>

namespace veldra {

namespace {

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

}  // namespace

bool IsSafeMapName(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) return false;
    for (char c : name) {
        if (IsControl(static_cast<unsigned char>(c)) || std::strchr("/\\:\"<>|?*", c)) return false;
    }
    return true;
}

std::string PrintableMapName(const std::string& name) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string shown;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (IsControl(u)) {
            shown += "\\x";
            shown += kHex[u >> 4];
            shown += kHex[u & 15];
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace veldra
