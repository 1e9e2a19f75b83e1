#include "mappicture/Kv3Reg.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/FileSystem.h"
#include "platform/Registry.h"

namespace veldra {

namespace {

constexpr const char* kInstallKey = "Software\\Microsoft\\Microsoft Games\\Varnow\\3.00";

RegistryError InvalidType(const std::string& name) {
    return RegistryError("Kv3Reg", QT_TRANSLATE_NOOP("Kv3Reg", "Invalid data type for '%1'"), {name});
}

// A directory value as a host directory text ending with the separator. An
// absent value, and an empty or unmappable one, give a lone separator.
std::string ReadDirectory(const registry::Key* key, const std::string& name) {
    registry::Value value;
    std::string text;
    if (key && key->Query(name, value)) {
        // An expandable string is taken literally, without expanding.
        if (value.type != registry::kString && value.type != registry::kExpandString) throw InvalidType(name);
        auto end = std::find(value.data.begin(), value.data.end(), std::uint8_t{0});
        text.assign(value.data.begin(), end);
    }
    // The directory with the separator it is read with, as the record's
    // reader builds it on Windows ("D:\\" from "D:\"). The translation to a
    // host path folds a doubled separator, so that Wine's host paths, and
    // the messages that name them, have one.
    const std::string host = registry::ToHostPath(text + '\\');
    return host.empty() ? fs::kSepStr : host;
}

}  // namespace

void ReadInstallInfo(InstallInfo& info) {
    const std::unique_ptr<registry::Key> key = registry::OpenLocalMachineKey(kInstallKey);
    info.InstalledTo = ReadDirectory(key.get(), "InstalledTo");
    info.InstalledFrom = ReadDirectory(key.get(), "InstalledFrom");

    std::uint8_t buffer[4] = {0, 0, 0, 0};
    registry::Value type;
    if (key && key->Query("IType", type)) {
        if (type.type != registry::kBinary || type.data.size() > sizeof buffer) throw InvalidType("IType");
        std::copy(type.data.begin(), type.data.end(), buffer);
    }
    info.FullInstall = buffer[0] == 1;
}

std::string BattlesDirectory(const InstallInfo& info) {
    const std::string sep = fs::kSepStr;
    return fs::ResolveCaseInsensitive(info.InstalledTo + "Games" + sep + "Battles" + sep);
}

std::string DefaultMapDirectory(const InstallInfo& info) {
    const std::string sep = fs::kSepStr;
    const std::string dir =
        info.FullInstall ? info.InstalledTo + "Maps" + sep : info.InstalledFrom + "Data" + sep + "Maps" + sep;
    return fs::ResolveCaseInsensitive(dir);
}

}  // namespace veldra
