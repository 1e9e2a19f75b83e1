// Where the host game is installed, from its install record in the registry.
#pragma once

#include <string>

#include "platform/MessageText.h"

namespace veldra {

struct InstallInfo {
    std::string InstalledTo;    // ends with the native separator
    std::string InstalledFrom;  // ends with the native separator
    bool FullInstall = false;
};

// A registry value of a type that is not accepted.
class RegistryError : public MessageError {
public:
    using MessageError::MessageError;
};

// Fills info from HKLM\Software\Microsoft\Microsoft Games\Varnow\3.00.
// Throws RegistryError("Invalid data type for '<name>'") on a value of the
// wrong type; fields set before it keep their new contents.
void ReadInstallInfo(InstallInfo& info);

// The folders the record points to, as they exist on disk (case resolved),
// ending with the separator. The battles: InstalledTo + Games/Battles/.
std::string BattlesDirectory(const InstallInfo& info);
// The maps: InstalledTo + Maps/ for a full install, else InstalledFrom +
// Data/Maps/.
std::string DefaultMapDirectory(const InstallInfo& info);

}  // namespace veldra
