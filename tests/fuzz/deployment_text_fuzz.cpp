// The deployment text reader on any text, and the writer on any deployment.
//
// The input is read as a deployment file. It reads, and then writing what
// was read and reading that again gives the same deployment; or it fails at
// a line and column that lie inside the text (or just past its end), and the
// deployment given in is untouched. The same input bytes, taken as 625 cells
// and a map name, are written and must read back exactly.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "deploy/DeploymentText.h"

namespace {

using veldra::DeploymentText;
using veldra::TextFault;

bool Same(const DeploymentText& a, const DeploymentText& b) {
    return a.mapName == b.mapName && a.cells == b.cells;
}

// Lines as the reader counts them: LF ends a line; a text is one more line
// than it has LFs, at most.
int LineCount(std::string_view text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
}

std::size_t LineLength(std::string_view text, int line) {
    std::size_t start = 0;
    for (int i = 1; i < line; ++i) start = text.find('\n', start) + 1;
    const std::size_t end = std::min(text.find('\n', start), text.size());
    return end - start;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    DeploymentText sentinel;
    sentinel.mapName = "sentinel";
    sentinel.cells.fill(77);
    DeploymentText read = sentinel;
    TextFault fault;
    if (veldra::ReadDeploymentText(text, read, fault)) {
        DeploymentText again = sentinel;
        FUZZ_CHECK(veldra::ReadDeploymentText(veldra::WriteDeploymentText(read), again, fault),
                   "what was read, written again, does not read");
        FUZZ_CHECK(Same(read, again), "what was read changed on its way through the writer");
    } else {
        FUZZ_CHECK(Same(read, sentinel), "a failed read changed the deployment");
        FUZZ_CHECK(!fault.message.empty(), "a fault without a message");
        FUZZ_CHECK(fault.line >= 1 && fault.line <= LineCount(text) + 1, "a fault's line outside the text");
        const std::size_t limit = fault.line <= LineCount(text)
                                      ? std::min(LineLength(text, fault.line), veldra::kMaxDeploymentLine) + 1
                                      : 1;
        FUZZ_CHECK(fault.column >= 1 && static_cast<std::size_t>(fault.column) <= limit,
                   "a fault's column outside its line");
    }

    DeploymentText any;
    for (std::size_t k = 0; k < any.cells.size(); ++k) any.cells[k] = k < size ? data[k] : 0;
    if (size > any.cells.size())
        any.mapName.assign(text.substr(any.cells.size(), std::min<std::size_t>(size - any.cells.size(), 9)));
    DeploymentText back = sentinel;
    FUZZ_CHECK(veldra::ReadDeploymentText(veldra::WriteDeploymentText(any), back, fault),
               "a written deployment does not read");
    FUZZ_CHECK(Same(any, back), "a written deployment reads back otherwise");
    return 0;
}
