// Read-only access to values under HKEY_LOCAL_MACHINE.
// Windows: the Win32 registry API through the 32-bit view (KEY_WOW64_32KEY).
// Elsewhere: the Wine prefix's system.reg ($WINEPREFIX, default ~/.wine).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace veldra::registry {

// Registry value types, by their Windows numbers.
enum ValueType : std::uint32_t {
    kNone = 0,
    kString = 1,        // REG_SZ
    kExpandString = 2,  // REG_EXPAND_SZ
    kBinary = 3,        // REG_BINARY
    kDword = 4,         // REG_DWORD
    kMultiString = 7,   // REG_MULTI_SZ
};

struct Value {
    std::uint32_t type = kNone;
    // Binary types: the stored bytes. String types: the stored text as 8-bit
    // characters (UTF-8 from Wine's UTF-16, the ANSI code page on Windows),
    // including any NUL characters that were stored, terminator included.
    std::vector<std::uint8_t> data;
};

class Key {
public:
    virtual ~Key() = default;
    // False when the value is absent.
    virtual bool Query(const std::string& name, Value& value) const = 0;
};

// Opens HKLM\path (backslash-separated, no leading backslash) for reading,
// in the view where a 32-bit program's record lives. Null when absent.
std::unique_ptr<Key> OpenLocalMachineKey(const std::string& path);

// Turns a path from the registry into a path of this host. Windows: the path
// itself. Wine: in the folder the prefix's dosdevices/ drive link leads to
// (the link itself when it leads nowhere), each component resolved
// case-insensitively, a doubled separator folded into one, a trailing one
// kept; empty text when the drive has no link.
std::string ToHostPath(const std::string& windowsPath);

}  // namespace veldra::registry
