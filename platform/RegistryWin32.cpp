// Registry backend for Windows: the Win32 API, read-only, in the 32-bit view.
#include "platform/Registry.h"

#include <windows.h>

namespace veldra::registry {

namespace {

class Win32Key final : public Key {
public:
    explicit Win32Key(HKEY key) : key_(key) {}
    ~Win32Key() override { RegCloseKey(key_); }
    Win32Key(const Win32Key&) = delete;
    Win32Key& operator=(const Win32Key&) = delete;

    bool Query(const std::string& name, Value& value) const override {
        DWORD type = REG_NONE;
        DWORD size = 0;
        if (RegQueryValueExA(key_, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return false;
        std::vector<std::uint8_t> data(size);
        for (;;) {
            DWORD got = static_cast<DWORD>(data.size());
            LONG result =
                RegQueryValueExA(key_, name.c_str(), nullptr, &type, data.empty() ? nullptr : data.data(), &got);
            if (result == ERROR_MORE_DATA) {  // the value grew between the two calls
                data.resize(got);
                continue;
            }
            if (result != ERROR_SUCCESS) return false;
            data.resize(got);
            break;
        }
        value.type = type;
        value.data = std::move(data);
        return true;
    }

private:
    HKEY key_;
};

}  // namespace

std::unique_ptr<Key> OpenLocalMachineKey(const std::string& path) {
    // The game is a 32-bit program: a 64-bit build must look where its
    // installer wrote, the 32-bit view, not the 64-bit one.
    // "\Software\..." names the same key as "Software\...": absolute from the root.
    const std::size_t start = !path.empty() && path[0] == '\\' ? 1 : 0;
    HKEY key = nullptr;
    const LONG result =
        RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str() + start, 0, KEY_READ | KEY_WOW64_32KEY, &key);
    if (result != ERROR_SUCCESS) return nullptr;
    return std::make_unique<Win32Key>(key);
}

std::string ToHostPath(const std::string& windowsPath) { return windowsPath; }

}  // namespace veldra::registry
