// The table of painting tools: one row per tool, from which the window makes
// the tool, its button, its Tools menu item and its key. A row is found by
// its tool's own name, never by its place beside the session's tools. A new
// tool is a file pair in session/tools/, a row here and its picture.
#pragma once

#include <QImage>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "session/tools/Tool.h"

namespace veldra {

struct ToolRow {
    std::unique_ptr<Tool> (*make)();
    std::string name;        // the made tool's Name(), taken from it: the row's key
    const char* buttonName;  // the button's object name
    const char* caption;     // under its picture with text labels on (translated, "TfrmMapEdit")
    const char* menuText;    // its Tools menu item, with its mnemonic
    const char* hint;        // the button's tooltip, naming the key last
    QImage (*picture)();     // 22 x 16, transparent around its shape
    int key;                 // the key that chooses it
};

// In the order of the buttons and the menu items; the first is in force at start.
const std::vector<ToolRow>& ToolRows();
// The row of the tool of that name; null for a tool the table has no row for.
const ToolRow* ToolRowFor(std::string_view toolName);

}  // namespace veldra
