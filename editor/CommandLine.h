// The editor's command line: veldra [--lang CODE [--remember]] [BATTLE],
// --help, --version.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace veldra {

struct StartRequest {
    // Set when the program ends at once with this status (after --help,
    // --version or a wrong command line), having printed output.
    std::optional<int> exitStatus;
    QString output;  // for standard output
    QString errors;  // for standard error
    // The battle file to load at start-up.
    std::optional<std::string> battle;
    // The --lang option's language code; empty without it.
    QString language;
    // --remember: keep the --lang language for later starts, or without
    // --lang forget the one kept, so that the system's counts again.
    bool rememberLanguage = false;
};

// Reads arguments (the program's name first). An unknown option or more
// than one battle gives the usage on standard error and status 2.
//
// Read twice: before the application object exists, so that --help and
// --version need no display; a line that fails there may still hold the
// toolkit's own options (-platform, -style, ...), which the application
// takes out, so with toolkitOptionsPossible a failure on a line that names
// one of them decides nothing yet; any other wrong line is final at once.
// The second reading, of what the application left, is final. The texts
// are in the installed language: main reads once more for them after it has
// installed the one the line chose.
StartRequest ReadCommandLine(const QStringList& arguments, bool toolkitOptionsPossible = false);

}  // namespace veldra
