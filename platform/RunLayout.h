// The run layout: where the converter is and where the conversions and the
// error log are written. The converter is always in Exe beside the program.
// The work folder is Temp beside the program when that can be written (a
// portable folder, the development build), else a folder of the user's own,
// so that an install the user cannot write works as well.
#pragma once

#include <string>

namespace veldra {

struct RunLayout {
    std::string programDir;    // without a trailing separator, as fs::ProgramDirectory()
    std::string exeDir;        // the converter's folder, with a trailing separator
    std::string workDir;       // conversions and the error log, with a trailing separator
    bool perUserWork = false;  // workDir is the per-user folder, made on demand
};

// The per-user work folder, with a trailing separator: Linux
// $XDG_CACHE_HOME/veldra/Temp/ (an unset or relative XDG_CACHE_HOME means
// $HOME/.cache), Windows %LOCALAPPDATA%\Veldra\Temp\. Empty when the
// environment names no home for it.
std::string PerUserWorkDirectory();

// The layout for a program in programDir: its Temp when a file can be
// created there, else the per-user folder. When there is no per-user folder
// either, Temp beside the program stays, and its use fails as it always has.
RunLayout DecideRunLayout(const std::string& programDir);

// The layout of this run, decided for the program directory on the first
// call (the programs make it at start-up) and kept from then on.
RunLayout CurrentRunLayout();

// Test seam: the next CurrentRunLayout() decides afresh.
void ForgetRunLayout();

// Makes the work folder when it is the per-user one and missing (Temp
// beside the program is never made). False when it is not there afterwards.
bool EnsureWorkDirectory(const RunLayout& layout);

}  // namespace veldra
