// The splitter of Windows command lines, on any line and any argument list.
//
// Any line: what it splits into, quoted again by the Windows rules, must
// split into the same arguments. Any argument list (the input cut at its NUL
// bytes, the first piece the program): quoted and joined, it must split back
// into exactly that list.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "mappicture/SplitCommandLine.h"

namespace {

using Args = std::vector<std::string>;

// The program name runs to the first blank outside quotes and may hold no
// quote itself, so enclosing it in quotes always keeps it whole.
std::string QuoteProgram(const std::string& program) { return "\"" + program + "\""; }

// An argument as a Windows C program's start-up code reads it back: quoted
// when it is empty or holds a blank or a quote, backslashes doubled before a
// quote and before the closing quote.
std::string QuoteArgument(const std::string& arg) {
    if (!arg.empty() && arg.find_first_of(" \t\"") == std::string::npos) return arg;
    std::string quoted = "\"";
    std::size_t slashes = 0;
    for (const char c : arg) {
        if (c == '\\') {
            ++slashes;
            continue;
        }
        if (c == '"') {
            quoted.append(2 * slashes + 1, '\\');
        } else {
            quoted.append(slashes, '\\');
        }
        slashes = 0;
        quoted.push_back(c);
    }
    quoted.append(2 * slashes, '\\');
    return quoted + "\"";
}

std::string Join(const Args& args) {
    std::string line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) line += " ";
        line += i == 0 ? QuoteProgram(args[i]) : QuoteArgument(args[i]);
    }
    return line;
}

bool OnlyBlanks(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);

    const Args split = veldra::SplitCommandLine(line);
    FUZZ_CHECK(split.empty() == OnlyBlanks(line), "a line gives no arguments exactly when it is blank");
    if (!split.empty()) {
        FUZZ_CHECK(split.front().find('"') == std::string::npos, "a quote inside the program name");
        FUZZ_CHECK(veldra::SplitCommandLine(Join(split)) == split, "a split line, quoted again, splits otherwise");
    }

    Args wanted;
    std::size_t start = 0;
    for (;;) {
        const std::size_t stop = line.find('\0', start);
        wanted.push_back(line.substr(start, stop - start));
        if (stop == std::string::npos) break;
        start = stop + 1;
    }
    std::string& program = wanted.front();
    program.erase(std::remove(program.begin(), program.end(), '"'), program.end());
    FUZZ_CHECK(veldra::SplitCommandLine(Join(wanted)) == wanted, "an argument list does not survive quoting");
    return 0;
}
