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

}  // namespace veldra
