// The deployment text reader on any text, and the writer on any deployment.
//
// The input is read as a deployment file. It reads, and then writing what
// was read and reading that again gives the same deployment; or it fails at
// a line and column that lie inside the text (or just past its end), and the
// deployment given in is untouched. The same input bytes, when there are at
// least 625, taken as 625 cells and a map name, are written and must read
// back exactly.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "deploy/DeploymentText.h"

namespace {

using veldra::DeploymentText;
using veldra::TextFault;

bool Same(const DeploymentText& a, const DeploymentText& b) {
    return a.mapName == b.mapName && a.cells == b.cells;
}

// The lengths of the lines as the reader counts them: LF, CR LF and a lone
// CR each end one; a text is one more line than it has line ends, at most.
std::vector<std::size_t> LineLengths(std::string_view text) {
    std::vector<std::size_t> lengths;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lengths.push_back(i - start);
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lengths.push_back(text.size() - start);
    return lengths;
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
        const std::vector<std::size_t> lines = LineLengths(text);
        const int count = static_cast<int>(lines.size());
        FUZZ_CHECK(fault.line >= 1 && fault.line <= count + 1, "a fault's line outside the text");
        const std::size_t limit =
            fault.line <= count
                ? std::min(lines[static_cast<std::size_t>(fault.line - 1)], veldra::kMaxDeploymentLine) + 1
                : 1;
        FUZZ_CHECK(fault.column >= 1 && static_cast<std::size_t>(fault.column) <= limit,
                   "a fault's column outside its line");
    }

    // An input of fewer bytes than cells makes no deployment of its own:
    // padded, it would only write and read the zero cells once more, the
    // round trip that took seven eighths of the target's time.
    DeploymentText any;
    if (size < any.cells.size()) return 0;
    for (std::size_t k = 0; k < any.cells.size(); ++k) any.cells[k] = data[k];
    if (size > any.cells.size())
        any.mapName.assign(text.substr(any.cells.size(), std::min<std::size_t>(size - any.cells.size(), 9)));
    DeploymentText back = sentinel;
    FUZZ_CHECK(veldra::ReadDeploymentText(veldra::WriteDeploymentText(any), back, fault),
               "a written deployment does not read");
    FUZZ_CHECK(Same(any, back), "a written deployment reads back otherwise");
    return 0;
}
