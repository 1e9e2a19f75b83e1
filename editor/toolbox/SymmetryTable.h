// The table of symmetries: one row per mode of session/Symmetry, from which
// the window makes the Symmetry menu and the status bar its text.
#pragma once

#include <vector>

#include "session/Symmetry.h"

namespace veldra {

struct SymmetryRow {
    veldra::Symmetry symmetry;
    const char* actionName;  // the menu item's object name
    const char* menuText;    // with its mnemonic (translated, "TfrmMapEdit")
    const char* statusText;  // what the status bar shows ("TStatusLine"); null for none
};

// In the order of the menu; the first is in force at start.
const std::vector<SymmetryRow>& SymmetryRows();

}  // namespace veldra
