// The game's install record in the Windows registry, where the editor reads
// it on Windows: the 32-bit view, as the game's installer writes it. The
// registry is one for the whole machine (Wine prefix): tests that write it
// run one at a time (RESOURCE_LOCK wine_registry).
#pragma once

#include <stdexcept>
#include <string>

#include <windows.h>

namespace veldra::testing {

inline void WriteWindowsInstallRecord(std::string gameDir) {
    for (char& c : gameDir)
        if (c == '/') c = '\\';
    if (!gameDir.empty() && gameDir.back() == '\\') gameDir.pop_back();
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Microsoft Games\\Varnow\\3.00", 0, nullptr, 0,
                        KEY_WRITE | KEY_WOW64_32KEY, nullptr, &key, nullptr) != ERROR_SUCCESS)
        throw std::runtime_error("cannot write the install record");
    const BYTE type[4] = {1, 0, 0, 0};
    RegSetValueExA(key, "InstalledTo", 0, REG_SZ, reinterpret_cast<const BYTE*>(gameDir.c_str()),
                   static_cast<DWORD>(gameDir.size() + 1));
    RegSetValueExA(key, "InstalledFrom", 0, REG_SZ, reinterpret_cast<const BYTE*>("D:\\"), 4);
    RegSetValueExA(key, "IType", 0, REG_BINARY, type, sizeof type);
    RegCloseKey(key);
}

}  // namespace veldra::testing
