// The map descriptor reader on any file.
//
// The input is the descriptor. Its third and fourth lines give the extent:
// the first two characters of each (fewer on a shorter line) by the text
// number rule, divided by 3 and bounded to the 25 x 25 grid. A failed read
// says so once and changes neither out-parameter.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "FakeUi.h"
#include "FuzzSupport.h"
#include "deploy/MapDescriptor.h"
#include "deploy/TextNumber.h"

namespace {

// Line n (from 0) of the text, without its line end; false when there is none.
bool Line(const std::string& text, int n, std::string& line) {
    std::size_t start = 0;
    for (int i = 0; i < n; ++i) {
        const std::size_t stop = text.find('\n', start);
        if (stop == std::string::npos) return false;
        start = stop + 1;
    }
    if (start >= text.size()) return false;
    line = text.substr(start, text.find('\n', start) - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

// The extent a line gives, or false when its field does not convert.
bool Extent(const std::string& text, int n, int& cells) {
    std::string line;
    if (!Line(text, n, line)) return false;
    std::string field = line.substr(0, 2);
    // A CR ends the field: it belongs to a line end, never to a number.
    field = field.substr(0, field.find('\r'));
    std::int32_t value = 0;
    if (!veldra::TextToInt(field, value)) return false;
    cells = std::clamp(value / 3, 0, 25);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = veldra::fuzz::ScratchFile("map.txt");
    veldra::fuzz::WriteFile(path, data, size);
    const std::string text(reinterpret_cast<const char*>(data), size);

    veldra::testing::FakeUi ui;
    int columns = -77, rows = -77;
    const bool read = veldra::GetDepSize(ui, path, columns, rows);

    int expectedColumns = 0, expectedRows = 0;
    // An extent that covers no cell is no extent: the read fails.
    const bool readable = Extent(text, 2, expectedColumns) && Extent(text, 3, expectedRows) &&
                          expectedColumns > 0 && expectedRows > 0;
    FUZZ_CHECK(read == readable, "the reader's verdict differs from the descriptor's lines");
    if (read) {
        FUZZ_CHECK(ui.messages.empty(), "a read that worked showed a message");
        FUZZ_CHECK(columns == expectedColumns && rows == expectedRows, "the extent read");
    } else {
        FUZZ_CHECK(ui.messages == std::vector<std::string>{"Unable to obtain deployment size from " + path},
                   "a failed read shows its one message");
        FUZZ_CHECK(columns == -77 && rows == -77, "a failed read changed the extent");
    }
    return 0;
}
