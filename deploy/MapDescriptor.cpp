#include "deploy/MapDescriptor.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <fstream>

#include "deploy/DeployCells.h"
#include "deploy/TextNumber.h"
#include "platform/FileSystem.h"
#include "platform/MessageText.h"

namespace veldra {

namespace {

// The descriptor is read a character at a time, so that a huge or binary
// file costs no more than its first four lines. A line ends at LF; a CR
// before it belongs to the line end, not to the line's text.
void SkipLine(std::istream& in) {
    for (int c = in.get(); c != EOF && c != '\n'; c = in.get()) {
    }
}

// Up to the first two characters of the line, then skips to the next line.
std::string ReadFieldLine(std::istream& in) {
    std::string field;
    while (field.size() < 2) {
        const int c = in.peek();
        if (c == EOF || c == '\n' || c == '\r') break;
        field.push_back(static_cast<char>(in.get()));
    }
    SkipLine(in);
    return field;
}

bool ReadExtent(const std::string& path, int& columns, int& rows) {
    // A named pipe would hold the read until something writes to it.
    if (fs::KindOf(path) != fs::FileKind::Regular) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    SkipLine(in);
    SkipLine(in);
    std::int32_t width = 0, height = 0;
    if (!TextToInt(ReadFieldLine(in), width)) return false;
    if (!TextToInt(ReadFieldLine(in), height)) return false;

    // Two characters allow 33 ("99") or a negative extent, which the 25 x 25
    // grid cannot hold: bound both to 0..25 so that no cell index built from
    // them can leave the 625 cells.
    columns = std::clamp<int>(width / 3, 0, kGridSize);
    rows = std::clamp<int>(height / 3, 0, kGridSize);
    // A map that covers no cell would leave a window too small to reach its
    // menu: it is no extent at all.
    return columns > 0 && rows > 0;
}

}  // namespace

bool GetDepSize(Ui& ui, const std::string& path, int& columns, int& rows) {
    if (!fs::FileExists(path)) {
        ui.ShowMessage(Substitute(ui.Translate("MapDescriptor", "Unable to find %1"), {path}));
        return false;
    }
    // The out-parameters change only when both values were read.
    int readColumns = 0, readRows = 0;
    bool read = false;
    try {
        read = ReadExtent(path, readColumns, readRows);
    } catch (const std::exception&) {
        read = false;
    }
    if (!read) {
        ui.ShowMessage(
            Substitute(ui.Translate("MapDescriptor", "Unable to obtain deployment size from %1"), {path}));
        return false;
    }
    columns = readColumns;
    rows = readRows;
    return true;
}

}  // namespace veldra
